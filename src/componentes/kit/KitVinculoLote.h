// The link that an engine keeps from an access key or a receipt number to the send log that holds the signed
// documents: a small file of that name in the recipient folder, read back when the answer comes.
#pragma once

#include <QString>

struct TKitVinculoLote {
    /// The recipient folder and the log folder, with their final separators.
    QString Pasta;
    QString DiretorioLog;

    /// A number that is not made of digits names no file: it comes from the server, and must not steer the path.
    void Salvar(const QString& numero, const QString& logEnvio) const;
    /// The full name of the send log that the number's link names; empty without a link or without that log.
    QString LogEnvio(const QString& numero) const;
    void Apagar(const QString& numero) const;
    bool Existe(const QString& numero) const;
};
