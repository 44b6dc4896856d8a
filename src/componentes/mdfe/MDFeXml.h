// The MDF-e engine's routines over XML held as text: tags by plain search, the documents of a batch, entities, and the
// authority's reply taken out of its SOAP envelope.
#pragma once

#include <QString>

namespace mdfe {

/// Between the first start tag written without attributes and the first end tag.
QString ObterValorTag(const QString& tag, const QString& texto);
/// From the first start tag with attributes to the end of the first end tag.
QString ObterElemento(const QString& tag, const QString& texto);
int ContarMDFe(const QString& xml);
/// A batch holds exactly one MDF-e; returns the count.
int ValidarQuantidadeMDFe(const QString& xml);
/// Mends entities escaped twice.
QString CorrigirEntidadesDuplas(const QString& texto);
/// A CNPJ element, or with the flag a CPF element for a number of 11 characters.
QString MontarTagCNPJCPF(bool permiteCPF, const QString& numero);
/// The MDF-e of that place in the batch, counted from 0, with its protocol when asked; empty when there is none.
QString ExtrairMDFeDoLote(int indice, const QString& texto, bool comProtocolo);
/// The reply document that the result element of the service's namespace holds, or the fault's text; a text that is
/// no envelope comes back as it is.
QString DesenveloparSOAP(const QString& xml, const QString& ns, const QString& resultTag);

} // namespace mdfe
