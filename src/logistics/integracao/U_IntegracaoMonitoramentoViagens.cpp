/*
 * Drives the trip-monitoring operations from a form and reports their progress and failures. Each
 * command handler passes its operation to Executa, which clears the state of the previous run,
 * runs the operation, and shows and logs what stopped it. The operations share the inherited
 * fields, such as vJsonRetorno and statusUltimaResposta, with that failure path. Progress lines go
 * through exibirLog, which offers them to a redirect before writing to the form's own box.
 */
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "logistics/integracao/MonitoramentoViagens.sql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = MonitoramentoViagens_sql;

std::function<bool(const QString& texto, Color cor)> DesviaLogMonitoramento;

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens()
    : TForm("Integração Monioramento de Viagem"), captionBase("Integração Monioramento de Viagem")
{
    Q_Romaneio.SetSQL(sql::Q_Romaneio);
    // The redirect is looked up at each line, so it can be set or removed while the form lives. A
    // redirect that returns false also sends the line to the form's own box.
    exibirLog = [this](const QString& texto, Color cor) {
        if (!DesviaLogMonitoramento || !DesviaLogMonitoramento(texto, cor))
            EscreveProgresso(texto, cor);
    };

    SetSize(95, 22);
    SetBody(Column{
        Form{
            {"Romaneio:", dbRomaneio},
            {"Transportador:", Row{dbCodTransportador, dbTransportador, Stretch}},
            {"Placa:", dbPlaca},
        },
        Group{" Progresso ", memoRetorno},
        Group{"Operações", Row{btn_Envia, btnCorrige, btnCancela, Stretch}},
    });
    for (TDBText* rotulo : {&dbRomaneio, &dbCodTransportador, &dbTransportador, &dbPlaca}) {
        rotulo->SetFontColor(Color::Navy);
        rotulo->SetBold(true);
    }
    btn_Envia.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick};
    btnCorrige.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick};
    btnCancela.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btnCancelaClick};
    // Hidden buttons still get their handlers below, because code presses them.
    for (TSpeedButton* botao : {&btnApisulEnvia, &btnApisulCancela, &btnApisulBusca, &btnEnviaPedidos, &btnEnviaCarga,
                                &btnProcessaRetorno, &btnCancelaRota})
        botao->SetVisible(false);
    btnEnviaPedidos.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick};
    btnEnviaCarga.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick};
    btnProcessaRetorno.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick};
    btnCancelaRota.OnClick = {this, &TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick};
    btnApisulEnvia.OnClick = [this] { ApisulEnvia(); };
    btnApisulCancela.OnClick = [this] { ApisulCancela(); };
    btnApisulBusca.OnClick = [this] { ApisulBusca(); };
}

void TF_IntegracaoMonitoramentoViagens::FormShow()
{
    // Parameters load first: the caption reads sufixoCaption, and CarregaDadosRomaneio reads
    // layout, the company and the load list.
    CarregaParametros();
    SetCaption(captionBase + sufixoCaption);
    CarregaDadosRomaneio();
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio()
{
    Q_Romaneio.Reopen({{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}});
    // The route planner knows the driver by his code.
    dbCodTransportador.Bind({Q_Romaneio, QString(layout == "P" ? "CODIGO_MOTORISTA" : "ID_ENTIDADE_MOTORISTA")});
}

void TF_IntegracaoMonitoramentoViagens::EscreveProgresso(const QString& texto, Color cor)
{
    // Handling pending messages here lets the box repaint while an operation still occupies the
    // thread.
    memoRetorno.Add(texto, cor, cor != Color::Black);
    Application::ProcessMessages();
}

void TF_IntegracaoMonitoramentoViagens::Executa(const QString& acao, const std::function<void()>& operacao, Modo modo)
{
    const bool envia = modo.mapeiaStatus;
    actionButton = acao;
    // Cleared before the run so that a failure is not logged with the resource, bodies or
    // identifier of an earlier command.
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    try {
        // Success returns at once; the display and log entry below belong to failures alone.
        operacao();
        return;
    } catch (const EAbort&) {
        // A silent abort has no message of its own. For a send the text starts empty and the
        // status mapping below may fill it; the other commands show a fixed text.
        vJsonRetorno = envia ? QString() : QString("Operation aborted");
    } catch (const Exception& falha) {
        vJsonRetorno = falha.Message();
    }
    // The mapping replaces the exception's message. With a 404, btn_EnviaClick shows the
    // wrong-address text, whereas btnEnviaCargaClick keeps the original message; a 400 is mapped
    // for both.
    if (envia) {
        if ((statusUltimaResposta == 404 && modo.mapeia404) || statusUltimaResposta == 400)
            vJsonRetorno = "Falha de Comunicação, verifique a URL no Cadastro de API";
        else if (statusUltimaResposta == 403)
            vJsonRetorno = "Falha de Comunicação, verifique as regras de Acesso a Internet";
        else if (statusUltimaResposta == 401)
            vJsonRetorno = "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
    }
    // Exceptions of the two caught kinds end here, so code that presses a button learns of the
    // failure from the log line and vJsonRetorno, not from a throw.
    exibirLog(vJsonRetorno, envia ? CorLog::Falha : CorLog::Progresso);
    gravarLogIntegracao(modo.recursoDaFalha ? vRecurso : ultimoRecurso, TOperacaoIntegracao::Inclusao, vIdentificador,
                        vJsonRetorno, vJsonEnvio, Chave(), vStatusCode, vIdApi);
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick()
{
    Executa("Envia", [this] { OperacaoEnvia(vIdApi, layout); }, {.mapeiaStatus = true, .recursoDaFalha = true});
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick()
{
    // The empty Modo keeps the exception's message, shows it in the progress colour and logs
    // ultimoRecurso.
    Executa("Resolve", [this] { OperacaoResolve(vIdApi, layout); }, {});
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick()
{
    if (!Confirm("Atenção! Confirma o cancelamento?!"))
        return;
    Executa("Cancela", [this] { OperacaoCancela(vIdApi, layout); }, {});
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick()
{
    Executa("Envia Pedido", [this] { OperacaoEnviaPedido(vIdApi, layout); }, {});
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick()
{
    Executa("Envia Carga", [this] { OperacaoEnviaCarga(vIdApi, layout); }, {.mapeiaStatus = true, .mapeia404 = false});
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick()
{
    Executa("Processa Retorno", [this] { OperacaoRoteirizadorRetorno(vIdApi, layout); }, {});
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick()
{
    Executa("Cancela Rota", [this] { OperacaoRoteirizadorCancelaRotas(vIdApi, layout); }, {});
}
