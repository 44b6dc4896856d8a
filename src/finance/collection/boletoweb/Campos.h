// The members of the boleto web service's payloads, and how a data set's row fills them.
#pragma once

#include "logistics/integracoes/DeDadosParaJSON.h"
#include "platform/net/Json.h"

class TDataSet;

/// The boleto of one title.
extern const TListaCampos ListaCamposBoleto;
/// What the print and PDF requests take from the data set.
extern const TListaCampos ListaCamposImpressao;

/// The two builders differ in how they write fractions, money and times.
enum class Carga { Boleto, Impressao };

/// Appends to the object one member for each entry, in the list's order, from the data set's current row.
void AdicionaCampos(Json& objeto, const TListaCampos& lista, const TDataSet& dados, Carga carga);
