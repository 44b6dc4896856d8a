// The fixed-width field rule and the check digits of bar codes, printed fields and collection files.
#pragma once

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

#include <QString>

/// Trimmed, in capitals, in plain ASCII and exactly `tamanho` long: filled and cut on the right, or else on the left.
/// A fill that is no letter or digit is a blank.
QString FormatarCampo(const QString& texto, qsizetype tamanho, bool preencheADireita, QChar preenchimento);
QString ComZeros(const QString& texto, qsizetype tamanho);

/// Halves of a cent round away from zero, as the printed amount does.
QString EmCentavos(Currency valor);
/// From the first digit 1 to 9 or minus sign on.
QString RemoverZerosEsquerda(const QString& texto);
QString FormatarMascara(const QString& mascara, const QString& texto);
QString CalcularFatorVencimento(TDateTime vencimento);

// Anything but digits raises EConvertError in these.

/// The weights repeat from the leftmost digit on.
int SomaPonderada(const QString& digitos, const QString& pesos);
QString CalcularModulo10(const QString& digitos);
/// The weights run from 2 at the right up to `base`. Remainders 0 and 1 give "0"; `resto` asks for the remainder
/// itself.
QString CalcularModulo11(const QString& digitos, int base = 9, bool resto = false);
/// The same, except that remainder 0 gives "1".
QString CalcularModulo11Safra(const QString& digitos, int base = 9, bool resto = false);
QString CalcularModulo10Rural(const QString& digitos);
