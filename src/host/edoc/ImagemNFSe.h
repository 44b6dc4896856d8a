// The image of a service invoice that the document server on this machine authorised, drawn from the RPS that it was
// sent: the provider, the taker, the services, the taxes and the invoice's print data, on one A4 page.
#pragma once

#include "platform/print/PrintDocument.h"

#include <QStringList>

struct NFSeAutorizada {
    QStringList rps; ///< the RPS's lines, as they came, in the standard layout or in the municipality's own
    QString numero, serie, protocolo, dataAutorizacao;
    QString cnpjPrestador;    ///< the account's, digits only
    QString cidade;           ///< the municipality that the request names
    bool homologacao = false; ///< a document of the test environment is printed as such
};

PrintDocument ImagemNFSe(const NFSeAutorizada& nota);
