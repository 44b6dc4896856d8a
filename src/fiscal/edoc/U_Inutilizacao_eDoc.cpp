/*
 * Voids a range of fiscal numbers and records each range that is granted. The button leads to
 * inutiliza, which checks the fields and starts the entry, and then to inutilizar, which sends an
 * NF-e range to the local engine unless the company's MENSAGEIRO is "M", and otherwise posts to
 * the document server. On success both ways end in gravar, which writes the row from the fields
 * and from the key, operation and company held in members, after which the list is reopened and
 * the entry cleared. The kind of document lives in a file-level variable that FormShow uses to
 * filter the list, so it has to be set before the dialog is shown.
 */
#include "fiscal/edoc/U_Inutilizacao_eDoc.h"

#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/ServidorEdoc.h"
#include "fiscal/edoc/U_eDoc.h"
#include "platform/core/Text.h"

namespace {

/// Kept between openings, as the consoles set it.
double NotaServicoEletronica = 0;
// Within this dialog only the document server's path sets these; a range voided by the local
// engine leaves them as they were.
QString UltimoProtocolo, UltimoRetorno;

/// The text after its first and second commas; all of it where there is none.
QString AposDuasVirgulas(QString texto)
{
    // "EXCEPTION,12,Série inválida" becomes "12,Série inválida" and then "Série inválida". With a
    // single comma the second pass finds none and keeps what the first one left.
    for (int vez = 0; vez < 2; ++vez) {
        const qsizetype virgula = texto.indexOf(',');
        if (virgula >= 0)
            texto = texto.mid(virgula + 1);
    }
    return texto;
}

} // namespace

const char* const InutilizacaoCTeDesativada =
    "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço de "
    "Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001";

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc() : TF_Single_Form5("Inutilização")
{
    Arrange();
    AddButtons({B_Grava});
    // Starts on "1 - Saída"; iniciaRegistro later stores the item's index itself as the operation.
    cmbOperacao.SetItemIndex(1);
    B_Grava.OnClick = [this] { B_GravaClick(); };
    for (TCustomEdit* edit :
         std::initializer_list<TCustomEdit*>{&edtSerie, &edtFaixaInicial, &edtFaixaFinal, &edtMotivo})
        edit->OnChange = [this] { iniciaRegistro(); };
    // The operation changes only with the mouse, so that no key typed by mistake changes it.
    cmbOperacao.OnKeyDown = [](KeyEvent& key) {
        if (!key.Is(Qt::Key_Tab) && !key.Is(Qt::Key_Tab, Qt::ShiftModifier) && !key.Is(Qt::Key_Escape))
            key.Swallow();
    };
    // The character is cleared as well as the key, since a typed character could otherwise pick an
    // item. Tab, Shift+Tab and Escape pass the handler above so that the keyboard can still leave
    // the combo.
    cmbOperacao.OnKeyPress = [](QChar& key) { key = {}; };
}

void TF_Inutilizacao_eDoc::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_Inutilizacoes.Reopen({{"CODIGO_EMPRESA", EmpresaAtual()}, {"NOTA_SERVICO_ELETRONICA", NotaServicoEletronica}});
    limpaRegistro();
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica)
{
    NotaServicoEletronica = pnota_servico_eletronica;
}

void TF_Inutilizacao_eDoc::setarProtocolo(const QString& numero_protocolo)
{
    UltimoProtocolo = numero_protocolo;
}

void TF_Inutilizacao_eDoc::setarRetorno(const QString& retorno_edoc)
{
    UltimoRetorno = retorno_edoc;
}

QString TF_Inutilizacao_eDoc::ultimoProtocolo()
{
    return UltimoProtocolo;
}

QString TF_Inutilizacao_eDoc::ultimoRetorno()
{
    return UltimoRetorno;
}

void TF_Inutilizacao_eDoc::iniciaRegistro()
{
    // Each change of a field comes here, and inutiliza comes once more before sending. A key
    // already drawn is kept, so one entry uses a single number of the sequence.
    if (idInutilizacao != 0)
        return;
    idInutilizacao = static_cast<double>(ProximoSequencial("talvo_mat.sq_inutilizacao_nfe"));
    indicadorOperacao = cmbOperacao.ItemIndex();
}

