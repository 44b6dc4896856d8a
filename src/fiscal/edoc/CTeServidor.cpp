/*
 * Runs the CT-e operations of the console against the document server, and holds the checks and
 * database updates that the engine's variant reuses. A send validates the selection, stores the
 * emission form and the processing situation of each CT-e, builds its TX2 text and posts it, alone
 * or in a batch by the configured version. Answers are read into a TRetornoManager and pass
 * through atualizarSituacaoCTe, which checks them, stores the XML and then sets the situation. A
 * resolve consults first and asks the server to resolve what is still open. Operations over a
 * selection run inside naSelecao, which ticks the rows again and logs the error when one fails.
 */
#include "fiscal/edoc/CTeServidor.h"

#include "fiscal/edoc/CTeServidor.sql.h"

#include "fiscal/edoc/AverbacaoCTe.h"
#include "fiscal/edoc/DocumentoServidor.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/data/Query.h"

using sql = CTeServidor_sql;

namespace {

/// The server's word for a mode's description.
QString PalavraDoModo(const QString& descricao)
{
    // "FS-DA" becomes "FSDA" and "SVC-SP" becomes "SVCSP", the spellings that validarStatusCTe
    // looks for in the server's replies.
    return QString(descricao).remove('-').trimmed();
}

} // namespace

int documentoEmitidoForaSistema(int id_cte)
{
    return SelectValue(sql::DocumentoEmitidoForaSistema, {{"ID", id_cte}}).AsInteger();
}

// The callback holds this, so it must not outlive the object; it is handed to the tag validation
// and to the TX2 assembly.
LogCTe CTeServidor::log()
{
    return [this](const QString& texto, Color cor) { console.exibirLog(texto, cor); };
}

bool possuiTituloRecebido(int id_cte)
{
    return SelectValue(sql::PossuiTituloRecebido, {{"ID", id_cte}}).AsInteger() > 0;
}

// Selection

bool CTeServidor::validarSelecaoCTe(char operacao)
{
    bool valido = true;
    // Notes the refusal and lets the checks go on, so the user sees each reason in one pass rather
    // than one per attempt.
    const auto recusa = [&](const QString& texto) {
        Warn(texto);
        valido = false;
    };
    if (console.Q_CTeSelecionado.IsEmpty())
        recusa("Atenção! Selecione um CTe para prosseguir! ");
    // The parameter is the one situation the operation accepts: "D" for a send ('E'), "P" for a
    // resolve. A single row outside it refuses the selection.
    if (Existe(sql::Q_SelecaoForaDoEstado, {{"SITUACAO", operacao == 'E' ? "D" : "P"}}))
        recusa(operacao == 'E' ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão "
                                 "resolver caso tenha CTe em Processamento."
                               : "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão "
                                 "enviar caso tenha CTe em Digitação.");
    if (console.viagemDoRomaneio() && console.Q_VerificaFat_NFe_CTe.Active() &&
        !console.Q_VerificaFat_NFe_CTe.IsEmpty()) {
        // Every ticked CT-e and every note it carries, not only the first of each: a CT-e would otherwise leave with a
        // note the authority has not authorised, as long as another CT-e came first in the selection.
        QStringList pendentes;
        for (TDataSet& cte : console.Q_CTeSelecionado)
            for (TDataSet& nota : CriaQuery(sql::Q_buscaNotaporCte, {{"ID_CTE", cte["ID_CTE"]}}))
                if (nota["SITUACAO"].AsString() != "A")
                    pendentes << "CTe " + cte["NUMERO_DOCUMENTO"].AsString() + " - NFe " +
                                     nota["NUMERO_DOCUMENTO"].AsString();
        // Only a send is held back by unauthorised notes; a resolve concerns a CT-e that has
        // already left.
        if (operacao == 'E' && !pendentes.isEmpty())
            recusa("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" +
                   pendentes.join(','));
    }
    // Emission form 5 needs a motive, and one made only of blanks counts as missing.
    if (operacao == 'E' && console.formaEmissaoAtualCTe().codigo == 5 &&
        console.motivoContingencia().trimmed().isEmpty())
        recusa("Atenção! Informe o motivo da Contingência para prosseguir! ");
    return valido;
}

