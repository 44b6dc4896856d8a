// The outside programs that judge what the system writes: a schema validator and a signature checker.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

/// Whether the program ends well with those arguments; what it printed otherwise.
testing::AssertionResult ProgramAccepts(const QString& program, const QStringList& arguments);

/// xmllint's verdict on a file against a schema file.
testing::AssertionResult SchemaAccepts(const QString& file, const QString& schema);

/// xmlsec1's verdict on the signature of the element of that name, against the peers' trusted certificates.
testing::AssertionResult SignatureAccepts(const QString& file, const QString& element);