void TF_Inutilizacao_eDoc::limpaRegistro()
{
    for (TCustomEdit* edit :
         std::initializer_list<TCustomEdit*>{&edtSerie, &edtFaixaInicial, &edtFaixaFinal, &edtMotivo})
        edit->Clear();
    // Zeroed after the fields are emptied: if Clear raises their change event, an entry would be
    // started, and this ends it.
    idInutilizacao = 0;
    // The next range starts where this one did.
    edtSerie.SetFocus();
}

void TF_Inutilizacao_eDoc::B_GravaClick()
{
    // Commits the field that still has the focus, so that inutiliza reads what was typed last.
    CommitActiveControl();
    if (Confirm("Deseja realmente Inutilizar essa faixa de numeração?"))
        inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza()
{
    if (edtFaixaInicial.IsEmpty())
        Refuse("O Campo faixa inicial deve ser preenchido!", edtFaixaInicial, Msg::Error);
    if (edtFaixaFinal.IsEmpty())
        Refuse("O Campo faixa final deve ser preenchido!", edtFaixaFinal, Msg::Error);
    if (edtSerie.IsEmpty())
        Refuse("O Campo Série deve ser preenchido!", edtSerie, Msg::Error);
    // The values are compared as numbers: 9 to 10 passes, which a comparison of texts would
    // refuse. Equal ends are accepted and void a single number.
    if (edtFaixaFinal.Value() < edtFaixaInicial.Value())
        Refuse("O campo faixa inicial não pode ser maior que o campo faixa final!", edtFaixaInicial);
    // Counts the characters as typed, blanks included: 15 pass, 14 do not.
    if (edtMotivo.Text().size() < 15)
        Refuse("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", edtMotivo, Msg::Error);
    // Makes sure that there is a key even if no field event has started the entry; gravar depends
    // on it.
    iniciaRegistro();
    empresa = EmpresaAtual();
    try {
        inutilizar(edtFaixaInicial.Text(), edtFaixaFinal.Text(), edtSerie.Text().trimmed(), empresa, edtMotivo.Text());
    } catch (const EAbort&) {
        // inutilizar has already shown its error when it aborts, so the abort goes on without a
        // second message.
        throw;
    } catch (const std::exception& erro) {
        throw Exception("Problemas ao Inutilizar numeração!\r" + QString::fromUtf8(erro.what()));
    }
}

void TF_Inutilizacao_eDoc::inutilizar(const QString& inicial, const QString& final, const QString& serie,
                                      qint64 codigoEmpresa, const QString& motivo)
{
    try {
        const auto parametros = CriaQuery(sql::EmpresaInutilizacao, {{"CODIGO_EMPRESA", codigoEmpresa}});
        const bool servico = NotaServicoEletronica != 0;
        if (!servico && parametros["MENSAGEIRO"].AsString() != "M") {
            TRetornoManager retorno = F_eDoc_Nativo->InutilizarNFe(
                parametros["ANO"].AsString(), parametros["CNPJ"].AsString(), "55", serie, inicial, final, motivo);
            Inform(retorno.codigoRetorno + " - " + retorno.descricaoRetorno);
            // Any other code leaves before anything is recorded. The fields and the key stay, so
            // the user can correct the range and try again under the same key.
            if (retorno.codigoRetorno != "102")
                return;
            // The row is written first, because the XML is then stored under the same
            // ID_INUTILIZACAO_NFE.
            gravar(retorno.protocolo);
            try {
                ExecSQL(sql::GravaXmlInutilizacao,
                        {{"XML", retorno.XML.Text()}, {"ID_INUTILIZACAO_NFE", idInutilizacao}});
            } catch (const std::exception& erro) {
                throw Exception("Problemas ao setar o XML da inutilizacao!\r" + QString::fromUtf8(erro.what()));
            }
        } else {
            TServidorEdoc servidor;
            servidor.Conectar(parametros, parametros["CNPJ"]);
            ServerURL = servidor.ServerURL();
            const QString resposta =
                servidor.Post(QString("/DivavadUDUDar/") + (servico ? "nfse" : "nfe") + "/inutiliza",
                              {{"Grupo", parametros["EDOC_GRUPO"].AsString()},
                               {"CNPJ", parametros["CNPJ"].AsString()},
                               {"Ano", parametros["ANO"].AsString()},
                               {"Serie", serie},
                               {"NFIni", inicial},
                               {"NFFin", final},
                               {"Justificativa", motivo}});
            // Throws unless the reply counts as a success, so that the next call, which records
            // the range, never runs for a refused one.
            validaException(resposta);
            validaRetornoInutilizacao(resposta);
            return;
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The failure is shown here and turned into an abort, which the callers let through
        // without reporting it again.
        ShowError("Problemas ao inutilizar faixa de numeração!\r" + QString::fromUtf8(erro.what()));
        Abort();
    }
    Q_Inutilizacoes.Reopen();
    limpaRegistro();
}

void TF_Inutilizacao_eDoc::validaException(const QString& retorno)
{
    if (retorno.contains("|102|") && !retorno.contains("EXCEPTION") &&
        !retorno.contains("REJEICAO", Qt::CaseInsensitive))
        return;
    throw Exception(AposDuasVirgulas(retorno));
}

// Takes the protocol up to the first blank, '|' or ';', and the message after the next comma.
// "135|102|x,Homologado" becomes "135 102 x,Homologado", which gives the protocol "135" and the
// message "Homologado". It also does the recording and the refresh, which is why inutilizar
// returns right after it.
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno)
{
    QString texto = retorno.trimmed();
    texto.replace('|', ' ').replace(';', ' ');
    const qsizetype branco = texto.indexOf(' ');
    const QString protocolo = branco < 0 ? texto : texto.left(branco);
    texto = branco < 0 ? QString() : texto.mid(branco + 1);
    const qsizetype virgula = texto.indexOf(',');
    if (virgula >= 0)
        texto = texto.mid(virgula + 1);
    setarProtocolo(protocolo);
    setarRetorno(texto);
    gravar(protocolo);
    Inform(texto);
    Q_Inutilizacoes.Reopen();
    limpaRegistro();
}

void TF_Inutilizacao_eDoc::gravar(const QString& protocolo)
{
    ExecSQL(sql::GravaInutilizacao, {{"ID_INUTILIZACAO_NFE", idInutilizacao},
                                     {"SERIE", edtSerie.Text().trimmed()},
                                     {"NUMERO_INICIAL", edtFaixaInicial.Value()},
                                     {"NUMERO_FINAL", edtFaixaFinal.Value()},
                                     {"MOTIVO", edtMotivo.Text()},
                                     {"CODIGO_EMPRESA", empresa},
                                     {"NUMERO_PROTOCOLO", protocolo},
                                     {"INDICADOR_OPERACAO", indicadorOperacao}});
}

TRetornoManager TF_eDoc_Nativo::InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                                              const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                                              const QString& aJustificativa)
{
    TRetornoManager retorno;
    lerRetornoInutilizacao(kitNFe.InutilizarNF(aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa),
                           retorno);
    if (retorno.codigoRetorno != "102")
        return retorno;
    // The authority's voiding proves only the range asked, of this issuer, under a protocol, at a time up to now.
    const QString xml = retorno.XML.Text();
    const auto campo = [&](const QString& tag) { return extrairValorTag(xml, "<" + tag, "</" + tag); };
    // Numbers are rewritten without leading zeros, so that a series sent as "001" and answered as
    // "1" compare equal. A text that fails the checks is compared as it stands.
    const auto numero = [](const QString& texto) {
        return IsCode(texto) && IsDigits(Trim(texto)) ? QString::number(Trim(texto).toLongLong()) : texto;
    };
    const auto faixa = [&](const QString& cnpj, const QString& modelo, const QString& serie, const QString& inicial,
                           const QString& final, const QString& ano) {
        return QStringList{cnpj, modelo, numero(serie), numero(inicial), numero(final), numero(ano)}.join('|');
    };
    // Both ranges are built by the same function in the same order, so one text comparison covers
    // issuer, model, series, both ends and year.
    const QString pedida = faixa(aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aAno);
    const QString dada =
        faixa(campo("CNPJ"), campo("mod"), campo("serie"), campo("nNFIni"), campo("nNFFin"), campo("ano"));
    if (const QString recusa = RecusaDoRetorno({.chave = pedida, .prova = "inutilização", .campo = "a faixa"}, dada,
                                               retorno.protocolo, retorno.dataAutorizacao);
        !recusa.isEmpty()) {
        // The caller records a range only on "102", so clearing the code keeps a reply that does
        // not match the request from being recorded, and the reason takes the place of the
        // message.
        retorno.codigoRetorno.clear();
        retorno.descricaoRetorno = recusa;
    }
    return retorno;
}

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe() : TF_Single_Form5("Inutilização CT-e")
{
    Arrange();
}
