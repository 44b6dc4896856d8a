// The outside programs that judge what the system writes: a schema validator, a signature checker and the canonical
// form of XML, in which two texts of one document are equal.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

/// Whether the program ends well with those arguments; what it printed otherwise.
testing::AssertionResult ProgramAccepts(const QString& program, const QStringList& arguments);

/// xmllint's verdict on a file against a schema file.
testing::AssertionResult SchemaAccepts(const QString& file, const QString& schema);

/// xmlsec1's verdict on the signature of the element of that name, against the peers' trusted certificates.
testing::AssertionResult SignatureAccepts(const QString& file, const QString& element);

/// xmllint's canonical form of the XML text; a text it cannot read fails the test.
QByteArray CanonicalXml(const QString& xml);

/// An element that declares its namespace as the default one, or, with an empty one, inherits its parent's.
QString XmlElement(const QString& name, const QString& ns, const QString& content);
/// A SOAP 1.1 envelope as the system's SOAP client writes one around a body.
QString SoapEnvelope(const QString& body);
