#include "finance/boleto/bancos/Digitos.h"

#include "finance/boleto/Campos.h"
#include "platform/core/Format.h"

QString DigitoComP(const QString& digitos)
{
    return CalcularModulo11(digitos, 7, true) == "1" ? "P" : CalcularModulo11(digitos, 7);
}

QString DigitoSafra(const QString& digitos)
{
    return CalcularModulo11Safra(digitos);
}

QString DigitoRural(const QString& digitos)
{
    return IntToStr((10 - StrToInt(CalcularModulo10Rural(digitos))) % 10);
}

QString DigitosBanestes(const QString& nossoNumero)
{
    const QString primeiro = CalcularModulo11(nossoNumero);
    return primeiro + CalcularModulo11(nossoNumero + primeiro, 10);
}

QString DigitosAsbace(const QString& chave)
{
    QString primeiro = CalcularModulo10(chave);
    while (CalcularModulo11(chave + primeiro, 7, true) == "1")
        primeiro = IntToStr((StrToInt(primeiro) + 1) % 10);
    return primeiro + CalcularModulo11(chave + primeiro, 7);
}

QString CalcularDigitoSicoob(const QString& digitos)
{
    const int resto = SomaPonderada(digitos, "3197") % 11;
    return IntToStr(resto > 1 ? 11 - resto : 0);
}
