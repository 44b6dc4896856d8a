// The company's e-document server as the import reaches it: the account in the basic authentication and the tax id
// and group in headers, for a supplier's NF-e by its key and for the address of its DANFE.
#pragma once

#include "platform/core/Variant.h"
#include "platform/net/Http.h"

class ServidorXmlImportacao {
public:
    /// Reads the company's settings; raises the first that is missing, before anything is asked of the server.
    explicit ServidorXmlImportacao(const Variant& empresa);

    /// "http://host:port", or the host as written when it names its scheme.
    QString ServerURL;
    QString delimitador, grupo, cnpj, usuario;
    HttpClient http;

    /// The answer's text to a path under the server's address.
    QString Get(const QString& caminho) const;
    /// The server's NF-e of that key, or the error text that it answers with.
    QString BaixaNFe(const QString& chave) const;
};

/// An access key as the authority writes it: 44 digits, the last the check digit of the others.
bool ChaveNFeValida(const QString& chave);

/// What is left of a server's error text after what comes up to its delimiter, taken off twice.
QString MensagemDoServidor(QString texto, const QString& delimitador);
