// The meat traceability service on this machine: it takes each message with the user and password it was given and
// answers as it is told, recording what it received.
#pragma once

#include "host/loopback/HttpPeer.h"

#include <QStringList>

class LeitorCarnesLocal {
public:
    /// The credentials that the sample company is given.
    static constexpr const char* Usuario = "frigo";
    static constexpr const char* Senha = "segredo";

    LeitorCarnesLocal(const QString& usuario = Usuario, const QString& senha = Senha);
    /// The sample company's settings name this service and switch its reporting on, for the customers of its load
    /// list 470.
    void ApontaEmpresaExemplo(const QString& arquivo) const;

    /// The address the library posts to.
    QString Url() const;
    /// The answers to the next messages, in turn; after them, and with none, "OK". Wrong credentials answer 401.
    QStringList Respostas;
    /// The messages received with the right credentials.
    QStringList Recebidas() const;

private:
    HttpPeer peer;
    QString usuario, senha;
};
