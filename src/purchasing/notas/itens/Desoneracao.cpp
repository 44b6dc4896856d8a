/*
 * Decides whether an item's relieved ICMS is written, cleared or left at the default result, and
 * computes its value and reason code. CalculaDesoneracao picks the rule by method, and the helpers
 * hold one formula each; values are returned unrounded.
 */
#include "purchasing/notas/itens/Desoneracao.h"

namespace item_entrada {

namespace {

Desoneracao NaBase(const EntradaDesoneracao& e, int motivo)
{
    return {Desoneracao::Escreve, e.aliquota / 100 * e.base, motivo, false};
}

Desoneracao PorDentro(const EntradaDesoneracao& e)
{
    if (e.aliquota >= 100)
        return {};
    const double a = e.aliquota / 100;
    // Grosses up a price that lacks the tax: 820 at 18 % is 820 / 0.82 = 1000, of which 180 is
    // tax. A rate of 100 would divide by zero, hence the guard.
    return {Desoneracao::Escreve, e.mercadoria / (1 - a) * a, 9, true};
}

Desoneracao ComReducao(const EntradaDesoneracao& e)
{
    if (e.aliquota >= 100)
        return {};
    const double a = e.aliquota / 100;
    // With 820, 18 % and a reduction of 50, 0.91 × 820 / 0.82 − 820 = 90. A reduction of 100 gives
    // the 180 of PorDentro.
    return {Desoneracao::Escreve, (1 - a * (1 - e.reducao / 100)) * e.mercadoria / (1 - a) - e.mercadoria, 9, true};
}

const Desoneracao Limpa{Desoneracao::Limpa};

/// A taxed situation: grossed up where it defers or reduces nothing, else with its reduction.
Desoneracao Diferimento(const EntradaDesoneracao& e)
{
    // On this branch only a `diferimento` of exactly 1 with a rate above 0 is grossed up; other
    // values clear.
    if (e.diferimento != 0 || e.tipoReducao < 1)
        return e.aliquota <= 0 || e.diferimento != 1 ? Limpa : PorDentro(e);
    return e.aliquota <= 0 || e.reducao <= 0 ? Limpa : ComReducao(e);
}

} // namespace

Desoneracao CalculaDesoneracao(const EntradaDesoneracao& e)
{
    const QString& m = e.metodo;
    if (m != "METODO_M" && m != "METODO_E" && m != "METODO_H" && m != "METODO_O" && m != "METODO_P")
        return {};
    if ((m == "METODO_O" || m == "METODO_P") && e.suframa)
        return {};
    // Comes before the benefit test, so these buyers get a value even without a benefit.
    if ((m == "METODO_M" || m == "METODO_H") && (e.suframaValido || e.orgaoPublico))
        return NaBase(e, e.orgaoPublico && !e.suframa ? 8 : 7);
    if (!e.beneficio)
        return Limpa;
    if (m == "METODO_M") {
        if (e.tipoTributacao == 1)
            return e.resolucao == 0 ? NaBase(e, 9) : Diferimento(e);
        return e.resolucao != 0 ? PorDentro(e) : NaBase(e, 9);
    }
    // METODO_M has returned by now; the other methods require a `resolucao` of exactly 1.
    if (e.resolucao != 1)
        return {};
    return e.tipoTributacao == 1 ? Diferimento(e) : PorDentro(e);
}

} // namespace item_entrada
