/*
 * Passes load lists to the trip-monitoring and traceability services and writes each outcome to
 * the console's log. The functions read their load lists from a query, skip those whose flags or
 * status do not fit, and make one call per list, so a failure does not hold back the next. The XML
 * and traceability calls go through a replaceable `ServicosRomaneio`, whose default forwards to
 * the logistics functions; the other trip integration drives a form that is never shown. The
 * commitment term at the end works on the rows ticked in the grid instead.
 */
#include "fiscal/edoc/IntegracoesRomaneio.h"

#include "fiscal/edoc/IntegracoesRomaneio.sql.h"
#include "fiscal/edoc/U_eDoc.h"
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"
#include "logistics/monitoramento/ViagemMonitoramento.h"
#include "logistics/safetrace/U_IntegracaoSafeTrace.h"
#include "platform/ui/Application.h"
#include "prints/documentos/U_ImprimeDocumento.h"

using sql = IntegracoesRomaneio_sql;

namespace {

/// The load list's monitored trip goes to the route service's SOAP service.
class ServicosInstalados : public ServicosRomaneio {
public:
    // The leading `::` picks the free function; without it the name would find this member.
    Viagem EnviaViagemMonitoramento(double empresa, const QString& romaneio, bool grava) override
    {
        const EnvioMonitoramento envio = ::EnviaViagemMonitoramento(empresa, StrToFloat(romaneio), grava);
        // The values are assigned by position, and the protocol lands in `resultado`. A trip
        // therefore counts as sent when its protocol is above 0: 4821 is a success, 0 an error.
        return {envio.xmlEnvio, envio.xmlRetorno, envio.protocolo, envio.mensagem};
    }
    Cancelamento CancelaViagemMonitoramento(int protocolo, const QString& romaneio, const QString& texto, bool grava,
                                            double empresa) override
    {
        // Company and flag change places between the two signatures. A bool and a double convert
        // into each other silently, so the compiler would not report a swap.
        const CancelamentoMonitoramento cancelamento =
            ::CancelaViagemMonitoramento(protocolo, romaneio, texto, empresa, grava);
        // By position again: the returned XML becomes `texto`.
        return {cancelamento.mensagem, cancelamento.resultado, cancelamento.xmlRetorno};
    }
    void EnviaRomaneioSafeTrace(QString& texto, bool grava, const QString& romaneio, double empresa) override
    {
        ::EnviaRomaneioSafeTrace(texto, grava, empresa, StrToFloat(romaneio));
    }
};

// Built on first use and kept until the program ends, so the pointer to it stays valid.
ServicosRomaneio& Padrao()
{
    static ServicosInstalados padrao;
    return padrao;
}

// Returns a reference to the pointer itself, which lets the installer assign through it.
ServicosRomaneio*& Instalados()
{
    static ServicosRomaneio* servicos = &Padrao();
    return servicos;
}

// Read from the active data set at the moment of each call; 0 when none is active.
double Empresa(TF_eDoc& console)
{
    TQuery* ativo = console.dataSetAtivo();
    return ativo ? (*ativo)["CODIGO_EMPRESA"].AsFloat() : 0;
}

QString Texto(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

} // namespace

ServicosRomaneio& servicosRomaneio()
{
    return *Instalados();
}

// Only the pointer is kept and nothing here deletes it, so the installed object must outlive its
// use or be replaced first.
void instalarServicosRomaneio(ServicosRomaneio* servicos)
{
    Instalados() = servicos ? servicos : &Padrao();
}

void EscreveLogMonitoramento(TLog& log, const QString& texto, Color cor)
{
    log.Add(texto, cor, cor != Color::Black);
    // The line shows at once, during the calls that follow it.
    if (log.CanFocus())
        log.SetFocus();
    // Pending events are handled here, so other handlers of the console can run between two log
    // lines, in the middle of a send.
    Application::ProcessMessages();
}

void EscreveLogSafeTrace(TLog& log, const QString& texto, Color cor)
{
    EscreveLogMonitoramento(log, texto, cor);
}

void enviarXMLViagemRomaneios(TF_eDoc& console)
{
    auto romaneios = CriaQuery(sql::Q_RomaneioEnvioXMLMonitoramento);
    for (TDataSet& romaneio : romaneios) {
        // The three conditions must hold together: a monitored list with no pending note and
        // status "P" is sent, while the same list with one pending note or status "A" is passed
        // over without a log line.
        if (romaneio["UTILIZA_SISTEMA_MONITORAMENTO"].AsInteger() != 1 ||
            romaneio["POSSUI_NOTA_PENDENTES"].AsInteger() > 0 || romaneio["STATUS_MONITORAMENTO"].AsString() != "P")
            continue;
        const QString numero = romaneio["SEQUENCIAL_ROMANEIO"].AsString();
        try {
            EscreveLogMonitoramento(console.RichProgresso, " ", Color::Black);
            EscreveLogMonitoramento(console.RichProgresso, "Iniciando o envio do XML da Viagem... Romaneio: " + numero,
                                    Color::Black);
            const ServicosRomaneio::Viagem viagem =
                servicosRomaneio().EnviaViagemMonitoramento(Empresa(console), numero, true);
            // The service can fail in two ways: a result of 0 or less brings its message here,
            // while an exception goes to the handler below. Both are logged, and the loop goes on.
            if (viagem.resultado <= 0) {
                EscreveLogMonitoramento(console.RichProgresso, "Erro: " + viagem.mensagem, Color::Red);
            } else {
                EscreveLogMonitoramento(console.RichProgresso, "Envio do XML Concluído!", Color::Green);
                EscreveLogMonitoramento(console.RichProgresso, viagem.mensagem, Color::Green);
            }
        } catch (const EAbort&) {
            // An abort ends the whole loop, not just this load list.
            throw;
        } catch (const std::exception& erro) {
            EscreveLogMonitoramento(console.RichProgresso,
                                    "Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + numero +
                                        ". Erro: " + Texto(erro),
                                    Color::Red);
        }
    }
}

void cancelarViagemRomaneios(TF_eDoc& console)
{
    // The same query as for the send; the status separates the two, "P" there and "A" or "M" here,
    // so no load list qualifies for both.
    auto romaneios = CriaQuery(sql::Q_RomaneioEnvioXMLMonitoramento);
    for (TDataSet& romaneio : romaneios) {
        const QString status = romaneio["STATUS_MONITORAMENTO"].AsString();
        // A single approved note keeps the trip alive: a list with status "A", nothing pending and
        // 0 approved is cancelled, with 1 approved it is skipped.
        if (romaneio["UTILIZA_SISTEMA_MONITORAMENTO"].AsInteger() != 1 ||
            romaneio["POSSUI_NOTA_PENDENTES"].AsInteger() > 0 || (status != "A" && status != "M") ||
            romaneio["POSSUI_NOTA_APROVADAS"].AsInteger() > 0)
            continue;
        const QString numero = romaneio["SEQUENCIAL_ROMANEIO"].AsString();
        try {
            console.exibirLog({});
            console.exibirLog("Iniciando o cancelamento da Integração da Viagem...");
            // The protocol stored on the row identifies the trip to cancel; the text argument is
            // left empty.
            const ServicosRomaneio::Cancelamento cancelamento = servicosRomaneio().CancelaViagemMonitoramento(
                romaneio["PROTOCOLO_ENVIO_MONI"].AsInteger(), numero, {}, true, Empresa(console));
            if (cancelamento.resultado <= 0) {
                console.exibirLog("Erro: " + cancelamento.mensagem, Color::Red);
            } else {
                console.exibirLog("Integração Viagem Cancelada! " + cancelamento.mensagem, Color::Green);
                console.exibirLog(cancelamento.mensagem, Color::Green);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + numero +
                                  ". Erro: " + Texto(erro),
                              Color::Red);
        }
    }
}

void enviarRomaneiosSafeTrace(TF_eDoc& console)
{
    // There is no test of flags or status in the loop, so the query alone decides which lists are
    // sent.
    auto romaneios = CriaQuery(sql::Q_RomaneioXMLSafeTrace);
    for (TDataSet& romaneio : romaneios) {
        const QString numero = romaneio["SEQUENCIAL_ROMANEIO"].AsString();
        try {
            EscreveLogSafeTrace(console.RichProgresso, " ", Color::Black);
            EscreveLogSafeTrace(console.RichProgresso, "Iniciando o envio do XML da Safe Trace... Romaneio: " + numero,
                                Color::Black);
            QString texto;
            // The call returns no result, so the absence of an exception counts as success;
            // `texto` is not read afterwards.
            servicosRomaneio().EnviaRomaneioSafeTrace(texto, true, numero, Empresa(console));
            EscreveLogSafeTrace(console.RichProgresso, "Envio do XML Concluído!", Color::Green);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // The send goes on with the next load list, and the user sees which one the service did not take.
            EscreveLogSafeTrace(console.RichProgresso,
                                "Falha ao enviar o XML da Safe Trace do Romaneio: " + numero + ". Erro: " + Texto(erro),
                                Color::Red);
        }
    }
}

bool utilizaMonitoramentoIntegracao(int codigoEmpresa)
{
    return SelectValue(sql::Q_ValidaMonitoramentoIntegracao, {{"CODIGO_EMPRESA", codigoEmpresa}}).AsInteger() > 0;
}

void enviarMonitoramentoViagem(TF_eDoc& console)
{
    auto romaneios = CriaQuery(sql::Q_RomaneioEnvioMonitoramentoViagem);
    // The heading depends on the query alone, and appears even when the loop then skips each row.
    if (!romaneios.IsEmpty())
        console.exibirLog("Iniciando Integração");
    for (TDataSet& romaneio : romaneios) {
        const QString status = romaneio["STATUS_MONITORAMENTO"].AsString();
        // Unlike the XML send, this one takes status "0" as well as "P", and looks at a different
        // flag.
        if (romaneio["UTILIZA_MONITORAMENTO_VIAGEM"].AsInteger() != 1 ||
            romaneio["POSSUI_NOTA_PENDENTES"].AsInteger() > 0 || (status != "P" && status != "0"))
            continue;
        const QString numero = romaneio["SEQUENCIAL_ROMANEIO"].AsString();
        try {
            console.exibirLog({});
            // Each load list gets its own form, released at the end of the iteration, so no state
            // passes to the next one.
            ScopedForm<TF_IntegracaoMonitoramentoViagens> integracao(F_IntegracaoMonitoramentoViagens.Create(console));
            integracao->vCodigoEmpresa = static_cast<qint64>(Empresa(console));
            integracao->vSequencialRomaneio = romaneio["SEQUENCIAL_ROMANEIO"].AsFloat();
            // No window opens, so the show and click handlers are called by hand, in the order a
            // user would trigger them. Company and load list are set beforehand so that both
            // handlers find them.
            integracao->FormShow();
            integracao->btn_EnviaClick();
            const QString retorno = integracao->memoRetorno.Lines().join("\r\n");
            // The click returns nothing: this flag tells success from failure, and the memo holds
            // the text for either case.
            if (integracao->vViagemFaturada) {
                console.exibirLog("Envio da Integração Concluída!", Color::Green);
                console.exibirLog(retorno, Color::Green);
            } else {
                console.exibirLog("Erro: " + retorno, Color::Red);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " + numero +
                                  ". Erro: " + Texto(erro),
                              Color::Red);
        }
    }
}

void btnTermoCompromissoClick(TF_eDoc& console)
{
    TQuery* ativo = console.dataSetAtivo();
    if (!ativo)
        return;
    // Reopened on each click, so the model is the one set for the company of the active data set.
    console.Q_ParametrosVendas.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    const Variant modelo = console.Q_ParametrosVendas["ID_DOCUMENTO_TERMO_COMPROMISSO"].Value();
    // Tested before the grid is read, so a missing model is reported even when no row is ticked.
    if (modelo.IsNull())
        Refuse("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
               "Faturamento. Verifique!");
    // Drops the notes of an earlier use from list 1 before the ticked ones go in.
    LimpaClausulaIn(1);
    QStringList romaneios;
    for (const GridRow& linha : console.GridRomaneio.Rows()) {
        if (linha["SEL"].AsInteger() != 1)
            continue;
        GravaClausulaIn(1, linha["ID_NOTA_FISCAL"]);
        const QString romaneio = linha["SEQUENCIAL_ROMANEIO"].AsString();
        // Several notes can share a load list: ticked rows of lists 7, 7 and 9 record three notes
        // but pass only 7 and 9, one per line, to the document.
        if (!romaneios.contains(romaneio))
            romaneios << romaneio;
    }
    if (romaneios.isEmpty())
        return;
    // The term goes to the printer without the form being shown, the form's preview button standing as the actor.
    auto impressao = F_ImprimeDocumento.Scoped();
    impressao->ImprimeDocumentoSemTela(modelo.AsFloat(), {{"SEQUENCIAL_ROMANEIO", romaneios.join("\r\n")}},
                                       &impressao->B_Visualiza);
}
