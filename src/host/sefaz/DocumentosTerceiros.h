// The documents that other issuers had authorised at their authorities, which the stand-ins of the authorities answer
// for when asked for the situation of their keys: whoever plays another party (a supplier, a carrier, a test) tells
// them here of what it was authorised.
#pragma once

#include <QString>

namespace DocumentosTerceiros {

/// A processed NF-e or CT-e (nfeProc, cteProc) as its authority holds it, with the protocol that authorised it, which
/// it keeps from now until the process ends. A later document of the same key takes its place; one without a
/// protocol was never authorised, and is passed by.
void Conhecer(const QString& processado);

/// The protocol element (protNFe or protCTe) kept of that key of an NF-e ("NFE") or a CT-e ("CTE"); empty for a key
/// never told of.
QString Protocolo(const QString& modelo, const QString& chave);

} // namespace DocumentosTerceiros
