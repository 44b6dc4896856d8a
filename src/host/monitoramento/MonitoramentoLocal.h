// The trip-monitoring providers on this machine, for tests and for the sample company: the risk manager's REST
// service over HTTPS, which knows a vehicle, driver, assistant or carrier once it was registered and takes trips and
// their status changes, the monitored-trip service over SOAP, which declares, finds and cancels SMPs, and the route
// service's SOAP service, which takes a load list's trip and cancels it. Each takes
// only what it would from a client: the application header and the login, or the token.
#pragma once

#include "host/loopback/HttpPeer.h"

#include <QMap>
#include <QStringList>

#include <mutex>

class MonitoramentoLocal {
public:
    static constexpr const char* UsuarioTrafegus = "frigorifico";
    static constexpr const char* SenhaTrafegus = "trafegus";
    static constexpr const char* AplicacaoTrafegus = "777";
    static constexpr int TokenApisul = 4471;
    static constexpr const char* UsuarioSivira = "frigorifico";
    static constexpr const char* SenhaSivira = "sivira";

    MonitoramentoLocal();

    /// The REST service's base address, as the API registry gives it: each resource's path follows it.
    QString UrlTrafegus() const { return trafegus.Url("/api/").replace("http:", "https:"); }
    /// The SOAP service's host and port, which the setting [ApisulLog] Host names.
    QString HostApisul() const { return apisul.Url().mid(QString("http://").size()); }

    /// The route service's SOAP address, as the company parameters name it; also the namespace of its messages.
    QString UrlSivira() const { return sivira.Url("/sivirafull/Service.asmx"); }
    /// Its host and port, which the setting [Ravex] Host names.
    QString HostSivira() const { return sivira.Url().mid(QString("http://").size()); }

    /// The monitored trips that the route service took and has not cancelled, by load list.
    QMap<QString, int> ViagensSivira() const;

    /// The records registered so far, by kind ("veiculo", "motorista", "ajudante", "transportador") and key.
    QMap<QString, QStringList> Cadastros() const;
    /// The trips inserted, by code, with their status (1 inserted, 2 effective, 3 cancelled at the provider).
    QMap<QString, int> Viagens() const;
    /// The SMPs declared and not cancelled, by "number/year".
    QStringList SMPs() const;

    HttpPeer& Trafegus() { return trafegus; }
    HttpPeer& Apisul() { return apisul; }

private:
    PeerReply AtendeTrafegus(const PeerRequest& pedido);
    PeerReply AtendeApisul(const PeerRequest& pedido);
    PeerReply AtendeSivira(const PeerRequest& pedido);

    mutable std::mutex mutex;
    QMap<QString, QStringList> cadastros;
    QMap<QString, int> viagens;
    QStringList smps;
    QMap<QString, int> viagensSivira;
    int sequencia = 0;
    HttpPeer trafegus{HttpPeer::Security::Tls};
    HttpPeer apisul;
    HttpPeer sivira;
};
