#include "purchasing/notas/detalhe/Vencimentos.h"

#include <gtest/gtest.h>

namespace {

Currency C(double valor)
{
    return Currency(valor);
}

TEST(Vencimentos, TheInstalmentsTakeTheirSharesAndTheLastTheRest)
{
    struct Caso {
        const char* nome;
        double restante;
        double retidos;
        QVector<ParcelaFrete> regra;
        QVector<double> esperado;
    };
    const Caso casos[] = {
        {"half to even, the last takes the rest", 0.25, 0, {{1, 50, 10}, {2, 50, 20}}, {0.12, 0.13}},
        {"thirds", 100, 0, {{1, 33.33, 0}, {2, 33.33, 0}, {3, 33.34, 0}}, {33.33, 33.33, 33.34}},
        {"the withheld taxes come off the last once", 1000, 15, {{1, 50, 0}, {2, 50, 0}}, {500, 485}},
        {"a single instalment carries R less W", 1000, 15.004, {{1, 100, 30}}, {985}},
        {"the highest number is the last wherever it stands", 10, 0, {{3, 20, 0}, {1, 30, 0}, {2, 50, 0}}, {2, 3, 5}},
    };
    for (const Caso& caso : casos) {
        QVector<Currency> esperado;
        for (double valor : caso.esperado)
            esperado << C(valor);
        EXPECT_EQ(ValoresParcelasFrete(C(caso.restante), C(caso.retidos), caso.regra), esperado) << caso.nome;
    }
}

TEST(Vencimentos, TheRemainderAndItsGuards)
{
    EXPECT_EQ(ValorRestanteNota(C(1000), C(200)).valor, C(800));
    EXPECT_TRUE(ValorRestanteNota(C(1000), C(1000)).aviso.isEmpty());
    EXPECT_EQ(ValorRestanteNota(C(0), C(0)).aviso,
              "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
    EXPECT_EQ(
        ValorRestanteNota(C(100), C(100.01)).aviso,
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!");

    EXPECT_TRUE(GeraTituloRestante(C(1000), C(15)));
    EXPECT_FALSE(GeraTituloRestante(C(1000), C(1000)));
    EXPECT_FALSE(GeraTituloRestante(C(15), C(20)));
    EXPECT_FALSE(GeraTituloRestante(C(10.004), C(10)));
}

} // namespace
