/*
 * Builds the text of a point-of-sale coupon as a list of lines and turns the document server's
 * status replies into a record. GerarTX2NFCe drives the build: header and totals, items, payments,
 * printer and e-mail lines, then the closing word. The order matters, because the payments step
 * searches the header lines already in the list and may delete one of them. The statements on the
 * coupon itself run on the connection given in the context. LerStatusNFCe and LerStatusNFe share
 * one parser, which eats the reply from left to right.
 */
#include "fiscal/edoc/Tx2NFCe.h"

#include "fiscal/edoc/Tx2NFCe.sql.h"

#include "fiscal/edoc/ConsultasConsole.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"

using sql = Tx2NFCe_sql;

namespace {

// Two-way split of a three-valued kind: TeCFE falls on the NF-e side wherever this is asked, so it
// takes the "NFE" tag, the NF-e batch query and the NF-e e-mail wording.
bool EhNFCe(TTipoEnvioNFCe tipo)
{
    return tipo == TTipoEnvioNFCe::teNFCE;
}

/// The first letter of the environment's text; an empty text counts as production where the rule says so.
QString LetraAmbiente(const QString& texto, bool vazioEhProducao)
{
    // The header passes false, so an empty text reaches its query still empty instead of turning
    // into "P".
    if (texto.isEmpty())
        return vazioEhProducao ? QString("P") : QString();
    return texto.left(1);
}

// Runs on the coupon's connection, unlike dataVigenciaNotaTecnica, and takes `modelo` and
// `ambiente` after the company. `ambiente` is the single letter, not the caption.
TDateTime dataVigenciaNotaTecnicaPDV(const QString& codigo, double versao, int empresa, const QString& modelo,
                                     const QString& ambiente, TDatabase& banco)
{
    return SelectValue(sql::DataVigenciaNotaTecnica,
                       {{"CODTECNICO", codigo},
                        {"EMPRESA", empresa},
                        {"MODELO_DOCUMENTO", modelo},
                        {"VERSAO", versao},
                        {"AMBIENTE", ambiente}},
                       banco)
        .AsDateTime();
}

void AdicionarItensTX2NFCe(QStringList& lista, double id, const ContextoTx2NFCe& contexto)
{
    TDatabase& banco = *contexto.banco;
    // The items' fields depend on the coupon alone: a coupon whose model is unset still sends its items.
    auto itens = CriaQuery(sql::Q_TagsNFCeItem, {{"P_ID_CUPOM", id}}, banco);
    for (TDataSet& item : itens) {
        // Everything appended up to SALVARITEM belongs to this item.
        lista << "INCLUIRITEM";
        adicionarCamposTx2(lista, item);
        lista << "SALVARITEM";
    }
}

void AdicionarPagamentosTX2NFCe(QStringList& lista, double id, const ContextoTx2NFCe& contexto)
{
    TDatabase& banco = *contexto.banco;
    // The indicator is looked up in the lines already written, so the header must be in the list
    // before this runs. The name is compared without regard to case and the value must be exactly
    // 1: "indIntermed_B25c=1" switches the intermediary on, "=0" does not.
    QString enviouIntermediador = "0";
    const auto indicador = std::find_if(lista.begin(), lista.end(), [](const QString& linha) {
        return linha.section('=', 0, 0).compare("indIntermed_B25c", Qt::CaseInsensitive) == 0;
    });
    if (indicador != lista.end() && indicador->section('=', 1).trimmed() == "1")
        enviouIntermediador = "1";

    const double categoria = CategoriaCupom(id);
    const QString ambiente = contexto.ambiente.isEmpty() ? QString("P") : contexto.ambiente;
    const QString letra = ambiente.left(1);
    const int empresa = static_cast<int>(EmpresaCupom(id, banco));
    const QString modelo = modeloDocumentoCupom(id, banco);

    const TDateTime vigencia = dataVigenciaNotaTecnicaPDV("2020.006", 1.00, empresa, modelo, letra, banco);
    // A start date of 01/01/2021 or earlier counts as not in force, however late the server's
    // clock is.
    const bool emVigor = vigencia > EncodeDate(2021, 1, 1) && DataHoraServidor() >= vigencia;
    // Line and flag go together: with the flag back at "0" the queries below are told that no
    // intermediary was sent, and no YB group follows. The iterator is still valid only because
    // nothing has touched the list since the search; append nothing before this point.
    if (!emVigor && indicador != lista.end()) {
        lista.erase(indicador);
        enviouIntermediador = "0";
    }

    const QString cnpjIntermediador = CNPJIntermediadorCategoria(categoria);
    auto pagamentos = CriaQuery(sql::Q_ParteNFCe,
                                {{"P_ID_CUPOM", id},
                                 {"PVERSAO_XML", contexto.versaoNFCe},
                                 {"ENVIOU_B25C", enviouIntermediador},
                                 {"CNPJ_INTERMED", cnpjIntermediador},
                                 {"EMPRESA", empresa},
                                 {"MODELO_DOC", modelo},
                                 {"AMBIENTE", letra}},
                                banco);
    // The codes are compared as text. With a start date of tomorrow, "17" is refused today and
    // "15" goes through.
    if (!pagamentos.IsEmpty() && IsOneOf(pagamentos["TPAG_YA02"].AsString(), {"16", "17", "18", "19"}) &&
        Today() < vigencia) {
        if (contexto.logErro)
            contexto.logErro("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                             "do dia " +
                             DateTimeToStr(vigencia) + " para o ambiente de " + ambiente + ".");
        // The reason has to be logged before this call, which ends the build.
        Abort();
    }

    auto intermediador = CriaQuery(sql::Q_Parte_YB, {{"ENVIOU_B25C", enviouIntermediador},
                                                     {"CNPJ_INTERMED", cnpjIntermediador},
                                                     {"ID_PERFIL", PerfilCategoriaCupom(categoria)}});
    adicionarGruposTx2(lista, "YA", pagamentos);
    // A single YB group is written, from the row the query stands on, and it comes after all the
    // YA groups.
    if (enviouIntermediador == "1" && !intermediador.IsEmpty()) {
        lista << "INCLUIRPARTE=YB";
        adicionarCamposTx2(lista, intermediador);
        lista << "SALVARPARTE=YB";
    }
}

void AdicionarEmailTX2NFCe(QStringList& lista, double id, TTipoEnvioNFCe tipo, TDatabase& banco)
{
    const QString email = SelectValue(sql::EmailCupom, {{"P_ID_CUPOM", id}}, banco).AsString();
    // Without an address none of the e-mail lines are written, the subject and the PDF request
    // included.
    if (email.trimmed().isEmpty())
        return;
    lista << "EmailDestinatario=" + email;
    if (EhNFCe(tipo))
        lista << "Assunto= Você recebeu uma NFC-e!"
              << "Texto=Segue em anexo o XML e o PDF da NFC-e"
              << "AnexaPDF=1";
    else
        lista << "Assunto= Você recebeu uma NF-e!"
              << "Texto=Segue em anexo o XML e o PDF da NF-e"
              << "AnexaPDF=1";
}

} // namespace

