/*
 * Converts, rounds and names single values; no function keeps state between calls, and NomeMes
 * simply hands over to MesExtenso.
 */
#include "frame/rotinas/Rotinas.h"

#include "platform/core/Format.h"

double TextoParaNumero(const QString& text, double fallback)
{
    // Dots are dropped as thousands separators, so "1.234,5" reads as 1234.5 and "1.5" would read
    // as 15.
    return StrToFloatDef(QString(text).remove('.'), fallback);
}

double Arredonda(int decimals, double value)
{
    return RoundHalfEven(value, decimals);
}

qint64 ArredondaMoeda(Currency value)
{
    const qint64 whole = Trunc(value);
    // A half goes up, 2.5 to 3, where Arredonda sends a tie to the even digit.
    return value - whole >= 0.5 ? whole + 1 : whole;
}

Variant IIf(bool condition, const Variant& whenTrue, const Variant& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

Variant Nvl(const Variant& value, const Variant& fallback)
{
    return value.Or(fallback);
}

TDataHora DecodificaDataHora(TDateTime moment)
{
    return {moment.Year(),   moment.Month(),  moment.Day(),        moment.Hour(),
            moment.Minute(), moment.Second(), moment.Millisecond()};
}

TDateTime PrimeiroDiaMes(TDateTime date)
{
    return date.StartOfMonth();
}

QString MesExtenso(int month)
{
    const QString name = MonthName(month);
    return name.left(1).toUpper() + name.mid(1);
}

QString NomeMes(int month)
{
    return MesExtenso(month);
}
