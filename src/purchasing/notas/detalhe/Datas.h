// The order of an incoming invoice's dates, which every road to a closed note keeps: the import screens before they
// write the note, and the closing of the note itself.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>

#include <cmath>

/// The refusal of an entry dated before its note was issued: goods cannot come in on a note that did not yet exist, and
/// the books would list the entry before the issue.
inline const QString EntradaAntesDaEmissaoTexto = "Operação não realizada! Data Entrada não pode ser anterior a Data "
                                                  "Emissão.";

/// Whether the entry falls on a day before the emission. Days are compared, not times: an entry on the day of issue
/// passes at any hour, and an empty date is left to the checks that demand it.
inline bool EntradaAntesDaEmissao(const TDateTime& entrada, const TDateTime& emissao)
{
    return !entrada.IsEmpty() && !emissao.IsEmpty() && std::floor(entrada.Days()) < std::floor(emissao.Days());
}