// The lines grow in a local list and reach the record only at the end, whereas the access key is
// set as soon as the header is read. `contexto.banco` must be set: it is dereferenced without a
// test.
void GerarTX2NFCe(TNFCe& nfce, const ContextoTx2NFCe& contexto)
{
    TDatabase& banco = *contexto.banco;
    const double id = nfce.id_NFCe;
    QStringList lista{"INCLUIR"};

    const int empresa = static_cast<int>(EmpresaCupom(id, banco));
    const QString modelo = modeloDocumentoCupom(id, banco);
    const bool existeCST900 = !SelectValue(sql::Q_existeCST900_NFCe, {{"P_ID_CUPOM", id}}, banco).IsNull();
    // Serves twice: as the kind given to the header query and, by its length, as the measure of
    // the prefix to cut from the document's identifier.
    const QString tipo = EhNFCe(nfce.TipoEnvio) ? "NFCE" : "NFE";

    auto cabecalho = CriaQuery(sql::Q_TagsNFCe,
                               {{"P_ID_CUPOM", id},
                                {"PVERSAO_XML", contexto.versaoNFCe},
                                {"PVERSAO_XML_NFE", contexto.versaoNFe},
                                {"PTIPO_ENVIO", tipo},
                                {"AMBIENTE", LetraAmbiente(contexto.ambiente, false)},
                                {"EMPRESA", empresa},
                                {"MODELO_DOC", modelo}},
                               banco);
    auto totais = CriaQuery(
        sql::Q_TagsNFCe_Soma_Totais,
        {{"P_ID_CUPOM", id}, {"PVERSAO_XML_NFE", contexto.versaoNFe}, {"PEXISTECST900", existeCST900 ? 1 : 0}}, banco);
    const bool leiaute310 = contexto.versaoNFe == "3.10";

    // The identifier is the prefix followed by the 44-character key: "NFCE" makes the key start at
    // position 4, "NFE" at position 3.
    nfce.chave_acesso = cabecalho["ID_A03"].AsString().mid(tipo.size(), 44);
    adicionarCamposTx2(lista, cabecalho);
    if (!totais.IsEmpty())
        adicionarCamposTx2(lista, totais);
    AdicionarItensTX2NFCe(lista, id, contexto);
    // An NF-e gets payment groups only under layout "4.00", an NFC-e under any version, and a
    // TeCFE none.
    if (EhNFCe(nfce.TipoEnvio) || (nfce.TipoEnvio == TTipoEnvioNFCe::TeNFE && contexto.versaoNFe == "4.00"))
        AdicionarPagamentosTX2NFCe(lista, id, contexto);
    if (contexto.formaImpressao == "E" && EhNFCe(nfce.TipoEnvio) && !IsBlank(contexto.impressora))
        lista << "Impressora=" + contexto.impressora;
    AdicionarEmailTX2NFCe(lista, id, nfce.TipoEnvio, banco);
    lista << "SALVAR";
    // These fields belong after the closing word, so they cannot be moved up to the other header
    // fields. They depend on the NF-e version, even when the coupon goes out as NFC-e.
    if (leiaute310)
        adicionarCamposTx2(lista, CriaQuery(sql::Q_TagsNFCeExtra, {{"P_ID_CUPOM", id}}, banco));
    nfce.NFCe = TStringList(lista);
}

