// The other end of the network, on this machine.
#pragma once

#include "host/loopback/Certificates.h"
#include "host/loopback/HttpPeer.h"

#include <QStringList>

#include <mutex>
#include <thread>

/// Has every client of this test trust the secure peers; returns the path of the authority's PEM file.
QString TrustPeers();

/// A zip of one deflated file, as a resource server hands out the engines' server lists.
QByteArray Zip(const QByteArray& conteudo);

/// An address on this machine that refuses connections.
inline const QString DeadAddress = "http://127.0.0.1:1";

/// An SMTP server that takes every message, except for recipients named "recusado".
class SmtpSink {
public:
    struct Mail {
        QString login; ///< "user:password"
        QString from;
        QStringList recipients;
        QByteArray data;

        /// Whether a part of the message is this content.
        bool Carries(const QByteArray& content) const;
    };

    SmtpSink();
    ~SmtpSink();

    int Port() const { return port; }
    std::vector<Mail> Received() const;

private:
    void Converse(int client);

    int listener;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<Mail> received;
    std::thread thread;
};
