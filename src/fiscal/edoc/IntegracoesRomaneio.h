// The load lists of the notes just sent, as the trip-monitoring and the meat-traceability services take them. The
// services are the logistics integrations'; until one is installed, each call fails with a clear error, which the
// console logs.
#pragma once

#include "platform/ui/Color.h"

#include <QString>

class TF_eDoc;
class TLog;

class ServicosRomaneio {
public:
    struct Viagem {
        QString xmlEnvio, xmlRetorno;
        int resultado = 0; ///< above 0 on success
        QString mensagem;
    };
    struct Cancelamento {
        QString mensagem;
        int resultado = 0;
        QString texto;
    };

    virtual ~ServicosRomaneio() = default;
    virtual Viagem EnviaViagemMonitoramento(double empresa, const QString& romaneio, bool grava) = 0;
    virtual Cancelamento CancelaViagemMonitoramento(int protocolo, const QString& romaneio, const QString& texto,
                                                    bool grava, double empresa) = 0;
    /// Raises when the company's service is not set up.
    virtual void EnviaRomaneioSafeTrace(QString& texto, bool grava, const QString& romaneio, double empresa) = 0;
};

/// The services in use: by default the route service's SOAP service for the trips.
ServicosRomaneio& servicosRomaneio();
/// Null puts the default back.
void instalarServicosRomaneio(ServicosRomaneio* servicos);

/// A line of the console's log in that colour, bold unless black.
void EscreveLogMonitoramento(TLog& log, const QString& texto, Color cor);
void EscreveLogSafeTrace(TLog& log, const QString& texto, Color cor);

/// Each load list of the selection whose carrier is monitored, with no note pending and not sent yet.
void enviarXMLViagemRomaneios(TF_eDoc& console);
/// The company hands its trips to a monitoring provider of layout "T" or "A".
bool utilizaMonitoramentoIntegracao(int codigoEmpresa);
/// Each load list of the console (key 14) of such a company, with no note pending and not sent yet, handed to the
/// trip-monitoring console's send, which is not shown; each outcome in the log.
void enviarMonitoramentoViagem(TF_eDoc& console);
/// Each sent trip whose load list has no note pending or printed.
void cancelarViagemRomaneios(TF_eDoc& console);
/// Each load list of the selection with a printed note of a traced customer; failures are not reported.
void enviarRomaneiosSafeTrace(TF_eDoc& console);
/// "Termo Compromisso": the company's commitment-term model for the load lists of the ticked notes, in preview.
void btnTermoCompromissoClick(TF_eDoc& console);