double GerarNFCeNumeroLote(TTipoEnvioNFCe tipo, TDatabase& banco)
{
    return SelectValue(EhNFCe(tipo) ? sql::LoteNFCe : sql::LoteNFe, {}, banco).AsFloat();
}

void GravarTX2Cupom(const TNFCe& nfce, TDatabase& banco)
{
    try {
        ExecSQL(sql::GravarTX2Cupom, {{"PTXT2", nfce.NFCe.Text()}, {"PID_CUPOM", nfce.id_NFCe}}, banco);
    } catch (const std::exception&) {
        // The send goes on without the stored copy.
    }
}

namespace {

/// The server's status text: AMBIENTE, MODOATUAL, SCAN and NORMAL, then its statistics. A marker that is missing
/// counts as found at the start, so its deletion takes one character less than it would take after it.
TStatusNFCe LerStatus(const QString& retorno, bool nfe)
{
    TStatusNFCe status;
    QString s = QString(retorno).replace("\r\n", " ").trimmed();
    // Bars and semicolons separate the parts of the reply. From "AMBIENTE=X|MODOATUAL=Normal|" the
    // environment comes out as "X" and the mode as "Normal".
    const auto limpa = [](QString pedaco) { return pedaco.replace('|', ' ').replace(';', ' ').trimmed(); };
    // Cuts everything up to and including the marker, plus `mais` characters. "AMBIENTE=" at
    // position 0 removes 9 characters; when it is absent, -1 + 9 removes 8.
    const auto apaga = [&s](const QString& marcador, int mais) {
        const qsizetype posicao = s.indexOf(marcador);
        s.remove(0, (posicao < 0 ? -1 : posicao) + marcador.size() + mais);
    };
    // Reads up to the marker without consuming it; a missing marker gives an empty text, so the
    // field stays blank.
    const auto ate = [&s, &limpa](const QString& marcador) {
        const qsizetype posicao = s.indexOf(marcador);
        return posicao < 0 ? QString() : limpa(s.left(posicao));
    };
    const int salto = nfe ? 13 : 4;
    // Each cut shortens the same string, so these steps must follow the order of the markers in
    // the reply.
    apaga("AMBIENTE=", 0);
    status.Ambiente = ate("MODOATUAL");
    apaga("MODOATUAL=", 0);
    const QString modo = ate(nfe ? "SCAN=" : "NORMAL=");
    // The match is exact, case included. A mode not found here or in the NF-e branches leaves Modo
    // at 0, the same value as "Normal".
    const QMap<QString, int> modos = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}};
    if (modos.contains(modo))
        status.Modo = modos.value(modo);
    else if (nfe && (modo == "SVCAN" || modo == "EPEC"))
        status.Modo = 4;
    else if (nfe && modo == "SVCRS")
        status.Modo = 5;
    apaga("SCAN=", salto);
    status.SitScan = ate("NORMAL=");
    apaga("NORMAL=", salto);
    status.SitSefaz = ate("[Estatística]");
    return status;
}

} // namespace

TStatusNFCe LerStatusNFCe(const QString& retorno)
{
    return LerStatus(retorno, false);
}

TStatusNFCe LerStatusNFe(const QString& retorno)
{
    return LerStatus(retorno, true);
}
