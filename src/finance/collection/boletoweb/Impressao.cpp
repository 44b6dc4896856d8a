/*
 * Obtains the PDFs of registered boletos from the web service, either one for each title to be
 * stored in the database or a single one for all titles to be saved and printed. Both paths first
 * query the ids, then post a print request, take the protocol from its reply, pause, and download
 * the bytes under that protocol. GeraPDFBoletos writes a history entry for each title it
 * processes, and ImprimeBoletos leaves a file behind. The client and the service addresses are set
 * up from the titles' data set before the first request.
 */
#include "finance/collection/boletoweb/Impressao.h"

#include "finance/collection/boletoweb/BoletoWeb.sql.h"
#include "finance/collection/boletoweb/Campos.h"
#include "finance/collection/boletoweb/Servicos.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

#include <QThread>

using sql = BoletoWeb_sql;

namespace {

/// The service needs a moment between the request of a PDF and its download.
void AguardaProcessamento()
{
    QThread::msleep(100);
}

// Several ids share one query, joined by commas: 10 and 11 give ?IdIntegracao=10,11.
QString Consulta(const TServicosBoletoWeb& servicos, const QStringList& ids)
{
    return servicos.ConsultaBoleto() + "?IdIntegracao=" + ids.join(',');
}

// Two requests make one download: the POST answers with a protocol, and the GET appends that
// protocol to the address. The result is taken from bytes, not texto, because a PDF is binary.
QByteArray BaixaPDF(const HttpClient& http, const TServicosBoletoWeb& servicos, const QString& pedido)
{
    const QString protocolo =
        ProtocoloDaResposta(EnviaBoletoWeb(http, "POST", servicos.SolicitandoPDF(), pedido).texto);
    AguardaProcessamento();
    return EnviaBoletoWeb(http, "GET", servicos.ProtocoloPDF() + protocolo).bytes;
}

// An empty result marks an unknown system, which GravaBoletoTitulo uses to decide whether the
// justification is kept.
QString OrigemDoSistema(const QString& sistema)
{
    if (sistema == "FINANCEIRO")
        return "M";
    return sistema == "GESTAO_VENDAS" ? "A" : QString();
}

} // namespace

// The members of the list are read from the current row alone, even when ids covers many titles,
// so the caller's position in the data set matters.
QString MontaJSONImpressao(const TDataSet& titulos, const TListaCampos& lista, const QStringList& ids)
{
    Json pedido = Json::Object();
    AdicionaCampos(pedido, lista, titulos, Carga::Impressao);
    Json boletos = Json::Array();
    for (const QString& id : ids)
        boletos.Add(id);
    pedido.Set("Boletos", boletos);
    return pedido.Text();
}

// True when the query finds no row for the title.
bool TituloSemBoleto(double titulo)
{
    return !Existe(sql::TituloSemBoleto, {{"TITULO", titulo}});
}

// ORIGEM is derived from sistema and not from boleto.origem, which tells where the request came
// from. Likewise the justification stored is the parameter, and it is blanked when sistema is
// unknown.
void GravaBoletoTitulo(const TDadosBoleto& boleto, const QString& sistema, const QString& justificativa)
{
    const bool conhecido = !OrigemDoSistema(sistema).isEmpty();
    // The stored document is the PDF followed by a line break, byte for byte.
    ExecSQL(sql::GravaBoletoTitulo, {{"ID", ProximoSequencial("TALVO_FIN.SQ_TITULO_RECEBER_BOLETO")},
                                     {"TITULO", boleto.sequencialTitulo},
                                     {"NOME_ARQUIVO", boleto.nomeArquivo},
                                     {"BOLETO", boleto.arquivoBoleto + "\r\n"},
                                     {"ORIGEM", OrigemDoSistema(sistema)},
                                     {"VALOR", boleto.valorBoleto},
                                     {"JUSTIFICATIVA", conhecido ? justificativa : QString()}});
}

// Builds its own client and addresses, so it can be called outside a run. The service takes an
// array, even for one id.
void DescartaBoleto(const TDataSet& titulos, const QString& id)
{
    TServicosBoletoWeb servicos;
    DefineAmbiente(titulos, servicos);
    EnviaBoletoWeb(CriaHTTPBoletoWeb(titulos), "POST", servicos.DescartaServicoBoleto(),
                   Json::Array({Json(id)}).Text());
}