void reselecionarCTe(TF_eDoc& console, TQuery& selecao)
{
    // The grid of the CT-e's own tab, whatever other tab the console shows beside it.
    const bool viagem = console.TabSheetViagem.TabVisible() && console.TabSheetViagem.IsCurrent();
    // The trip's grid is used when its tab is the one shown, and also when the CT-e tab is hidden;
    // otherwise the CT-e grid is.
    TQuery& grade = viagem || !console.TabSheetCTe.TabVisible() ? console.Q_Viagem : console.Q_Cte;
    // Both are read anew to show the stored situations, and the ticks are put back afterwards from
    // the selection. A CT-e that the grid no longer lists is passed over.
    grade.Reopen();
    selecao.Reopen();
    for (TDataSet& cte : selecao) {
        if (!grade.Locate({{"ID_CTE", cte["ID_CTE"]}}))
            continue;
        grade.Edit();
        grade["SEL"] = 1;
        grade.Post();
    }
}

// The free function does the work; the leading :: is needed because this member's name hides it.
void CTeServidor::reselecionarCTe(TQuery& selecao)
{
    // A failure to tick the rows again is told, and hides no error that led here.
    try {
        ::reselecionarCTe(console, selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.exibirLog(Texto(erro));
    }
}

// Send

void CTeServidor::gerenciaEnvioCTe(TQuery& selecao)
{
    if (!validarSelecaoCTe('E'))
        return;
    // The status labels are refreshed before anything is sent, and outside naSelecao, so a failure
    // here does not go through its handler.
    if (!selecao.IsEmpty())
        consultarStatusCTe();
    naSelecao(selecao, [&] {
        console.RichProgresso.Clear();
        enviarCTe(selecao);
        console.exibirLog({});
        averbar(selecao);
    });
}

void CTeServidor::averbar(TQuery& selecao)
{
    // Stays empty when consultaStatusDoServidor is false, as it is in the engine's variant;
    // averbarSelecaoCTe then receives a function that holds nothing to call.
    std::function<void()> status;
    if (consultaStatusDoServidor())
        status = [this] { consultarStatusCTe(); };
    averbarSelecaoCTe(console, selecao, status);
}

void CTeServidor::naSelecao(TQuery& selecao, const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The rows are ticked again before the error is written, so the reason for the failure is
        // the last line in the log. An abort skips both steps.
        reselecionarCTe(selecao);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

// Stores the form chosen on the console in the CT-e's record, and keeps its description in cte for
// the later reading of the answer.
void CTeServidor::setarFormaEmissaoCTe(TCTe& cte)
{
    const TFormaEmissao forma = console.formaEmissaoAtualCTe();
    cte.descricaoFormaEmissao = forma.descricao;
    // The moment is taken from the database's clock and passed as text, with "nn" for the minutes:
    // 5 March 2024 at 14:07:09 is sent as "05/03/2024 14:07:09".
    Banco(sql::SetaFormaEmissaoCTe,
          {{"FORMA", forma.codigo},
           {"DATA", FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor())},
           {"JUSTIFICATIVA", console.motivoContingencia()},
           {"ID", cte.id_cte}},
          "Problemas ao setar a forma de Emissão do CTe! ");
}

// The processing situation is stored before anything is transmitted, so a CT-e whose answer never
// arrives is found in "P", the situation a resolve requires. The last step leaves the text to send
// in cte.CTe, which the callers read afterwards.
void CTeServidor::prepararCTe(TCTe& cte)
{
    setarFormaEmissaoCTe(cte);
    setarSituacaoCTeProcessamento(cte.id_cte);
    montarTx2CTe(cte, log(), ordemVeiculos());
}

TRetornoManager CTeServidor::enviarCTe(TQuery& selecao)
{
    // The console assigns no numbers of its own here: while the server numbers CT-es automatically
    // the send is refused before any CT-e is touched.
    if (console.servidor.numeracaoAutomaticaAtiva("CTE") == "1")
        Raise("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
              "ServidorEdoc.");
    TRetornoManager retorno;
    try {
        // Version "4.00" has each CT-e posted and consulted on its own; any other value sends the
        // selection as one batch.
        if (console.Q_Parametros["VERSAO_CTE_MODAL"].AsString().trimmed() == "4.00")
            enviarUmPorUm(selecao, retorno);
        else
            enviarLote(selecao, retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception(Texto(erro));
    }
    return retorno;
}

void CTeServidor::enviarLote(TQuery& selecao, TRetornoManager& retorno)
{
    console.exibirLog("Montando lote de envio CTe...");
    TStringList lote;
    // The number given to the batch header is kept, because the answers are fetched by it after
    // the post.
    const double numero = montarCabecalhoLoteCTe(lote, console.Q_Parametros["CODIGO_EMPRESA"].AsInteger());
    lote << "Formato=tx2";
    bool algum = false;
    for (TDataSet& linha : selecao) {
        const QString nct = linha["NUMERO_DOCUMENTO"].AsString();
        const int id = linha["ID_CTE"].AsInteger();
        // A CT-e whose tags fail the check is left out of the batch with its form and situation
        // unchanged, since prepararCTe has not run yet.
        if (!validarTagsCTe(nct, id, log()))
            continue;
        TCTe cte{.id_cte = id, .chave_acesso = linha["CHAVE_ACESSO"].AsString()};
        prepararCTe(cte);
        lote << cte.CTe;
        console.exibirLog("CTe " + nct + " adicionado ao lote.");
        algum = true;
    }
    if (algum)
        console.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
    console.servidor.validaException(console.servidor.Post(CTeNoServidor.Caminho("envia"), {{"arquivo", lote.Text()}}));

    // The order of the fields matters: chave is the second, which is why the loop reads the key
    // from position 1. The batch number is a double and is written without decimals or exponent,
    // as the default format would turn 1234567 into "1.23457e+06".
    const QString respostas = console.servidor.Get(
        CTeNoServidor.Caminho("consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,"
                              "dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TKitCTe&"
                              "Filtro=lote=") +
        QString::number(numero, 'f', 0));
    // Reopened before the answers are matched, since the situations of its rows have changed since
    // it was read.
    selecao.Reopen();
    for (const QString& resposta : respostas.split("\r\n", Qt::SkipEmptyParts)) {
        const QString chave = console.servidor.Campos(resposta).value(1);
        // An answer whose key is not in the selection is ignored.
        if (!selecao.Locate({{"CHAVE_ACESSO", chave}}))
            continue;
        const int id = selecao["ID_CTE"].AsInteger();
        // The first callback interprets, records and shows the answer, and the second stores the
        // emission form again; aplicarRespostaDoEnvio receives both and does the calling.
        aplicarRespostaDoEnvio(
            console,
            [&] {
                retorno = console.servidor.interpretarRetornoManager(
                    id, chave, false, console.formaEmissaoAtualCTe().descricao, resposta, AbaEdoc::CTe);
                atualizarSituacaoCTe(retorno, false);
                exibirResultadoCTe(retorno);
            },
            [&] {
                TCTe cte{.id_cte = id};
                setarFormaEmissaoCTe(cte);
            });
    }
}

void CTeServidor::paraCadaMarcado(TQuery& selecao, bool paraMotor,
                                  const std::function<void(TCTe&, const QString&, const TStringList&)>& enviar)
{
    const bool viagem = console.TabSheetViagem.TabVisible() && console.TabSheetViagem.IsCurrent();
    // The grid is walked rather than the selection, so the CT-es leave in the order the user sees.
    // A ticked row that the selection does not hold is passed over.
    for (const GridRow& marcada : (viagem ? console.GridViagem : console.GridCTe).Rows()) {
        if (marcada["SEL"].AsInteger() != 1)
            continue;
        // By the id, which no other CT-e of the grid shares, as a number may be another series' or issuer's.
        if (!selecao.Locate({{"ID_CTE", marcada["ID_CTE"]}}))
            continue;
        TCTe cte{.id_cte = static_cast<int>(selecao["ID_CTE"].AsInteger()),
                 .chave_acesso = selecao["CHAVE_ACESSO"].AsString()};
        const QString numero = selecao["NUMERO_DOCUMENTO"].AsString();
        // The format line has to stand first, before the CT-e's own lines.
        TStringList texto{"Formato=tx2"};
        const bool valido = validarTagsCTe(cte.chave_acesso, cte.id_cte, log());
        if (valido) {
            // Fills cte.CTe, so it must run before the text is appended below. For the engine that
            // text is first converted and then split into lines, with the empty ones dropped.
            prepararCTe(cte);
            // The lines meant for the document server are not the engine's.
            if (paraMotor)
                texto << textoParaConversor(cte.CTe).split("\r\n", Qt::SkipEmptyParts);
            else
                texto << cte.CTe;
            console.exibirLog("CTe " + numero + " enviado a SEFAZ.");
        }
        if (valido || paraMotor)
            console.exibirLog("CTe " + numero + " aguardando retorno da SEFAZ");
        enviar(cte, numero, texto);
    }
}

// The post's reply is only checked for errors; the outcome comes from a consult by key right after
// it. retorno ends up with the answer about the last CT-e.
void CTeServidor::enviarUmPorUm(TQuery& selecao, TRetornoManager& retorno)
{
    paraCadaMarcado(selecao, false, [&](TCTe& cte, const QString&, const TStringList& texto) {
        console.servidor.validaException(
            console.servidor.Post(CTeNoServidor.Caminho("envia"), {{"arquivo", texto.Text()}}));
        retorno = consultarCTe(cte.chave_acesso, cte.id_cte);
        // Anything but an authorisation is not recorded here: the CT-e stays in the processing
        // situation set by prepararCTe, where a resolve can pick it up.
        if (retorno.situacao != "A")
            return;
        aplicarRespostaDoEnvio(
            console,
            [&] {
                atualizarSituacaoCTe(retorno, false);
                exibirResultadoCTe(retorno);
                console.exibirLog({});
            },
            [&] { setarFormaEmissaoCTe(cte); });
    });
}

// Answers

void CTeServidor::atualizarSituacaoCTe(TRetornoManager& retorno, bool resolvendo)
{
    // A reply that is no proof of this very CT-e changes nothing of it; it is shown, and a resolve asks again.
    if (recusarRetorno(retorno, sql::ProvaCTe))
        return;
    // The XML comes before the situation, so an exception while storing it leaves the situation as
    // it was.
    gravarXmlCTe(retorno);
    const int id = static_cast<int>(retorno.id_documento);
    // Situations outside this chain, such as "REJEITADA", change nothing but the XML. "D" acts
    // only on a resolve; after a send it leaves the CT-e where it is.
    if (retorno.situacao == "A")
        setarSituacaoCTeAutorizado(retorno);
    else if (retorno.situacao == "G")
        setarSituacaoCTeDenegado(id);
    else if (retorno.situacao == "C")
        setarSituacaoCTeCancelado(id, retorno.chaveAcesso, "R");
    else if (retorno.situacao == "P")
        setarSituacaoCTeProcessamento(id);
    else if (retorno.situacao == "D" && resolvendo) {
        // The server's copy is discarded before the CT-e returns to typing, so it is not open for
        // changes while the old copy is still there.
        descartarCTe(retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(id);
    }
}

void CTeServidor::gravarXmlCTe(const TRetornoManager& retorno)
{
    // Three sources in turn: the XML that came with the answer, then the guarded copy, then a
    // comparison with what the CT-e already stores.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty())
        xml = xmlGuardado(retorno.chaveAcesso);
    // An error reply never takes the place of the XML that an earlier answer stored.
    xml = xmlAposResposta(xml, SelectValue(sql::XmlGravadoCTe, {{"ID", retorno.id_documento}}).AsString());
    // With no XML from any source the record is left alone rather than overwritten with an empty
    // text.
    if (xml.isEmpty())
        return;
    Banco(sql::GravaXmlCTe, {{"XML", xml}, {"ID", retorno.id_documento}}, "Problemas ao setar o XML no CTe!\r");
}

QString CTeServidor::xmlGuardado(const QString& chave)
{
    try {
        return console.servidor.Get(CTeNoServidor.Caminho("xml?ChaveNota=") + chave);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Only a reply without the recipient's XML asks the server for its copy. A copy the server cannot give now
        // leaves the CT-e's stored XML as it was; the server keeps its copy, and the next consult asks again.
        return {};
    }
}

void CTeServidor::exibirResultadoCTe(const TRetornoManager& r)
{
    exibirResultadoDocumento(console, "CTe", "FS-DA", {"A"}, r);
}

void CTeServidor::setarSituacaoCTeProcessamento(int id)
{
    Banco(sql::SetaProcessamentoCTe, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}},
          "Problemas ao setar a CTe em processamento\r");
}

void CTeServidor::setarSituacaoCTeAutorizado(const TRetornoManager& retorno)
{
    // Repeats the caller's test, so that no other caller can mark a CT-e authorised from an answer
    // that says something else.
    if (retorno.situacao != "A")
        return;
    Banco(sql::SetaAutorizadoCTe,
          {{"DATA", retorno.dataAutorizacao}, {"PROTOCOLO", retorno.protocolo}, {"ID", retorno.id_documento}},
          "Problemas ao setar a CTe para Autorizada\r");
}

void CTeServidor::setarSituacaoCTeDigitacao(int id)
{
    Banco(sql::SetaDigitacaoCTe, {{"ID", id}}, "Problemas ao setar a CTe em digitação\r");
}

void CTeServidor::setarSituacaoCTeDenegado(int id)
{
    Banco(sql::SetaDenegadoCTe, {{"ID", id}}, "Problemas ao setar a CTe Denegada\r");
    // A denied CT-e is also cancelled in the database, by the same statement as a cancelled one,
    // told apart by the type: "G" here, "C" there.
    Banco(sql::CancelarCTeBanco, {{"ID", id}, {"TIPO", "G"}}, "Problemas ao setar a CTe Denegada\r");
}

void CTeServidor::setarSituacaoCTeCancelado(int id, const QString& chave, const QString& tipo)
{
    // Used when only the situation is known, as after a resolve: the date comes from a fresh
    // consult and the event's XML from a second request, and the overload then stores both.
    const TRetornoManager consulta = consultarCTe(chave, id);
    setarSituacaoCTeCancelado(id, chave, tipo, consultarXmlCancelamentoCTe(chave), consulta.dataCancelamento);
}

void CTeServidor::setarSituacaoCTeCancelado(int id, const QString&, const QString& tipo, const QString& xml,
                                            const QString& data)
{
    Banco(sql::SetaCanceladoCTe, {{"XML", xml}, {"DATA", data}, {"ID", id}}, "Problemas ao setar a CTe Cancelado\r");
    // Only type "R", which atualizarSituacaoCTe passes, also runs the database's cancellation;
    // with any other type just the event's XML and date are stored.
    if (tipo == "R")
        Banco(sql::CancelarCTeBanco, {{"ID", id}, {"TIPO", "C"}}, "Problemas ao setar a CTe Cancelado\r");
}

TRetornoManager CTeServidor::consultarCTe(const QString& chave, double id)
{
    return console.servidor.consultarPorChave(chave, id, AbaEdoc::CTe);
}

QString CTeServidor::consultarXmlCancelamentoCTe(const QString& chave)
{
    return xmlEventoNoServidor(
        console.servidor, CTeNoServidor,
        "consulta?limite=1&Campos=xmlctecancelamento&Visao=TKitCTe&Filtro=chave=", "</procEventoCTe>", chave);
}

void CTeServidor::descartarCTe(const QString& chave)
{
    descartarPorChave(console.servidor, CTeNoServidor, chave, true);
}

// Resolve

void CTeServidor::gerenciaResolveCTe(TQuery& selecao)
{
    console.RichProgresso.Clear();
    // Resolving is accepted only under emission form 1, and this is tested before the selection is
    // looked at.
    if (console.formaEmissaoAtualCTe().codigo != 1)
        Refuse("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    naSelecao(selecao, [&] {
        if (!validarSelecaoCTe('R'))
            return;
        // Unlike in a send, the status is asked inside naSelecao, so a failure here is logged and
        // the rows are ticked again.
        if (!selecao.IsEmpty())
            consultarStatusCTe();
        for (TDataSet& cte : selecao) {
            resolverCTe(cte["ID_CTE"].AsInteger(), cte["CHAVE_ACESSO"].AsString());
            console.exibirLog({});
        }
        averbar(selecao);
    });
}

