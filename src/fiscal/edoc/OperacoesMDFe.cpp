/*
 * Sends, resolves, cancels, closes, mails, exports and prints electronic freight manifests (MDF-e)
 * for the e-document console. Work takes one of two routes: with nativo set, an engine inside the
 * program signs the manifests and talks to the authority; with nativo null, the same request goes
 * to a document server. Replies to a send, a resolve or a closing become a TRetornoManager, which
 * aplicarRetornoMDFe judges and stores as a one-letter situation, while a cancellation is recorded
 * by registrarCancelamento. A manifest is marked "P" before it is sent or cancelled, and "P" is
 * the letter that a resolve accepts. The console's labels, mode box and contingency reason are
 * shared state that the sending steps read, so the status is refreshed before the server route
 * starts.
 */
#include "fiscal/edoc/OperacoesMDFe.h"

#include "fiscal/edoc/OperacoesMDFe.sql.h"

#include "fiscal/edoc/DocumentoServidor.h"
#include "fiscal/edoc/EmailMotor.h"
#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "fiscal/edoc/VerificacoesConsole.h"
#include "frame/U_DataModule_Library.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"
#include "platform/print/PrintSystem.h"

#include "platform/net/Http.h"
#include <QScopeGuard>

#include <QFileInfo>
#include <QRegularExpression>

using sql = OperacoesMDFe_sql;

namespace {

// The order of these fields matters: the key stands second, so the reading of a consult line in
// enviarLoteMDFe drops the first field before taking it.
const QString CamposConsulta = "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
                               "nmdf,serie,nprotcanc,dtEncerramento,nprotenc";
const QString SelecioneUma = "Atenção! Selecione uma MDFe para prosseguir! ";

QStringList Linhas(const QString& texto)
{
    // Both Windows and Unix line ends split the text, and blank lines are dropped. An empty reply
    // therefore gives an empty list, and the loops over it do nothing.
    return texto.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
}

/// A manifest whose DAMDFE may be printed: closed, authorised or cancelled, or issued in contingency.
bool Imprimivel(const TDataSet& mdfe)
{
    // Any emission form other than 1 is enough by itself: a manifest in "P" with form 2 may be
    // printed, while one in "P" with form 1 may not.
    return QStringList{"E", "A", "C"}.contains(mdfe["SITUACAO_MDFE"].AsString()) ||
           mdfe["FORMA_EMISSAO"].AsInteger() != 1;
}

/// Refuses, and ends the run, unless some manifest is selected and each selected one is in one of those states.
void VerificaSelecao(TDataSet& selecao, const QStringList& situacoes, const QString& inicio, const QString& fim)
{
    recusaSelecao(
        selecao, "NUMERO_MDFE",
        [&](const TDataSet& mdfe) { return situacoes.contains(mdfe["SITUACAO_MDFE"].AsString()); }, inicio, fim,
        SelecioneUma);
}

} // namespace

double OperacoesMDFe::proximoLoteMDFe()
{
    // A call draws a fresh batch number, so the send routines call this once and hand the same
    // value to every manifest of that run.
    return static_cast<double>(ProximoSequencial("talvo_fis.sq_mdfe_numero_lote"));
}

// The cast yields null unless the console really is a TF_eDoc_Nativo, and every later choice of
// route rests on that result. It looks at the object as it is now, so the native part of the
// console must already be under construction or built. Neither the reference nor the pointer is
// owned here, and the console has to outlive this object.
OperacoesMDFe::OperacoesMDFe(TF_eDoc& console) : console(console), nativo(dynamic_cast<TF_eDoc_Nativo*>(&console)) {}

void OperacoesMDFe::prepararAbaMDFe()
{
    if (!nativo) {
        // The server's state shows as the tab opens; a server that does not answer leaves the reason in the log.
        try {
            atualizarStatusMDFe();
        } catch (const EAbort&) {
            // EAbort is caught ahead of the general handler so that a deliberate end of the run
            // passes through instead of being logged as an error. The same pair of handlers recurs
            // throughout the class.
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog(Texto(erro), Color::Red);
        }
        return;
    }
    mdfe::TKitMDFe& kit = nativo->kitMDFe;
    // Index 0 is the normal mode, as in lerStatusMDFe.
    console.comboModo.SetItemIndex(0);
    try {
        consultarStatusServicoMDFe();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.exibirLog(Texto(erro), Color::Red);
    }
    // The status queries above change the engine's mode while they run but put it back, even on
    // failure, so this reads the mode in which manifests would really be issued.
    console.GroupBoxMotivoContingencia.SetVisible(kit.ModoOperacao != mdfe::moNormal);
    console.lblAmbiente.SetCaption(kit.Ambiente == akProducao ? "Produção" : "Homologação");
}

void OperacoesMDFe::consultarStatusServicoMDFe()
{
    mdfe::TKitMDFe& kit = nativo->kitMDFe;
    const mdfe::TModoOperacaoMDFe anterior = kit.ModoOperacao;
    // The mode belongs to the engine and is shared with sending, so the guard restores it on every
    // way out, exceptions included. With the engine in contingency, the mode goes to normal for
    // lblSefaz, to contingency for lblScan, back to normal as the inner call ends, and to
    // contingency again here.
    const auto fim = qScopeGuard([&] { kit.ModoOperacao = anterior; });
    kit.ModoOperacao = mdfe::moNormal;
    MostraStatusServico(console.lblSefaz, [&kit] { return kit.StatusDoServicoMDFe(); });
    // Runs while the mode is still forced to normal; the called method saves that value and
    // restores it, and the guard here then brings back the caller's mode. If the first query
    // throws, the contingency service is not asked.
    statusContingenciaMDFe();
}

void OperacoesMDFe::statusContingenciaMDFe()
{
    mdfe::TKitMDFe& kit = nativo->kitMDFe;
    const mdfe::TModoOperacaoMDFe anterior = kit.ModoOperacao;
    const auto fim = qScopeGuard([&] { kit.ModoOperacao = anterior; });
    // The engine answers for the service of its current mode, so the contingency service can be
    // asked about only by switching to it for the length of this call.
    kit.ModoOperacao = mdfe::moContingencia;
    MostraStatusServico(console.lblScan, [&kit] { return kit.StatusDoServicoMDFe(); });
}

// Says whether the selection may be sent ('E') or resolved (any other letter), warning the user
// about what stands in the way. The counts come from queries on the database, not from the dataset
// that the caller is about to walk.
bool OperacoesMDFe::validarSituacaoMDFe(char operacao)
{
    bool valida = true;
    if (SelectValue(sql::Selecionados).AsInteger() == 0) {
        Warn("Atenção! Selecione um MDFe para prosseguir! ");
        // Does not return yet: the checks below still run, so a user who has selected nothing can
        // also be told of a blank contingency reason.
        valida = false;
    }
    // For 'E' the expected letter is "D", so one selected manifest in "P" makes the count 1 and
    // stops the whole send. For a resolve the expected letter is "P", and one in "D" stops it
    // likewise.
    const QString esperada = operacao == 'E' ? "D" : "P";
    if (SelectValue(sql::ForaDaSituacao, {{"SITUACAO", esperada}}).AsInteger() > 0) {
        Warn(operacao == 'E' ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                               "tenha MDFe em Processamento."
                             : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                               "caso tenha MDFe em Digitação.");
        return false;
    }
    // Form code 2 needs a reason from the user; spaces alone count as blank. A resolve skips this
    // test because it issues nothing.
    if (operacao == 'E' && console.formaEmissaoMDFe().codigo == 2 && console.motivoContingencia().trimmed().isEmpty()) {
        Warn("Atenção! Informe o motivo da Contingência para prosseguir! ");
        return false;
    }
    return valida;
}

