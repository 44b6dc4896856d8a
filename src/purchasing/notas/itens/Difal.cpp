/*
 * Splits the ICMS rate differential into poverty fund, destination and origin parts, rounded to
 * cents. With a double base, a reduction or a fund makes it rebuild base and differential;
 * otherwise the database's figures are shared as they come.
 */
#include "purchasing/notas/itens/Difal.h"

#include "purchasing/notas/itens/CalculoItem.h"

namespace item_entrada {

std::optional<Partilha> CalculaDifalPartilha(const EntradaPartilha& e)
{
    const double d = e.aliquotaDestino, i = e.aliquotaInterestadual, p = e.partilha, f = e.pobreza;
    const double rd = e.reducaoDestino, b = e.base;
    const auto par = [](double v) { return RedondaValores(2, v); };
    const double origem = par(i * b / 100);
    Partilha r;
    double difal = e.valorDifal;
    if (e.duplaBase) {
        if (rd <= 0 && f <= 0)
            r.baseDestino = e.baseDifal;
        else {
            if (d >= 100)
                return std::nullopt;
            double g = par(b - origem);
            if (rd > 0)
                g = par(g - rd * g / 100);
            double j = (f + d) / 100;
            if (j >= 1)
                j = d / 100;
            // With B 1000, D 18, I 12, F 2 and no reduction, origem is 120, g 880 and j 0.20. The
            // base becomes 880 / 0.80 = 1100, and the differential 220 - 120 = 100.
            r.baseDestino = par(g / (1 - j));
            difal = par(j * r.baseDestino) - origem;
        }
        r.valorPobreza = f <= 0 ? 0 : par(f / 100 * b);
        r.valorDestino = par((difal - r.valorPobreza) * p / 100);
        r.valorInicio = par(difal - r.valorPobreza - r.valorDestino);
        return r;
    }
    // The single base keeps the database's base in the field, and reduces only the one it shares.
    r.baseDestino = e.baseDifal;
    double base = e.baseDifal;
    if (rd > 0) {
        base = Redonda(2, base - rd * base / 100);
        difal = par(d / 100 * base) - origem;
    }
    r.valorDestino = par(p / 100 * difal);
    r.valorInicio = par(difal * (100 - p) / 100);
    r.valorPobreza = f <= 0 ? 0 : par(f / 100 * base);
    return r;
}

} // namespace item_entrada
