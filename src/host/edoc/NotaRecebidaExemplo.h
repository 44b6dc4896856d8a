// A supplier's NF-e addressed to the sample company, which the authority's distribution hands it: the packaging
// supplier's boxes, issued today.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>

/// The authorised note (nfeProc) of supplier 402 to the recipient of that CNPJ, signed by the supplier and bearing the
/// authority's protocol. It was issued an hour before `agora`, or in the first minute of the day if that is earlier,
/// so that the lists of the day show it; its key follows its emission date.
QString NotaRecebidaExemplo(const QString& cnpjDestinatario, TDateTime agora = Now());
