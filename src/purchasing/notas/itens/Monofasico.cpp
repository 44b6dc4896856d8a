/*
 * Computes the ad rem ICMS of an item and the column values that set up its situation, both chosen
 * by the two-digit suffix. The functions keep no state: the caller converts the quantity, rejects
 * an invalid blend index, then passes the current values in and takes the new ones back. Values
 * that a suffix does not touch come back as they were.
 */
#include "purchasing/notas/itens/Monofasico.h"

#include "purchasing/notas/itens/CalculoItem.h"

#include <algorithm>

namespace item_entrada {

// Only `unidade` is upper-cased, so `tributavel` must arrive in capitals. 2500 KG gives 2.5 TON; a
// negative quantity becomes 0 in the converted pairs but passes unchanged when the units are equal
// or the pair is unknown.
double QuantidadeUnidadeTributavel(const QString& unidade, const QString& tributavel, double quantidade)
{
    const QString u = unidade.toUpper();
    if (u == tributavel)
        return quantidade;
    const double positiva = quantidade > 0 ? quantidade : 0;
    if (tributavel == "TON" && u == "KG")
        return positiva / 1000;
    if (tributavel == "G" && u == "KG")
        return positiva * 1000;
    if (tributavel == "KG" && u == "MC")
        return positiva;
    return quantidade;
}

// At 100 the fraction p is 1, and the retained base would be divided by 1 - p = 0.
bool IndiceMisturaInvalido(const EntradaMonofasico& e)
{
    return e.sufixo == "15" && e.indiceMistura >= 100;
}

ValoresMonofasico CalculaIcmsMonofasico(const EntradaMonofasico& e, ValoresMonofasico v)
{
    const double q = e.quantidade;
    if (e.sufixo == "02") {
        if (!e.liberaBase)
            v.base = q;
        if (!e.liberaValor)
            v.valor = Redonda(2, e.aliquota * v.base);
    } else if (e.sufixo == "15") {
        // With q = 1000, index 25 and both rates 1.5: base 750, value 1125, retained base 0.25 *
        // 750 / 0.75 = 250, retained tax 375. Each step reads the one before, so a typed base
        // carries on into the rest.
        const double p = e.indiceMistura / 100;
        if (!e.liberaBase)
            v.base = Redonda(4, q - q * p);
        if (!e.liberaValor)
            v.valor = Redonda(2, e.aliquota * v.base);
        if (!e.liberaQBCMonoReten)
            v.qBCMonoReten = Redonda(2, p * v.base / (1 - p));
        if (!e.liberaVICMSMonoReten) {
            v.vICMSMonoReten = Redonda(2, e.adRemReten * v.qBCMonoReten);
            // The destination's share of three fuels; 2 or less is a fraction already.
            const bool combustivel =
                e.produtoAnp == "420102004" || e.produtoAnp == "420102005" || e.produtoAnp == "420105001";
            if (e.percentualDestino > 0 && combustivel)
                v.vICMSMonoReten =
                    Redonda(2, v.vICMSMonoReten * e.percentualDestino / (e.percentualDestino > 2 ? 100 : 1));
        }
    } else if (e.sufixo == "53") {
        if (!e.liberaBase)
            v.base = q;
        // The operation and deferred amounts have no release box and are always recomputed. 1000
        // units at 1.5 with 40 % deferred give 1500, 600 and a value of 900.
        v.vICMSMonoOp = Redonda(2, e.aliquota * v.base);
        v.vICMSMonoDif = e.icmsDiferido > 0 ? Redonda(2, v.vICMSMonoOp * e.icmsDiferido / 100) : 0;
        if (!e.liberaValor)
            v.valor = Redonda(2, v.vICMSMonoOp - v.vICMSMonoDif);
    } else if (e.sufixo == "61") {
        // The item's own base and value are cleared even when their boxes are ticked; only the
        // retained pair can keep typed values.
        v.base = v.valor = 0;
        if (!e.liberaQBCMonoRet)
            v.qBCMonoRet = q;
        if (!e.liberaVICMSMonoRet)
            v.vICMSMonoRet = Redonda(2, e.adRemRet * v.qBCMonoRet);
    }
    return v;
}

std::vector<Coluna> ColunasMonofasico(bool monofasica, const QString& sufixo, const ParametrosMonofasico& p)
{
    // The columns a situation does not use go back to 0.
    std::vector<Coluna> zeros{{"QBCMONORETEN", 0},      {"ADREMICMSRETEN", 0}, {"VICMSMONORETEN", 0},
                              {"QBCMONORET", 0},        {"ADREMICMSRET", 0},   {"VICMSMONORET", 0},
                              {"VICMSMONOOP", 0},       {"VICMSMONODIF", 0},   {"PERCENTUAL_INDICE_MISTURA", 0},
                              {"PERCENTUAL_DESTINO", 0}};
    // Adds a zero for each listed column that the situation does not set itself, so its own values
    // are never overwritten.
    const auto com = [&](std::vector<Coluna> proprias) {
        for (const Coluna& z : zeros)
            if (std::none_of(proprias.begin(), proprias.end(),
                             [&](const Coluna& c) { return QString(c.nome) == z.nome; }))
                proprias.push_back(z);
        return proprias;
    };
    if (!monofasica)
        return com({{"ICMS", 0}, {"MOTREDADREM", 9}});
    if (sufixo == "02")
        return com({{"ICMS", p.aliquota}, {"MOTREDADREM", 9}});
    // Written out without com(), which would also zero QBCMONORETEN and VICMSMONORETEN, the
    // amounts calculated for this suffix. A rate of 1.5 reduced by 10 % is stored as 1.35.
    if (sufixo == "15")
        return {{"ICMS", Redonda(4, p.aliquota - p.aliquota * p.reducao / 100)},
                {"ADREMICMSRETEN", Redonda(4, p.adRemReten)},
                {"REDUCAO_ICMS", p.reducao},
                {"MOTREDADREM", double(p.motivo)},
                {"PERCENTUAL_INDICE_MISTURA", p.indiceMistura},
                {"PERCENTUAL_DESTINO", p.percentualDestino},
                {"QBCMONORET", 0},
                {"ADREMICMSRET", 0},
                {"VICMSMONORET", 0},
                {"VICMSMONOOP", 0},
                {"VICMSMONODIF", 0}};
    if (sufixo == "53")
        return com(
            {{"ICMS", p.aliquota}, {"REDUCAO_ICMS", p.reducao}, {"ICMS_DIFERIDO", p.icmsDiferido}, {"MOTREDADREM", 9}});
    if (sufixo == "61")
        return {{"ICMS", 0},
                {"ADREMICMSRET", p.adRemRet},
                {"MOTREDADREM", 9},
                {"QBCMONORETEN", 0},
                {"ADREMICMSRETEN", 0},
                {"VICMSMONORETEN", 0},
                {"VICMSMONOOP", 0},
                {"VICMSMONODIF", 0},
                {"PERCENTUAL_INDICE_MISTURA", 0},
                {"PERCENTUAL_DESTINO", 0}};
    return {};
}

} // namespace item_entrada
