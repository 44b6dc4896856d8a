// The check digits that are some banks' own.
#pragma once

#include <QString>

/// Modulus 11 with weights up to 7, where remainder 1 gives "P".
QString DigitoComP(const QString& digitos);
QString DigitoSafra(const QString& digitos);
QString DigitoRural(const QString& digitos);
/// Bank 021 has two digits for the our number, and two for the key in its bar code.
QString DigitosBanestes(const QString& nossoNumero);
QString DigitosAsbace(const QString& chave);
/// Over agency, beneficiary code and our number, side by side in 21 digits.
QString CalcularDigitoSicoob(const QString& digitos);
