// The monitored trip of a load list over SOAP: its deliveries, invoices and items go to the route service's
// `ImportarViagem`, which answers with the trip's number; `CancelarViagem` takes it back. The load list keeps a copy
// of the request, without the password, and of the reply, and its monitoring status: "A" sent, "P" pending, "C"
// cancelled. Only a company that uses trip monitoring with the layout "R" sends anything.
#pragma once

#include <QString>

struct EnvioMonitoramento {
    QString xmlEnvio;
    QString xmlRetorno;
    /// The service's number of the trip; -1 when nothing was sent or the call failed.
    int protocolo = -1;
    QString mensagem;
};

/// The outcome is recorded in the load list when `grava` is set.
EnvioMonitoramento EnviaViagemMonitoramento(double empresa, double romaneio, bool grava);

struct CancelamentoMonitoramento {
    QString xmlRetorno;
    /// Above 0 when the service took the cancellation; -1 when nothing was sent or the call failed.
    int resultado = -1;
    QString mensagem;
};

CancelamentoMonitoramento CancelaViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj,
                                                     double empresa, bool grava);
