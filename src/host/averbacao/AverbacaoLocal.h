// The cargo insurer's endorsement service on this machine: it endorses each CT-e that it is sent with the user,
// password and ATM code it was given, under a protocol of its own, and refuses any other sender.
#pragma once

#include "host/loopback/HttpPeer.h"

#include <QStringList>

class AverbacaoLocal {
public:
    /// What the sample company's insurer is given.
    static constexpr const char* Usuario = "valejatoba";
    static constexpr const char* Senha = "averba2026";
    static constexpr const char* CodigoAtm = "ATM4701";

    AverbacaoLocal();
    /// The sample company's CT-e of its branch's trip are insured by their issuer with an insurer that endorses them
    /// here, and the trip's manifest declares that insurance.
    void ApontaEmpresaExemplo(const QString& arquivo) const;

    /// Host and port, which the setting [Averbacao] Host names; it speaks HTTPS.
    QString Host() const;
    /// The documents received from the right sender, in turn.
    QStringList Recebidos() const;

private:
    HttpPeer peer{HttpPeer::Security::Tls};
};
