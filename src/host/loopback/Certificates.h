// Throw-away certificates, made on the spot, for servers on this machine and their clients.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct evp_pkey_st;
struct x509_st;

struct Certificate {
    /// The authority that issues the others. There is one for the life of the process.
    static const Certificate& Authority();
    /// Valid for 127.0.0.1 and localhost, in force from ten years back. With a negative number of days it has expired.
    static Certificate Issue(const QString& commonName, int validDays = 365);
    /// The same with a key of its own, which no other certificate has.
    static Certificate IssueWithOwnKey(const QString& commonName, int validDays = 365);
    /// One in force from `fromUtc` to `toUtc`, seconds since the epoch, as a signer's certificate of another time.
    static Certificate IssueInForce(const QString& commonName, qint64 fromUtc, qint64 toUtc, bool ownKey);

    QByteArray Pem() const;
    /// With its private key and the authority's certificate.
    QByteArray Pkcs12(const QString& password) const;

    std::shared_ptr<x509_st> x509;
    std::shared_ptr<evp_pkey_st> key;
};