TRetornoManager CTeServidor::resolverCTe(int id, const QString& chave)
{
    TRetornoManager retorno;
    try {
        // The situations treated as still open. The comparison is case-sensitive, so "p" would not
        // match "P", and the empty situation belongs to the list.
        static const QStringList pendentes = {"P", "", "REGISTRADA", "ENVIADA", "REJEITADA"};
        // The consult runs through the callback and fills retorno; the result tells whether the
        // server has to be asked to resolve. If not, the consulted answer goes straight to the
        // recording below.
        if (consultarParaResolver(
                console, CTeNoServidor, pendentes, Qt::CaseSensitive, [&] { return consultarCTe(chave, id); },
                retorno)) {
            const std::optional<QString> resposta = resolverNoServidor(
                console, CTeNoServidor, chave,
                [this](const QString& resposta) { return !console.servicoParalisado(resposta); },
                [&](const QString& erro) {
                    // A handle-not-found error means the server has no such CT-e, so there is
                    // nothing to discard. After any error reported here the CT-e goes back to
                    // typing.
                    if (!erro.contains("EKitManCTeHandleNotFoundException"))
                        descartarCTe(chave);
                    setarSituacaoCTeDigitacao(id);
                });
            // Without a reply nothing is recorded or shown here; the caller gets the answer of the
            // earlier consult.
            if (!resposta)
                return retorno;
            retorno = console.servidor.interpretarRetornoManager(id, chave, true, {}, *resposta, AbaEdoc::CTe);
        }
        console.exibirLog("Processando retorno...");
        // With true an answer of "D" discards the server's copy and returns the CT-e to typing,
        // which a send never does.
        atualizarSituacaoCTe(retorno, true);
        exibirResultadoCTe(retorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.exibirLog(Texto(erro), Color::Red);
    }
    return retorno;
}

// Status and mode

void CTeServidor::consultarStatusCTe()
{
    statusNoServidor(console, CTeNoServidor, [this](const QString& resposta) { validarStatusCTe(resposta); });
}

// Reads the reply from left to right, dropping what it has passed, so the markers must come in
// this order: AMBIENTE, MODOATUAL, SCAN, NORMAL. The text is taken by value because it is used up
// on the way.
void CTeServidor::validarStatusCTe(QString texto)
{
    // Drops everything up to and including the marker, plus a few characters more. A missing
    // marker empties the text, and the captions read after it come out empty.
    const auto corta = [&](const QString& marca, int alem) {
        const qsizetype p = texto.indexOf(marca);
        texto = p < 0 ? QString() : texto.mid(p + marca.size() + alem);
    };
    // Gives the text before the marker, or all of it when the marker is missing, with "|" and ";"
    // turned into blanks.
    const auto antes = [&](const QString& marca) {
        const qsizetype p = texto.indexOf(marca);
        return QString(p < 0 ? texto : texto.left(p)).replace('|', ' ').replace(';', ' ').trimmed();
    };
    corta("AMBIENTE=", 0);
    console.lblAmbiente.SetCaption(antes("MODOATUAL"));
    corta("MODOATUAL=", 0);
    // Ten characters are enough to recognise the mode: from "NORMAL;SCAN=" they are "NORMAL;SCA",
    // and the first six give NORMAL.
    const QString inicio = texto.left(10).toUpper();
    QString modo;
    if (inicio.contains("NORMAL"))
        modo = texto.left(6);
    else if (inicio.contains("FSDA"))
        modo = texto.left(4);
    else if (inicio.contains("SVCRS") || inicio.contains("SVCSP"))
        modo = texto.left(5);
    // The position in this list is the item chosen in the combo, so both must keep the same order:
    // "SVCRS" selects item 2. An unrecognised mode leaves the combo as it is.
    static const QStringList modos = {"NORMAL", "FSDA", "SVCRS", "SVCSP"};
    if (const qsizetype item = modos.indexOf(modo.trimmed().toUpper()); item >= 0)
        console.comboModo.SetItemIndex(static_cast<int>(item));
    // Item 1 is FSDA, the only one of these modes for which a motive is asked here.
    console.GroupBoxMotivoContingencia.SetVisible(console.comboModo.ItemIndex() == 1);
    // Skips the marker and four more characters: "SCAN=107|Em operacao;NORMAL=" leaves "Em
    // operacao" for the caption. The NORMAL marker below is cut in the same way.
    corta("SCAN=", 4);
    console.lblScan.SetCaption(antes("NORMAL="));
    corta("NORMAL=", 4);
    console.lblSefaz.SetCaption(antes("[Estatística]"));
}

void CTeServidor::alterarModoCTe(const QString& descricao)
{
    try {
        console.RichProgresso.Clear();
        console.exibirLog("Solicitando alteração de modo ...");
        const QString resposta = console.servidor.Get(CTeNoServidor.Caminho("modo?Modo=") + PalavraDoModo(descricao));
        console.exibirLog("recuperando retorno ...");
        // The reply is checked for an error before validarModo reads it, so a refused change
        // raises here and ends in the message below.
        console.servidor.validaException(resposta);
        console.validarModo(resposta);
        // validarModo has read the reply by now; the status is asked again unless the combo stands
        // on item 1, FSDA.
        if (console.comboModo.ItemIndex() != 1)
            consultarStatusCTe();
        if (descricao.toUpper() != "FS-DA") {
            console.GroupBoxMotivoContingencia.SetVisible(false);
            Inform("Modo de Emissão alterado com sucesso para " + descricao);
        } else {
            console.GroupBoxMotivoContingencia.SetVisible(true);
            Inform("Modo de Emissão alterado com sucesso para Contingência " + descricao +
                   "\rInforme o Motivo da Contingência.");
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + Texto(erro));
    }
}