// Checks the selection, sends it by the route in use, then puts the grid's marks back whether or
// not the send worked. Errors of the send end in the progress log and do not reach the caller,
// except EAbort.
void OperacoesMDFe::enviarMDFe(TQuery& selecao)
{
    // An empty selection has no id to look up, so it passes over this test and is left to
    // validarSituacaoMDFe.
    if (!selecao.IsEmpty() && !SelectValue(sql::NotaPendenteMDFe, {{"ID_MDFE", selecao["ID_MDFE"]}}).IsNull()) {
        Warn("Atenção! Não foi possível transmitir MDFe: Documento " + selecao["NUMERO_MDFE"].AsString() + "\r" +
             "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.");
        return;
    }
    if (!validarSituacaoMDFe('E'))
        return;
    // Refreshes lblAmbiente and the mode box from the server before the batch is built, because
    // that caption is passed to gerarTx2MDFe. It stands outside the try below: when the refresh
    // throws, nothing is sent and the error goes to the caller.
    if (!nativo && !selecao.IsEmpty())
        atualizarStatusMDFe();
    console.RichProgresso.Clear();
    try {
        TRetornoManager retorno;
        if (nativo)
            enviarLoteMDFeLocal(selecao, retorno);
        else
            enviarLoteMDFe(selecao, retorno);
        console.exibirLog({});
        remarcarSelecaoMDFe(selecao);
        if (nativo) {
            // The rows still carry the letters read before the send. They are read again so that
            // the mailing step below sees which manifests are now "A" and passes over the others.
            selecao.Reopen();
            gerenciaReenvioEmailsMDFe(selecao, true);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        remarcarSelecaoMDFe(selecao);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

// Posts the whole selection as one text, then asks the server about each key found in the reply
// and applies what those consults say. The reply to the post is used just to find keys; the result
// of a manifest comes from its consult line.
void OperacoesMDFe::enviarLoteMDFe(TQuery& selecao, TRetornoManager& retorno)
{
    TServidorEdoc& servidor = console.servidor;
    try {
        // Tested before a batch number is drawn or any row is touched, so a refusal here leaves
        // the manifests as they were.
        if (servidor.numeracaoAutomaticaAtiva("MDFE") == "1")
            Raise("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa "
                  "no ServidorEdoc.");
        console.exibirLog("Montando lote de envio MDFe...");
        const double lote = proximoLoteMDFe();
        // The format line opens the text once, and the manifests follow it in the order of the
        // selection.
        QStringList texto{"Formato=tx2"};
        TMDFe mdfe;
        QString numero;
        for (TDataSet& linha : selecao) {
            mdfe.id_mdfe = linha["ID_MDFE"].AsInteger();
            // The emission form is stored and its description put into mdfe before the text is
            // generated, and the manifest is marked as in processing before anything is posted.
            // Keep these steps ahead of gerarTx2MDFe and the post.
            setarFormaEmissaoMDFe(mdfe);
            setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
            gerarTx2MDFe(mdfe, lote, console.lblAmbiente.Caption());
            texto << mdfe.MDFe;
            numero = linha["NUMERO_MDFE"].AsString();
            console.exibirLog("MDFe " + numero + " adicionado ao lote.");
        }
        console.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
        const QString resposta =
            servidor.Post(MDFeNoServidor.Caminho("envia"), {{"arquivo", TStringList(texto).Text()}});
        // Logged before validaException, so that a reply which makes it throw is still on record.
        // The reply is cut to 1800 characters, to which the prefix adds a few more.
        Registra_Log_Retorno("F_eDoc", "insert", ("Retorno MDFE - " + numero + " - " + resposta.left(1800)).trimmed());
        servidor.validaException(resposta);

        const QString delimitador = servidor.Delimitador();
        // Takes one field of a delimited line: the second when corta is set, otherwise the first.
        // With "," as the delimiter, "77,3524,100" gives "3524" when cut and "77" when not.
        const auto chaveDa = [&delimitador](QString linha, bool corta) {
            if (corta)
                linha = linha.mid(linha.indexOf(delimitador) + delimitador.size());
            return linha.section(delimitador, 0, 0).trimmed();
        };
        QStringList consultas;
        for (const QString& linha : Linhas(resposta)) {
            // The key's place depends on the kind of line: a line that holds "999" or speaks of
            // contingency is read with the key first, and any other with the key second.
            const QString chave = chaveDa(linha, !linha.contains("999") && !linha.toUpper().contains("CONTINGÊNCIA"));
            if (chave.isEmpty())
                continue;
            // A consult may answer with several lines. They are gathered flat in consultas and
            // matched to manifests later by key, not by position.
            consultas << Linhas(servidor.Get(MDFeNoServidor.Caminho("consulta?Campos=") + CamposConsulta +
                                             ",nlote&Filtro=chave=" + chave));
            Registra_Log_Retorno("F_eDoc", "insert",
                                 ("Consulta MDFE - " + numero + " - " + consultas.join("\r\n").left(1800)).trimmed());
        }
        const TFormaEmissao forma = console.formaEmissaoMDFe();
        for (const QString& linha : consultas) {
            // Consult lines follow CamposConsulta, where nprotenvio precedes the key, so the first
            // field is dropped here without a test.
            const QString chave = chaveDa(linha, true);
            // Besides passing over keys that are not in the selection, this moves selecao to the
            // matching row. The callbacks below read ID_MDFE from that row, so nothing may move
            // the dataset before they run.
            if (!selecao.Locate({{"CHAVE_ACESSO", chave}}))
                continue;
            aplicarRespostaDoEnvio(
                console,
                [&] {
                    retorno = servidor.interpretarRetornoManager(selecao["ID_MDFE"].AsInteger(), chave, false,
                                                                 forma.descricao, linha, AbaEdoc::MDFe);
                    // With false, a "D" in the reply changes no situation; that step back to
                    // typing belongs to the resolve.
                    aplicarRetornoMDFe(retorno, false);
                    exibirRetornoMDFe(retorno);
                },
                [&] {
                    mdfe.id_mdfe = selecao["ID_MDFE"].AsInteger();
                    setarFormaEmissaoMDFe(mdfe);
                });
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // Whatever the type of the error, its text goes on as an Exception, and enviarMDFe logs it
        // in red.
        throw Exception(Texto(erro));
    }
}

// Sends the manifests one at a time, each with its own text, signature and reply, though they
// share one batch number. An exception ends the loop: manifests already handled keep their
// results, and those further down the grid are not touched.
void OperacoesMDFe::enviarLoteMDFeLocal(TQuery& selecao, TRetornoManager& retorno)
{
    mdfe::TKitMDFe& kit = nativo->kitMDFe;
    try {
        console.exibirLog("Montando lote de envio MDFe...");
        const double lote = proximoLoteMDFe();
        // In the order that the grid shows; each row is found in the selection by its id, as two manifests of other
        // series or issuers may share a number.
        std::vector<Variant> ids;
        // The ids are copied out first, and the loop below then moves through selecao by id alone.
        for (const GridRow& row : console.GridMDFe.Rows())
            ids.push_back(row["ID_MDFE"]);
        const TFormaEmissao forma = console.formaEmissaoMDFe();
        for (const Variant& id : ids) {
            // The grid also lists manifests that the user did not select; those are not found here
            // and are passed over.
            if (!selecao.Locate({{"ID_MDFE", id}}))
                continue;
            TMDFe mdfe;
            mdfe.id_mdfe = selecao["ID_MDFE"].AsInteger();
            // Unlike the server route, the text starts afresh for each manifest, so a call to the
            // engine carries exactly one.
            QStringList texto{"Formato=tx2"};
            setarFormaEmissaoMDFe(mdfe);
            setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
            gerarTx2MDFe(mdfe, lote, console.lblAmbiente.Caption());
            texto << mdfe.MDFe;
            console.exibirLog("MDFe " + selecao["NUMERO_MDFE"].AsString() + " adicionado ao lote.");
            console.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
            // Read from the inside out: the tx2 text becomes XML, the XML is signed, and the
            // signed XML is sent. Signing has to come last before sending, since a later change to
            // the signed content would break the signature.
            const QString resposta =
                kit.EnviarMDFeSincrono(kit.AssinarMDFe(kit.ConverterTx2ParaXml(TStringList(texto).Text())));
            // The server object's reply check is used on the engine's answer too; no request goes
            // to the server for it.
            console.servidor.validaException(resposta);
            TRetornoManager lido;
            lerRetornoEnvio(resposta, lido);
            // A reply without a key takes the key of the row just sent, so that the result can
            // still be tied to its manifest.
            if (lido.chaveAcesso.isEmpty())
                lido.chaveAcesso = selecao["CHAVE_ACESSO"].AsString();
            const QString arquivo = kit.DiretorioXmlDestinatario() + selecao["CHAVE_ACESSO"].AsString() + "-mdfe.xml";
            // This is where the engine route stores a sent manifest's XML, since
            // aplicarRetornoMDFe calls gravarXmlMDFe for the server route alone. The file is
            // stored before the reply is judged, whatever letter it brings. Without the file, the
            // stored XML and lido.XML stay as they are.
            if (FileExists(arquivo)) {
                const QString xml = ReadTextFile(arquivo, Encoding::Utf8);
                Banco(sql::GravaXmlMDFe, {{"XML", xml}, {"ID", mdfe.id_mdfe}}, "Problemas ao setar o XML no MDFe!\r");
                lido.XML = TStringList(xml.split(QRegularExpression("\r?\n")));
            }
            retorno = interpretarRetornoNFe(mdfe.id_mdfe, lido, forma.descricao);
            aplicarRetornoMDFe(retorno, false);
            exibirRetornoMDFe(retorno);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception(Texto(erro));
    }
}

// Turns a judged reply into the manifest's stored situation; send, resolve and closing all come
// through here. The refusal test must stay first, because the steps after it write to the row
// named by id_documento.
void OperacoesMDFe::aplicarRetornoMDFe(TRetornoManager& retorno, bool resolvendo)
{
    // A reply that is no proof of this very manifest changes nothing of it; it is shown, and a resolve asks again.
    if (recusarRetorno(retorno, sql::ProvaMDFe))
        return;
    // Done ahead of the choice by letter, so the server's XML is looked after even for a letter
    // that changes no situation. The engine route has stored its XML while sending.
    if (!nativo)
        gravarXmlMDFe(retorno);
    const int id = static_cast<int>(retorno.id_documento);
    // "E" is closed, "A" authorised, "G" denied, "C" cancelled, "P" in processing and "D" in
    // typing. A letter outside these, or a "D" while resolvendo is false, leaves the stored
    // situation alone. For "C" the engine's reply is enough to write the row, while the server
    // route makes further requests for the date and the document.
    const QString& letra = retorno.situacao;
    if (letra == "E")
        setarSituacaoMDFeEncerrado(retorno);
    else if (letra == "A")
        setarSituacaoMDFeAutorizado(retorno);
    else if (letra == "G")
        setarSituacaoMDFeDenegado(id);
    else if (letra == "C" && nativo)
        // The engine's consult carries the cancellation's document and its registration time.
        Banco(sql::SetaCanceladoMDFe,
              {{"USUARIO", UsuarioBanco().trimmed()},
               {"XML", retorno.XML.Text().trimmed()},
               {"DATA", retorno.dataCancelamento},
               {"ID", id}},
              "Problemas ao setar a MDFe Cancelado\r");
    else if (letra == "C")
        setarSituacaoMDFeCancelado(id, retorno.chaveAcesso);
    else if (letra == "P")
        setarSituacaoMDFeProcessamento(id);
    else if (letra == "D" && resolvendo) {
        // The manifest is put back in typing first and then discarded on the server, which applies
        // to the server route alone. If the discard throws, the local situation has already been
        // handled.
        setarSituacaoMDFeDigitacao(id);
        if (!nativo)
            descartarMDFe(retorno.chaveAcesso);
    }
}

void OperacoesMDFe::gravarXmlMDFe(const TRetornoManager& retorno)
{
    // The document that came with the reply is preferred; the server is asked just when it is
    // empty.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            // A failed request is swallowed on purpose: xml stays empty, and the choice below is
            // made with what the database already holds. A lost document therefore does not stop
            // the manifest's situation from being stored.
            xml = console.servidor.Get(
                MDFeNoServidor.Caminho("consulta?limite=1&Campos=xml&Visao=TKitMDFe&Filtro=chave=") +
                retorno.chaveAcesso);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
        }
    }
    const int id = static_cast<int>(retorno.id_documento);
    // The stored XML takes part in the choice, and an empty outcome writes nothing, so a reply
    // without a document cannot blank the column.
    xml = xmlAposResposta(xml, SelectValue(sql::XmlGravadoMDFe, {{"ID", id}}).AsString());
    if (xml.isEmpty())
        return;
    Banco(sql::GravaXmlMDFe, {{"XML", xml}, {"ID", id}}, "Problemas ao setar o XML no MDFe!\r");
}

void OperacoesMDFe::exibirRetornoMDFe(const TRetornoManager& r)
{
    exibirResultadoDocumento(console, "MDFe", "CONTINGENCIA", {"A", "E"}, r);
}

// Refreshes the manifests' grid and marks again the rows that were just worked on, since reading
// the grid anew would otherwise lose track of them for the user. It is called after success and
// from error handlers alike.
void OperacoesMDFe::remarcarSelecaoMDFe(TDataSet& processados)
{
    // The manifests' own grid, whatever other tab the console shows beside it.
    TQuery& grade = console.Q_MDFe;
    try {
        // The ids are taken before the grid is reopened; after that, a row is found by its id and
        // not by its old position.
        std::vector<Variant> ids;
        for (TDataSet& mdfe : processados)
            ids.push_back(mdfe["ID_MDFE"]);
        grade.Reopen();
        // Whatever an open transaction still holds uncommitted is lost here. Callers must have
        // committed the results they want to keep before they call this.
        if (grade.Database().InTransaction())
            grade.Database().Rollback();
        for (const Variant& id : ids) {
            // A manifest that the refreshed grid no longer shows is passed over without a message.
            if (!grade.Locate({{"ID_MDFE", id}}))
                continue;
            grade.Edit();
            grade["SEL"] = 1;
            grade.Post();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // Logged and not thrown, so that a failure to mark rows does not replace the error that a
        // caller is in the middle of reporting.
        console.exibirLog(Texto(erro));
    }
}

// Stores the form chosen on the console in the manifest's row and copies its description into
// mdfe. The caller must have set id_mdfe first, because it picks the row.
void OperacoesMDFe::setarFormaEmissaoMDFe(TMDFe& mdfe)
{
    const TFormaEmissao forma = console.formaEmissaoMDFe();
    // The date is the server's clock, not this machine's. The contingency reason is passed for
    // every form, the normal one included.
    Banco(sql::SetaFormaEmissaoMDFe,
          {{"FORMA", forma.codigo},
           {"DATA", DataHoraServidor()},
           {"JUSTIFICATIVA", console.motivoContingencia()},
           {"ID", mdfe.id_mdfe}},
          "Problemas ao setar a forma de Emissão do MDFe! ");
    mdfe.descricaoFormaEmissao = forma.descricao;
}

void OperacoesMDFe::setarSituacaoMDFeProcessamento(int id)
{
    Banco(sql::SetaProcessamentoMDFe, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}},
          "Problemas ao setar a MDFe em processamento\r");
}

void OperacoesMDFe::setarSituacaoMDFeAutorizado(const TRetornoManager& r)
{
    // The caller has already chosen by letter; the test repeated here makes a call with any other
    // reply do nothing, so a date and protocol are not stored as an authorisation by mistake.
    if (r.situacao != "A")
        return;
    Banco(sql::SetaAutorizadoMDFe,
          {{"DATA", r.dataAutorizacao}, {"PROTOCOLO", r.protocolo}, {"ID", static_cast<int>(r.id_documento)}},
          "Problemas ao setar a MDFe para Autorizada\r");
}

void OperacoesMDFe::setarSituacaoMDFeEncerrado(const TRetornoManager& r)
{
    // The same guard as for the authorisation: without an "E" in the reply, no closing date or
    // protocol is written.
    if (r.situacao != "E")
        return;
    Banco(sql::SetaEncerradoMDFe,
          {{"DATA", r.dataEncerramento},
           {"PROTOCOLO", r.protocoloEncerramento},
           {"USUARIO", UsuarioBanco().trimmed()},
           {"ID", static_cast<int>(r.id_documento)}},
          "Problemas ao setar a MDFe para Encerrada\r");
}

void OperacoesMDFe::setarSituacaoMDFeDigitacao(int id)
{
    Banco(sql::SetaDigitacaoMDFe, {{"ID", id}}, "Problemas ao setar a MDFe em digitação\r");
}

void OperacoesMDFe::setarSituacaoMDFeDenegado(int id)
{
    Banco(sql::SetaDenegadoMDFe, {{"ID", id}}, "Problemas ao setar a MDFe para Denegada\r");
}

void OperacoesMDFe::setarSituacaoMDFeCancelado(int id, const QString& chave)
{
    // The reply being applied is not used for the date; a new consult supplies it, and another
    // request supplies the cancellation's document. Both come before the write, so a request that
    // throws leaves the row unchanged.
    const TRetornoManager consulta = consultarMDFe(chave, id);
    const QString xml = obterXmlCancelamentoMDFe(chave);
    Banco(sql::SetaCanceladoMDFe,
          {{"USUARIO", UsuarioBanco().trimmed()}, {"XML", xml}, {"DATA", consulta.dataCancelamento}, {"ID", id}},
          "Problemas ao setar a MDFe Cancelado\r");
}

// Asks by the route in use and gives both answers the same shape, so that callers can apply them
// without knowing where they came from.
TRetornoManager OperacoesMDFe::consultarMDFe(const QString& chave, double id)
{
    if (!nativo) {
        // The parameters are set up before the request to the server; the engine route does not
        // need this step.
        console.configurarParametrosEdoc();
        return console.servidor.consultarMDFe(chave, id);
    }
    return lerRetornoConsultaChave(nativo->kitMDFe.ConsultarMDFe(chave), chave, id);
}

QString OperacoesMDFe::obterXmlCancelamentoMDFe(const QString& chave)
{
    return xmlEventoNoServidor(
        console.servidor, MDFeNoServidor,
        "consulta?limite=1&Campos=xmlcancdestinatario&Visao=TKitMDFe&Filtro=chave=", "</procCancMDFe>", chave);
}

void OperacoesMDFe::descartarMDFe(const QString& chave)
{
    descartarPorChave(console.servidor, MDFeNoServidor, chave, false);
}

// Asks again about manifests left in "P" and applies what is found. Each manifest has its own
// error handler, so one failure is logged and the rest still get their turn, unlike a cancellation
// or closing, where the first error ends the loop.
void OperacoesMDFe::resolverMDFe(TQuery& selecao)
{
    console.RichProgresso.Clear();
    // Form code 1 is the normal mode. In any other the user is warned before a status is refreshed
    // or a manifest is read.
    if (console.formaEmissaoMDFe().codigo != 1) {
        Warn("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
        return;
    }
    if (!validarSituacaoMDFe('R'))
        return;
    if (!nativo && !selecao.IsEmpty())
        atualizarStatusMDFe();
    try {
        for (TDataSet& mdfe : selecao) {
            try {
                TRetornoManager retorno;
                resolverDocumentoMDFe(mdfe["ID_MDFE"].AsInteger(), mdfe["CHAVE_ACESSO"].AsString(), retorno);
                console.exibirLog("Processando retorno...");
                // With true, a "D" takes effect: the manifest returns to typing and can be
                // corrected and sent again.
                aplicarRetornoMDFe(retorno, true);
                exibirRetornoMDFe(retorno);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& erro) {
                console.exibirLog(Texto(erro), Color::Red);
            }
            console.exibirLog({});
        }
        // Runs once after the loop, as marking reopens the whole grid. The handler below repeats
        // it for an error raised outside the handling of a single manifest.
        remarcarSelecaoMDFe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        remarcarSelecaoMDFe(selecao);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

// Fills retorno with the manifest's present state, first by a consult and then, on the server
// route, by a resolve request if the consult calls for one. It mostly gathers the answer;
// resolverMDFe applies it afterwards.
void OperacoesMDFe::resolverDocumentoMDFe(int id, const QString& chave, TRetornoManager& retorno)
{
    // The server's word for a manifest that it still has to send: read as a letter, a rejection is a "D". The
    // engine's consult is read as the authority's code, whose rejection is a final answer to be mended and sent again.
    static const QStringList reenviaveisNoServidor = {"P", "", "REGISTRADA", "ENVIADA", "D"};
    static const QStringList reenviaveisNoMotor = {"P", "", "REGISTRADA", "ENVIADA", "REJEITADA"};
    if (!consultarParaResolver(
            console, MDFeNoServidor, nativo ? reenviaveisNoMotor : reenviaveisNoServidor, Qt::CaseInsensitive,
            [&] { return consultarMDFe(chave, id); }, retorno))
        return;
    // The engine has nothing to resolve: what the authority knows is the result.
    if (nativo)
        return;
    // The first callback records the server's reply and accepts it. The second handles an error:
    // the manifest goes back to typing and its copy on the server is discarded, so that it can be
    // sent anew.
    resolverNoServidor(
        console, MDFeNoServidor, chave,
        [this](const QString& resposta) {
            Registra_Log_Retorno(
                "F_eDoc", "insert",
                ("Resolve MDFE - " + console.Q_MDFe["NUMERO_MDFE"].AsString() + " - " + resposta.left(1800)).trimmed());
            return true;
        },
        [&](const QString& erro) {
            setarSituacaoMDFeDigitacao(id);
            // An error carrying this name skips the discard, while any other error leads to it.
            // The return to typing above happens in both cases.
            if (!erro.contains("EKitManCTeHandleNotFoundException"))
                descartarMDFe(chave);
        });
    // Replaces the consult's earlier answer, which dates from before the resolve. The form and the
    // reply line are passed empty here, unlike in the send.
    retorno = console.servidor.interpretarRetornoManager(id, chave, true, {}, {}, AbaEdoc::MDFe);
}

// Shows the service's state, the environment and the mode. On the server route one reply feeds
// them all through lerStatusMDFe; on the engine route the two services are queried and the
// environment is read from the engine.
void OperacoesMDFe::atualizarStatusMDFe()
{
    try {
        if (!nativo) {
            statusNoServidor(console, MDFeNoServidor, [this](const QString& retorno) { lerStatusMDFe(retorno); });
            return;
        }
        // The button doubles as a lock: while it is disabled, a further call on the engine route
        // returns at once without querying the services.
        if (!console.btnAtualiza.Enabled())
            return;
        console.btnAtualiza.SetEnabled(false);
        console.exibirLog("Consultando Status do Serviço...");
        mdfe::TKitMDFe& kit = nativo->kitMDFe;
        consultarStatusServicoMDFe();
        console.lblAmbiente.SetCaption(kit.Ambiente == akProducao ? "Produção" : "Homologação");
        // The timer starts while the certificate is still valid, the exact moment of expiry
        // included. Once the server's clock is past that moment, it is not started.
        if (!(DataHoraServidor() > kit.GetVencimentoCertificado()))
            console.TimerAtualizaStatus.SetEnabled(true);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception(Texto(erro));
    }
}

// Cuts the server's status text apart by its markers and fills the console from the pieces. The
// markers are searched for with their exact case, and one that is not found yields an empty text
// and not an error.
void OperacoesMDFe::lerStatusMDFe(QString retorno)
{
    // The bars and semicolons that separate the fields become spaces, and those left at the ends
    // are trimmed away.
    const auto limpa = [](QString texto) { return texto.replace('|', ' ').replace(';', ' ').trimmed(); };
    const auto apos = [&retorno](const QString& marca) {
        const qsizetype inicio = retorno.indexOf(marca);
        return inicio < 0 ? QString() : retorno.mid(inicio + marca.size());
    };
    QString resto = apos("AMBIENTE=");
    // For "AMBIENTE=Homologação;MODOATUAL=Normal", the text after the first marker is cut at
    // position 12, giving "Homologação;", and the cleaning leaves "Homologação". If the second
    // marker is not there, left(-1) keeps the whole rest.
    console.lblAmbiente.SetCaption(limpa(resto.left(resto.indexOf("MODOATUAL"))));
    resto = apos("MODOATUAL=");
    // The mode is cut by length: 6 characters for "Normal", and 12 otherwise, which is the length
    // of "Contingencia". Looking at the first 10 characters is enough to tell them apart, even
    // with other fields following.
    const QString modo = (resto.left(10).toUpper().contains("NORMAL") ? resto.left(6) : resto.left(12)).trimmed();
    // "Normal" selects index 0, and anything else, an empty text included, selects index 1 and so
    // shows the box for the contingency reason.
    console.comboModo.SetItemIndex(modo == "Normal" ? 0 : 1);
    console.GroupBoxMotivoContingencia.SetVisible(console.comboModo.ItemIndex() == 1);
    // The capitals matter: "MODOATUAL=Normal" does not match this marker. The first 4 characters
    // after it are skipped, and the caption ends before the statistics section, or runs to the end
    // of the text if there is none.
    resto = apos("NORMAL=").mid(4);
    const qsizetype fim = resto.indexOf("[Estatística]");
    console.lblSefaz.SetCaption(limpa(fim < 0 ? resto : resto.left(fim)));
}

// Switches between normal and contingency. The engine route sets a property in memory; the server
// route sends a request and believes the change after the reply has been checked.
void OperacoesMDFe::alterarModoMDFe(const QString& modo)
{
    if (nativo) {
        mdfe::TKitMDFe& kit = nativo->kitMDFe;
        try {
            if (modo.toUpper() == "NORMAL") {
                kit.ModoOperacao = mdfe::moNormal;
                // Going back to normal clears the chosen reason, so that the next contingency does
                // not start with an old one.
                console.ComboBoxMotivoContingencia.SetItemIndex(-1);
            } else if (modo.toUpper() == "CONTINGENCIA") {
                kit.ModoOperacao = mdfe::moContingencia;
            }
            // The box and the message follow the mode that the engine now holds, not the text
            // asked for. A text that is neither of the two known words leaves the mode as it was,
            // and that mode is what gets reported.
            const bool contingencia = kit.ModoOperacao != mdfe::moNormal;
            console.GroupBoxMotivoContingencia.SetVisible(contingencia);
            Inform(contingencia ? "Modo de Emissão alterado com sucesso para Contingência " + modo + "\r" +
                                      "Informe o Motivo da Contingência."
                                : QString("Modo de Emissão alterado com sucesso para Normal"));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            ShowError("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                      Texto(erro));
        }
        return;
    }
    console.RichProgresso.Clear();
    try {
        console.exibirLog("Solicitando alteração de modo ...");
        const QString retorno = console.servidor.Get(MDFeNoServidor.Caminho("modo?Modo=") + modo);
        console.exibirLog("recuperando retorno ...");
        // Checked before the console is changed, so an error reply leads to the handler below and
        // no success message is shown.
        console.servidor.validaException(retorno);
        console.validarModo(retorno);
        if (modo.compare("NORMAL", Qt::CaseInsensitive) != 0) {
            console.GroupBoxMotivoContingencia.SetVisible(true);
            Inform("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
        } else {
            console.GroupBoxMotivoContingencia.SetVisible(false);
            Inform("Modo de Emissão alterado com sucesso para Normal");
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + Texto(erro));
        console.exibirLog(Texto(erro), Color::Red);
        // After a failure the console may show a mode that the server does not have, so the real
        // one is read again. An error in this refresh leaves the method.
        atualizarStatusMDFe();
    }
}

// Runs an operation on the selected manifests in turn; cancelling and closing use it. The first
// exception ends the loop: the manifests before it keep their results, those after it are not
// tried, and the text is logged in red.
void OperacoesMDFe::paraCadaSelecionado(TQuery& selecao, const std::function<void(int)>& operacao)
{
    try {
        for (TDataSet& mdfe : selecao)
            operacao(mdfe["ID_MDFE"].AsInteger());
        remarcarSelecaoMDFe(selecao);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        remarcarSelecaoMDFe(selecao);
        console.exibirLog({}, Color::Red);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

namespace {

/// False, after the warning, for a manifest that is not authorised.
bool Autorizado(const TDataSet& mdfe, const QString& aviso)
{
    if (mdfe["SITUACAO_MDFE"].AsString() == "A")
        return true;
    Warn(aviso);
    return false;
}

} // namespace

void OperacoesMDFe::verificaSelecaoCancelamentoMDFe(TQuery& selecao)
{
    // cancelarMDFe looks at each manifest again before asking for its cancellation, and admits
    // just "A" there.
    VerificaSelecao(selecao, {"A", "E"}, "Não é permitido o cancelamento da(s) MDFe(s) ",
                    " pois somente é permitido o cancelamento de MDFe Autorizadas! ");
}

void OperacoesMDFe::cancelarMDFeFacade()
{
    TQuery& selecao = console.selecionarMDFe();
    verificaSelecaoCancelamentoMDFe(selecao);
    if (!Confirm("Deseja realmente Cancelar esta(s) MDFe(s)?"))
        return;
    console.Q_ParametrosVendas.Reopen({{"CODIGO_EMPRESA", console.Q_Parametros["CODIGO_EMPRESA"]}});
    // Set up before the buttons are disabled below, so they come back after a refusal, a closed
    // dialog or an exception.
    const auto fim = qScopeGuard([this] { console.habilitarBotoes(true, false); });
    console.RichProgresso.Clear();
    // This data is shared with the dialog and read later by cancelarMDFe. It is cleared so that an
    // earlier cancellation's text and consent cannot serve for this one.
    DadosCancelamentoNFe.justificativa.clear();
    DadosCancelamentoNFe.confirmado = false;
    console.habilitarBotoes(false, false);
    gerenciaCancelamentoMDFe(selecao);
}

void OperacoesMDFe::gerenciaCancelamentoMDFe(TQuery& selecao)
{
    // The local console asks with the notes' dialog, whose answers it keeps itself.
    ScopedForm<TF_eDocCancelamento> dialogo(
        nativo ? static_cast<TF_eDocCancelamento&>(F_eDocNFeCancelamento.Create(
                     ThisLibrary(), [this](TForm& sender) { nativo->InformacoesDoCancelamento(sender); },
                     console.TabSheetRomaneio.TabVisible(), console.Q_ParametrosVendas, console.Q_NFeSelecionada))
               : F_eDocCancelamento.Create(console, console));
    dialogo->MemoJustificativaCancelamento.Clear();
    dialogo->ShowModal();
    // The flag was reset by cancelarMDFeFacade, so a dialog that is closed without setting it ends
    // here, before any manifest is touched.
    if (!DadosCancelamentoNFe.confirmado)
        return;
    if (!nativo)
        atualizarStatusMDFe();
    // The one justification typed in the dialog serves for all the selected manifests.
    paraCadaSelecionado(selecao, [this](int id) { cancelarMDFe(id); });
}

void OperacoesMDFe::cancelarMDFe(int id)
{
    // The manifest is read afresh, so a situation changed since the grid was loaded is noticed
    // before anything is asked of the authority.
    auto mdfe = CriaQuery(sql::Q_CancelamentoMDFe, {{"ID_MDFE", id}});
    if (!Autorizado(mdfe, "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"))
        return;
    // Marked before transacao is opened, so this step is not part of what that transaction covers.
    // From here until the cancellation is recorded, the manifest counts as being in processing.
    setarSituacaoMDFeProcessamento(id);
    ultimoRetornoCancelamento.clear();
    console.exibirLog("Configurando Cancelamento...");
    Transaction transacao;
    console.exibirLog("Carregando dados Cancelamento...");
    console.exibirLog("Recebendo Retorno...");
    // The justification goes in one line: the authority's justification admits no line break. The server's fields
    // are each URL-encoded, so that an "&", "=", "+" or "%" of the user's text, or the "+" of a time zone, cannot
    // change the fields that the server reads.
    const QString justificativa = TextoEmUmaLinha(DadosCancelamentoNFe.justificativa);
    if (nativo) {
        TRetornoManager evento;
        lerRetornoEvento(nativo->kitMDFe.CancelarMDFe(mdfe["CHAVE_ACESSO"].AsString(), mdfe["PROTOCOLO"].AsString(),
                                                      justificativa, mdfe["DATA_HORA_EVENTO"].AsString(), "1",
                                                      mdfe["FUSO"].AsString()),
                         evento);
        // The event's registration is this manifest's only under its key, with a protocol and a time between its
        // issue and now.
        if (const QString recusa =
                RecusaDoRetorno({.chave = mdfe["CHAVE_ACESSO"].AsString(),
                                 .emissao = mdfe["DATA_EMISSAO"].AsDateTime(),
                                 .prova = "cancelamento"},
                                evento.chaveAcesso, evento.protocoloCancelamento, evento.dataCancelamento);
            evento.situacao == "135" && !recusa.isEmpty())
            Raise(recusa);
        // An event with any code but "135" arrives here without the proof test above, and
        // registrarCancelamento then raises the authority's own description. The user thus reads
        // the reason for the refusal and not a complaint about a protocol.
        registrarCancelamento(evento.protocoloCancelamento, evento.situacao, evento.descricaoSituacao, id,
                              evento.dataCancelamento);
    } else {
        const QString retorno = console.servidor.Post(MDFeNoServidor.Caminho("cancela"),
                                                      {{"ChaveNota", mdfe["CHAVE_ACESSO"].AsString()},
                                                       {"Justificativa", justificativa},
                                                       {"DHEvento", mdfe["DATA_HORA_EVENTO"].AsString()}});
        console.servidor.validaException(retorno);
        validaRetornoCancelamentoMDFe(retorno, id);
    }
    // Reached after the cancellation has been accepted and recorded; any refusal has raised an
    // exception before this point.
    transacao.Commit();
}

QString OperacoesMDFe::validaRetornoCancelamentoMDFe(const QString& retorno, int id)
{
    // The first field is the protocol, the second the code, and the rest is joined again because
    // the message may contain the delimiter. With ",", the line "935,135,Registrado, vinculado"
    // gives code "135" and the whole message. A line that is too short yields an empty code and is
    // refused. No time is read from the line, so the date is passed empty.
    const QStringList campos = console.servidor.Campos(retorno);
    return registrarCancelamento(campos.value(0), campos.value(1), campos.mid(2).join(console.servidor.Delimitador()),
                                 id, {});
}

QString OperacoesMDFe::registrarCancelamento(const QString& protocolo, const QString& codigo, const QString& mensagem,
                                             int id, const QString& data)
{
    // Kept before the code is tested, so that the last message is available after a refusal too.
    ultimoRetornoCancelamento = mensagem;
    if (codigo != "135")
        Raise(mensagem);
    // The server's line names the manifest by the request alone; what it proves stands in its protocol.
    if (const QString recusa = RecusaDoProtocolo({.prova = "cancelamento"}, protocolo); !recusa.isEmpty())
        Raise(recusa);
    // The justification is stored as the user typed it, while the one sent to the authority was
    // first brought to a single line.
    ExecSQL(sql::CanceladoNoServidor, {{"PROTOCOLO", protocolo},
                                       {"JUSTIFICATIVA", DadosCancelamentoNFe.justificativa},
                                       {"USUARIO", UsuarioBanco().trimmed()},
                                       {"DATA", data},
                                       {"ID", id}});
    console.exibirLog({}, Color::Green);
    console.exibirLog(mensagem, Color::Green);
    return codigo;
}

void OperacoesMDFe::encerrarFacade()
{
    // The question is put just when the manifests' tab is active, since the right-hand test does
    // not run otherwise.
    if (!console.abaMDFeAtiva() || !Confirm("Deseja realmente Encerrar esta(s) MDFe(s)?"))
        return;
    console.RichProgresso.Clear();
    console.habilitarBotoes(false, false);
    const auto fim = qScopeGuard([this] { console.habilitarBotoes(true, false); });
    gerenciaEncerramentoMDFe(console.selecionarMDFe());
}

void OperacoesMDFe::gerenciaEncerramentoMDFe(TQuery& selecao)
{
    if (!nativo)
        atualizarStatusMDFe();
    paraCadaSelecionado(selecao, [this](int id) { encerrarMDFe(id); });
}

// Asks for the closing and then consults the manifest; the consult, and not the reply to the
// request, decides what is stored.
void OperacoesMDFe::encerrarMDFe(int id)
{
    auto mdfe = CriaQuery(sql::Q_EncerramentoMDFe, {{"ID_MDFE", id}});
    if (!Autorizado(mdfe, "Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"))
        return;
    const QString chave = mdfe["CHAVE_ACESSO"].AsString();
    try {
        console.exibirLog("Configurando Encerramento...");
        Transaction transacao;
        console.exibirLog("Carregando dados Encerramento...");
        console.exibirLog("Recebendo Retorno...");
        // The manifest closes in its issuer's state and municipality, on its planned closing date or today.
        if (nativo) {
            const QString retorno = nativo->kitMDFe.EncerrarMDFe(
                chave, mdfe["NUMERO_PROTOCOLO"].AsString(), mdfe["DATA_HORA_EVENTO"].AsString(), "1",
                mdfe["DATA_ENCERRAMENTO_MDFE"].AsString(), mdfe["EMITENTE_UF_CODIGO_IBGE"].AsString(),
                mdfe["EMITENTE_MUNICIPIO_CODIGO"].AsString(), mdfe["FUSO_HORARIO"].AsString(), "");
            console.servidor.validaException(retorno);
            // A closing that the authority refuses is said; the consult below still applies what it holds. A
            // registration (the event's protocol and time, read as any event's) is this manifest's only under its
            // key, with a protocol and a time between its issue and now; any other changes nothing.
            TRetornoManager evento;
            lerRetornoEvento(retorno, evento);
            if (evento.situacao != "135")
                console.exibirLog(evento.situacao + "  " + evento.descricaoSituacao, Color::Red);
            else if (const QString recusa = RecusaDoRetorno(
                         {.chave = chave, .emissao = mdfe["DATA_EMISSAO"].AsDateTime(), .prova = "encerramento"},
                         evento.chaveAcesso, evento.protocoloCancelamento, evento.dataCancelamento);
                     !recusa.isEmpty())
                Raise(recusa);
        } else {
            const QString retorno =
                console.servidor.Post(MDFeNoServidor.Caminho("encerra"),
                                      {{"ChaveNota", chave},
                                       {"DHEvento", mdfe["DATA_HORA_EVENTO"].AsString()},
                                       {"NumProtocolo", mdfe["NUMERO_PROTOCOLO"].AsString()},
                                       {"SequenciaEvento", "1"},
                                       {"DataEncerramento", mdfe["DATA_ENCERRAMENTO_MDFE"].AsString()},
                                       {"CodUfEncerramento", mdfe["EMITENTE_UF_CODIGO_IBGE"].AsString()},
                                       {"CodMunicipioEncerramento", mdfe["EMITENTE_MUNICIPIO_CODIGO"].AsString()}});
            console.servidor.validaException(retorno);
            console.exibirLog(retorno, Color::Red);
        }
        console.exibirLog("Processando retorno...");
        // The transaction ends before the new consult, so the wait for that answer is not spent
        // inside it, and what aplicarRetornoMDFe writes is outside it.
        transacao.Commit();
        // The consult's closing is judged as every reply of the manifest is.
        TRetornoManager resultado = consultarMDFe(chave, id);
        // Any other letter is displayed but not applied, so a closing that did not take effect
        // leaves the stored situation as it was.
        if (resultado.situacao == "E")
            aplicarRetornoMDFe(resultado, false);
        exibirRetornoMDFe(resultado);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The box points to the progress field; the text itself gets there through the exception
        // thrown below, which paraCadaSelecionado logs in red. That exception also keeps the
        // remaining manifests from being closed.
        ShowError(
            "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
            "\"Progresso\" !");
        throw Exception(Texto(erro));
    }
}

void OperacoesMDFe::verificaSelecaoReenviarEmailMDFe(TQuery& selecao)
{
    // The engine mails authorised manifests only; the server also cancelled ones.
    VerificaSelecao(selecao, nativo ? QStringList{"A"} : QStringList{"A", "C"}, "Para a(s) mdfe(s) ",
                    nativo ? " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                             "MDFes Autorizadas! "
                           : " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                             "MDFes Autorizadas ou Canceladas! ");
}

void OperacoesMDFe::reenviarEmailMDFeFacade()
{
    TQuery& selecao = console.selecionarMDFe();
    verificaSelecaoReenviarEmailMDFe(selecao);
    reenviarEmailsSelecao(console, "Deseja reenviar o email da MDFe?",
                          [&] { gerenciaReenvioEmailsMDFe(selecao, false); });
}

// Mails each manifest of the selection by the route in use. On the engine route, aposAutorizacao
// limits the mailing to those now "A" and keeps it out of the log; a mailing asked for by the user
// is logged. The server route ignores the flag.
void OperacoesMDFe::gerenciaReenvioEmailsMDFe(TQuery& selecao, bool aposAutorizacao)
{
    for (TDataSet& mdfe : selecao) {
        if (!nativo)
            enviarEmailMDFe(mdfe["CHAVE_ACESSO"].AsString(), mdfe["ID_MDFE"].AsInteger(),
                            mdfe["NUMERO_MDFE"].AsString());
        else if (!aposAutorizacao || mdfe["SITUACAO_MDFE"].AsString() == "A")
            enviarEmailMDFeLocal(mdfe, !aposAutorizacao);
    }
}

QString OperacoesMDFe::damdfeLocal(const QString& chave, const QString& xml)
{
    // fileName() drops any folder part, so the file lands directly in the temporary folder: a key
    // "a/35" would give "35.pdf".
    const QString pdf = TF_eDoc::GetNomeDiretorioTemp() + QFileInfo(chave + ".pdf").fileName();
    // The result is a file on disk, and callers get its path. This needs the engine, so it may be
    // called on that route alone.
    nativo->kitMDFe.ExportarMDFe(xml, {}, 1, pdf);
    return pdf;
}

void OperacoesMDFe::enviarEmailMDFeLocal(TDataSet& mdfe, bool logar)
{
    const QString chave = mdfe["CHAVE_ACESSO"].AsString();
    const QString xml = mdfe["ARQUIVO_MDFE"].AsString();
    const QString arquivoXml = TF_eDoc::GetNomeDiretorioTemp() + QFileInfo(chave + ".xml").fileName();
    // Both attachments are made once, ahead of the loop over the addresses, and used for every
    // recipient. They are made outside emailsDoDocumento, so an error here goes straight to the
    // caller.
    WriteTextFile(arquivoXml, xml, Encoding::Utf8);
    const QString pdf = damdfeLocal(chave, xml);
    mdfe::TKitMDFe& kit = nativo->kitMDFe;
    emailsDoDocumento(
        console,
        [&] {
            for (TDataSet& endereco : CriaQuery(sql::Q_MDFeEmail, {{"ID_MDFE", mdfe["ID_MDFE"]}})) {
                const QString destinatario = endereco["EMAIL"].AsString();
                if (logar)
                    console.exibirLog("Enviando email...");
                // The settings are applied again for each address, because they are taken from
                // that address's own row.
                ConfigurarEmailMotor(kit.EmailSettings, endereco, "Envio de Manifesto Eletrônico de Documentos Fiscais",
                                     "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
                kit.EnviaEmailXMLMDFe(arquivoXml, pdf, destinatario);
                if (logar) {
                    console.exibirLog("Recuperando retorno...");
                    console.exibirLog("! MDFe: " + mdfe["NUMERO_MDFE"].AsString() + " ! Destinatário :" + destinatario,
                                      Color::Green);
                }
            }
        },
        logar);
}

void OperacoesMDFe::enviarEmailMDFe(const QString& chave, int id, const QString& numero)
{
    // The server is given the key and a wish for the PDF, not files; one request goes out for each
    // address found. A manifest without addresses causes no request.
    emailsDoDocumento(console, [&] {
        for (TDataSet& endereco : CriaQuery(sql::Q_MDFeEmail, {{"ID_MDFE", id}})) {
            const QString destinatario = endereco["EMAIL"].AsString();
            const QString retorno = emailNoServidor(
                console, MDFeNoServidor,
                {{"EmailDestinatario", destinatario},
                 {"ChaveNota", chave},
                 {"Assunto", "Envio de Manifesto Eletrônico de Documentos Fiscais"},
                 {"Texto", "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"},
                 {"AnexaPDF", "1"}});
            console.exibirLog(retorno + "! MDFe: " + numero + " ! Destinatário :" + destinatario, Color::Green);
        }
    });
}

void OperacoesMDFe::verificaSelecaoExportaXMLMDFe(TQuery& selecao)
{
    VerificaSelecao(selecao, {"A", "C"}, "O(s) MDFe(s) ",
                    " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados "
                    "ou Cancelados! ");
}

void OperacoesMDFe::exportarXmlMDFeFacade()
{
    TQuery& selecao = console.selecionarMDFe();
    verificaSelecaoExportaXMLMDFe(selecao);
    exportarXmlSelecao(console, selecao, [this](TDataSet& mdfe, const QString& pasta) {
        exportarXMLMDFe(mdfe["CHAVE_ACESSO"].AsString(), pasta, mdfe["ARQUIVO_MDFE"].AsString());
    });
}

void OperacoesMDFe::exportarXMLMDFe(const QString& chave, const QString& pasta, const QString& guardado)
{
    // The local console has the manifest's XML stored; the server keeps its own.
    exportarXmlDocumento(console, chave, pasta, [&] {
        return nativo ? guardado : console.servidor.Get(MDFeNoServidor.Caminho("xml?ChaveNota=") + chave);
    });
}

void OperacoesMDFe::imprimirMDFe()
{
    console.habilitarBotoes(false, false);
    // Brings the buttons back on every way out, including the refusal of an empty selection.
    const auto fim = qScopeGuard([this] { console.habilitarBotoes(true, false); });
    TQuery& selecao = console.selecionarMDFe();
    if (selecao.IsEmpty())
        Refuse("Nenhum Documento Selecionado para ser Impresso!");
    QStringList naoImpressos;
    bool impresso = false;
    // The engine's DAMDFE goes to this machine's printer, or is only shown where it has none.
    const PrintTally folhas;
    for (TDataSet& mdfe : selecao) {
        if (!Imprimivel(mdfe)) {
            naoImpressos << mdfe["NUMERO_MDFE"].AsString();
            continue;
        }
        if (nativo) {
            // impresso is not set here, because the engine may show the document instead of
            // printing it; folhas tells the two apart for the closing message.
            nativo->kitMDFe.ImprimirMDFe(mdfe["ARQUIVO_MDFE"].AsString(), {}, {});
            continue;
        }
        // The printer's name is URL-encoded, as it may hold spaces or characters that would
        // otherwise split the query. A reply that validaException rejects ends the run, so the
        // manifests after it are not printed.
        console.servidor.validaException(console.servidor.Get(
            MDFeNoServidor.Caminho("imprime?ChaveNota=") + mdfe["CHAVE_ACESSO"].AsString() + "&Impressora=" +
            CodificaURL(console.ImpressoraEdocSelecionada()) + "&ModoImpressao=Impressora&quantidade=1&Url=0"));
        impresso = true;
    }
    // Something counts as printed if the server accepted a request or if the tally of the engine's
    // sheets is above zero. Sheets that were merely shown are reported separately.
    MensagemImpressao(naoImpressos, impresso || folhas.Printed() > 0, folhas.Shown() > 0);
}

// Collects one PDF for each printable manifest, joins them and opens the result. The engine writes
// its PDFs itself; the server gives an address from which the file is downloaded.
void OperacoesMDFe::previewMDFe()
{
    console.habilitarBotoes(false, false);
    const auto fim = qScopeGuard([this] { console.habilitarBotoes(true, false); });
    TQuery& selecao = console.selecionarMDFe();
    if (selecao.IsEmpty())
        Refuse("Nenhum Documento Selecionado para ser Impresso!");
    QStringList pulados, pdfs;
    for (TDataSet& mdfe : selecao) {
        if (!Imprimivel(mdfe)) {
            pulados << mdfe["NUMERO_MDFE"].AsString();
            continue;
        }
        const QString chave = mdfe["CHAVE_ACESSO"].AsString();
        if (nativo) {
            pdfs << damdfeLocal(chave, mdfe["ARQUIVO_MDFE"].AsString());
            continue;
        }
        // With Url=1 the reply should be an address, but it can also be an error text. The
        // download is tried first, and the reply is checked on both outcomes.
        const QString endereco = console.servidor.Get(MDFeNoServidor.Caminho("imprime?ChaveNota=") + chave + "&Url=1");
        const QString arquivo = TF_eDoc::GetNomeDiretorioTemp() + QFileInfo(chave + ".pdf").fileName();
        try {
            HttpClient().Download(endereco.trimmed(), arquivo);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // An error reply says the server's reason; a download that fails says its own, and that DAMDFE is left
            // out.
            console.servidor.validaException(endereco);
            console.exibirLog("Não foi possível realizar o download do documento eletrônico: " + Texto(erro),
                              Color::Red);
            continue;
        }
        console.servidor.validaException(endereco);
        pdfs << arquivo;
    }
    // With manifests 12 and 15 skipped, the text names "12, 15". It is prepared in any case and
    // shown just when pulados holds something.
    const QString aviso = "Os Documentos " + pulados.join(", ") +
                          " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    if (pdfs.isEmpty()) {
        // Without any skipped the log has told why nothing opens.
        if (!pulados.isEmpty())
            Warn(aviso);
        return;
    }
    // The skipped ones are named, and the warning tells the user that the others went out: what was fetched opens,
    // as it does on the other tabs, rather than leaving the preview with nothing to show.
    if (!pulados.isEmpty())
        Warn(aviso + "\r" + "OS outros Documentos Selecionados foram impressos!");
    // The PDFs are merged into a single file, so the user gets one window for the whole selection.
    AbreArquivo(JuntaArquivosPDF(pdfs, NomeArquivoJunto("MDFe")));
}