void GeraPDFBoletos(TDataSet& titulos, const QString& sistema, const QString& origem, const QString& justificativa)
{
    const HttpClient http = CriaHTTPBoletoWeb(titulos);
    TServicosBoletoWeb servicos;
    DefineAmbiente(titulos, servicos);
    // The walk moves the caller's data set and leaves it at the end when no exception cuts it
    // short.
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        if (titulos["ID_INTEGRACAO_BOLETOWEB"].IsNull())
            continue;
        const QString id = titulos["ID_INTEGRACAO_BOLETOWEB"].AsString();
        const double titulo = titulos["SEQUENCIAL_TITULO_RECEBER"].AsFloat();
        const QString consulta = Consulta(servicos, {id});
        // Declared outside the try so that the handler can log the last reply received. The
        // outcome starts as a success and is changed just by a failure to store the PDF.
        QString retorno, resultado = "Sucesso", mensagem;
        try {
            retorno = EnviaBoletoWeb(http, "GET", consulta).texto;
            if (LeResposta(retorno).Require("_dados").Text() != "[]") {
                retorno = EnviaBoletoWeb(http, "POST", servicos.SolicitandoPDF(),
                                         MontaJSONImpressao(titulos, ListaCamposImpressao, {id}))
                              .texto;
                // A boleto in failure is discarded at the service before the user is warned. Abort
                // then leaves through the handler below, so the titles after this one are not
                // visited.
                if (retorno.contains("FALHA")) {
                    DescartaBoleto(titulos, id);
                    MessageDlg("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.",
                               Msg::Warning);
                    Abort();
                }
                // This text goes to the history only; the protocol is still read and the download
                // still tried after the usual pause.
                if (retorno.contains("PROCESSANDO"))
                    mensagem = "Impressão em processamento";
                const QString protocolo = ProtocoloDaResposta(retorno);
                AguardaProcessamento();
                const TDadosBoleto boleto{titulo,
                                          titulos["VALOR"].AsFloat(),
                                          "pb_" + FormatDateTime("dd-mm-yyyy", Now()) + "_" + id + ".pdf",
                                          origem,
                                          justificativa,
                                          EnviaBoletoWeb(http, "GET", servicos.ProtocoloPDF() + protocolo).bytes};
                // The query for an earlier PDF runs just for E-DOC, because the first comparison
                // already settles TITULOS_RECEBER. With another origin the PDF is downloaded but
                // not stored.
                if (origem == "TITULOS_RECEBER" || (origem == "E-DOC" && TituloSemBoleto(titulo))) {
                    try {
                        GravaBoletoTitulo(boleto, sistema, justificativa);
                    } catch (const EDatabaseError& erro) {
                        // The run goes on, but the history must not call this title a success.
                        ShowMessage(erro.Message());
                        resultado = "Erro";
                        mensagem = erro.Message();
                    }
                }
            }
        } catch (const std::exception& erro) {
            // An abort is logged without a message, since the user has already been told, and any
            // other exception with its text. Rethrowing ends the whole run, unlike the database
            // error caught above.
            GravaLogBoleto(consulta, retorno, titulo, "Erro", dynamic_cast<const EAbort*>(&erro) ? "" : erro.what());
            throw;
        }
        GravaLogBoleto(consulta, retorno, titulo, resultado, mensagem);
    }
}

// The file name is fixed, so each run replaces the PDF of the previous one in the same folder.
QString ImprimeBoletos(TDataSet& titulos, const QString& modo, TLog* log, const QString& pasta)
{
    // A folder typed without its final separator still takes the file inside it.
    const QString arquivo = JoinPath(pasta.isEmpty() ? TempFolder() : pasta, "BRANTOVABoletoWeb.pdf");
    // Reopening fetches the rows afresh, and it comes before the service is set up because both
    // set-up calls are given this data set.
    titulos.Close();
    titulos.Open();
    TServicosBoletoWeb servicos;
    DefineAmbiente(titulos, servicos);
    const HttpClient http = CriaHTTPBoletoWeb(titulos);

    QStringList registrados;
    // Titles without an id are left out, and quotes within an id are removed so that it stands
    // bare in the query address.
    for (TDataSet& titulo : titulos)
        if (!titulo["ID_INTEGRACAO_BOLETOWEB"].IsNull())
            registrados << titulo["ID_INTEGRACAO_BOLETOWEB"].AsString().remove('"');

    QByteArray pdf;
    try {
        const Json boletos = LeResposta(EnviaBoletoWeb(http, "GET", Consulta(servicos, registrados)).texto)["_dados"];
        if (log && boletos.Text() == "[]")
            AdicionaMensagemLog(*log, "Não foi possível solicitar os Boletos", CorErro);
        QStringList ids;
        // The PDF is requested for the ids the service returned, not for those sent, so a title
        // the service does not know drops out here.
        for (const Json& boleto : boletos.Items())
            ids << boleto.RequirePrintable("idintegracao");
        pdf = BaixaPDF(http, servicos, MontaJSONImpressao(titulos, ListaCamposImpressao, ids));
    } catch (const EHttpError&) {
        // Every failed status is told, a server's as well as a refused request's: ending quietly on a 5xx would leave
        // the user with neither the boletos nor a word that they did not come.
        MessageDlg("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ", Msg::Warning);
        Abort();
    }
    // The old file goes only after the download has succeeded; a failed request leaves it in
    // place.
    DeleteFile(arquivo);
    WriteFile(arquivo, pdf);
    if (modo == "Print")
        ImprimeArquivo(arquivo);
    else if (modo == "Open")
        AbreArquivo(arquivo);
    return arquivo;
}
