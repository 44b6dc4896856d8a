// The trip-monitoring console: hands one load list to the company's trip-monitoring or route-planning provider,
// follows it up and cancels it, and shows each step in its progress box. Openers set the company and the load list,
// then show it, or call FormShow and press Envia themselves.
#pragma once

#include "frame/Frame.h"
#include "logistics/integracao/MonitoramentoViagens.h"

class TF_IntegracaoMonitoramentoViagens : public TForm, public TMonitoramentoViagens {
public:
    TF_IntegracaoMonitoramentoViagens();

    void FormShow() override;
    void CarregaDadosRomaneio();

    TQuery Q_Romaneio{this};

    TDBText dbRomaneio{this, {Q_Romaneio, "SEQUENCIAL_ROMANEIO"}};
    TDBText dbCodTransportador{this, {Q_Romaneio, "ID_ENTIDADE_MOTORISTA"}, {.chars = 8}};
    TDBText dbTransportador{this, {Q_Romaneio, "NOME"}};
    TDBText dbPlaca{this, {Q_Romaneio, "PLACA_VEICULO"}};

    TLog memoRetorno{this, {.chars = 90}};

    TButton btn_Envia{this, "Envia", Icon::Send};
    TButton btnCorrige{this, "Resolve", Icon::Run};
    TButton btnCancela{this, "Cancela", Icon::Cancel};

    /// The risk manager's actions, which the commands press; they are never shown.
    TSpeedButton btnApisulEnvia{this, "Envia Apisul"};
    TSpeedButton btnApisulCancela{this, "Cancela Apisul"};
    TSpeedButton btnApisulBusca{this, "Busca Apisul"};

    /// The route planner's actions, which its caller presses after setting the vehicle, the default freight
    /// modality, the planning or the orders under key 1; they are never shown.
    TSpeedButton btnEnviaPedidos{this, "Envia Pedidos"};
    TSpeedButton btnEnviaCarga{this, "Envia Carga"};
    TSpeedButton btnProcessaRetorno{this, "Processa Retorno"};
    TSpeedButton btnCancelaRota{this, "Cancelar Rotas"};

    void btn_EnviaClick();
    void btnEnviaPedidosClick();
    void btnEnviaCargaClick();
    void btnProcessaRetornoClick();
    void btnCancelaRotaClick();
    void btnCorrigeClick();
    void btnCancelaClick();

    /// The default destination of the progress lines: bold unless black, painted at once.
    void EscreveProgresso(const QString& texto, Color cor);

private:
    /// The handlers' common frame: the command runs, and whatever stops it is shown and logged.
    /// A send maps the last reply's status to its text and shows it in red; the log names the failed step's
    /// resource, or the one last looked up.
    struct Modo {
        bool mapeiaStatus = false;
        bool recursoDaFalha = false;
        /// Whether a 404 is named as a wrong address; the load's send keeps the failure's own message.
        bool mapeia404 = true;
    };
    void Executa(const QString& acao, const std::function<void()>& operacao, Modo modo);
    const QString captionBase;
};

inline FormVar<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;

/// Where the progress lines go while another console is open and visible; null sends them to the form's own box.
extern std::function<bool(const QString& texto, Color cor)> DesviaLogMonitoramento;
