// The maker's XML store on this machine: a SOAP service over TLS that answers which documents the document server
// keeps for the company, with each one's state at the authority. It answers only `ConsultaNotasDestinadas`, for the
// server's own group and tax number, and evaluates only the condition " chave like '…'".
#pragma once

#include "host/edoc/ServidorEdocLocal.h"

class ArmazemXmlLocal {
public:
    explicit ArmazemXmlLocal(const ServidorEdocLocal& servidor);

    /// "https://127.0.0.1:port".
    QString Url() const { return peer.Url(); }
    std::vector<PeerRequest> Requisicoes() const { return peer.Requests(); }

private:
    PeerReply Atende(const PeerRequest& pedido) const;

    const ServidorEdocLocal& servidor;
    HttpPeer peer{HttpPeer::Security::Tls};
};
