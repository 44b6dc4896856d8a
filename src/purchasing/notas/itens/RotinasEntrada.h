// The tax checks of the incoming-invoice units that the header, the items and the import share.
#pragma once

#include "platform/core/Variant.h"

/// False, after saying why, when the CFOP is unknown or not of an incoming operation.
bool ValidaCFOPEntrada(const Variant& cfop);
/// The state declaration's ST operation of the nature, by whether the ST value is 0; Null when it has none.
Variant BuscaOperacaoStDief(double valorIcmsSt, const Variant& cfop);
