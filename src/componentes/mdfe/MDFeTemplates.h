// The texts that the MDF-e engine fills to make its requests, their SOAP envelopes and the recipient's documents. They
// are built in, and their "%s" are filled in order.
#pragma once

#include <QStringList>

#include <optional>

namespace mdfe {

inline constexpr char NamespaceMDFe[] = "http://www.portalfiscal.inf.br/mdfe";

/// The namespace of a service's description: "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcao".
QString NamespaceWsdl(const QString& servico);

/// An element cut out of its document, with the MDF-e namespace that it inherited there.
QString NoNamespaceMDFe(QString elemento);

/// The template of that name, in any letter case; none when the table has no such entry.
std::optional<QString> TemplateMDFe(const QString& nome);
/// The names of the table, in its order.
const QStringList& NomesTemplatesMDFe();

} // namespace mdfe
