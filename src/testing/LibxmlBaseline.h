// The bare libraries that the engines' benchmarks measure themselves against: libxml2 reading a schema and validating a
// document against it.
#pragma once

#include "platform/core/Errors.h"

#include <QByteArray>
#include <QString>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

inline void ValidarComLibxml(const QString& xsd, const QByteArray& documento)
{
    const std::shared_ptr<xmlSchemaParserCtxt> leitor(xmlSchemaNewParserCtxt(qPrintable(xsd)), xmlSchemaFreeParserCtxt);
    const std::shared_ptr<xmlSchema> esquema(xmlSchemaParse(leitor.get()), xmlSchemaFree);
    const std::shared_ptr<xmlSchemaValidCtxt> validador(xmlSchemaNewValidCtxt(esquema.get()), xmlSchemaFreeValidCtxt);
    const std::shared_ptr<xmlDoc> doc(xmlReadMemory(documento.constData(), int(documento.size()), nullptr, nullptr, 0),
                                      xmlFreeDoc);
    if (!esquema || !doc || xmlSchemaValidateDoc(validador.get(), doc.get()) != 0)
        Raise("libxml2 did not accept the document against " + xsd);
}
