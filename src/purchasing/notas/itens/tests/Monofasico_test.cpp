// The monophasic fuel ICMS against cases worked by hand from the rules: the taxable quantity, the amounts of each
// situation with their release boxes, and what the set-up of a situation writes.
#include "purchasing/notas/itens/Difal.h"
#include "purchasing/notas/itens/Monofasico.h"
#include "purchasing/notas/itens/RotinasEntrada.h"

#include <gtest/gtest.h>

using namespace item_entrada;

// The units match without regard to case, and only a pair with a rule is converted: kilograms to
// tonnes divides by 1000, kilograms to grams multiplies by it. A pair with no rule, or an empty
// taxable unit, hands the quantity back unchanged, so 100 litres against tonnes stay 100.
TEST(Monofasico, TheQuantityInTheTaxableUnit)
{
    const struct {
        const char *unidade, *tributavel;
        double quantidade, esperada;
    } casos[] = {
        {"kg", "KG", 10, 10},     // the same unit, whatever its case
        {"KG", "TON", 1500, 1.5}, // kilograms to tonnes
        {"KG", "G", 2, 2000},     {"MC", "KG", 5, 5},
        {"KG", "TON", -3, 0},   // a conversion of nothing positive is nothing
        {"L", "TON", 100, 100}, // litres against tonnes: no rule, the raw quantity
        {"L", "", 100, 100},
    };
    // The unit pair is streamed into the message because the cases have no name of their own.
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(QuantidadeUnidadeTributavel(c.unidade, c.tributavel, c.quantidade), c.esperada)
            << c.unidade << " " << c.tributavel;
}

TEST(Monofasico, TheAmountsOfEachSituation)
{
    // The figures in antes stand for what the item held before the calculation. They matter where
    // a release flag keeps a typed figure, and where a stale one has to be cleared or left alone.
    // Members not named in esperado keep their default and are compared too, so a case also fails
    // when the calculation fills a figure that belongs to another situation.
    const struct {
        const char* nome;
        EntradaMonofasico e;
        ValoresMonofasico antes, esperado;
    } casos[] = {
        // 1000 units at 1,47 a unit.
        {"02 own operation", {.sufixo = "02", .quantidade = 1000, .aliquota = 1.47}, {}, {.base = 1000, .valor = 1470}},
        {"02 with a typed base",
         {.sufixo = "02", .quantidade = 1000, .aliquota = 1.47, .liberaBase = true},
         {.base = 800},
         {.base = 800, .valor = 1176}},
        {"02 with a typed value",
         {.sufixo = "02", .quantidade = 1000, .aliquota = 1.47, .liberaValor = true},
         {.valor = 99},
         {.base = 1000, .valor = 99}},
        // Blend 27 %: base 1000 − 270 = 730; retained 0,27 × 730 / 0,73 = 270 at 1,10 = 297,00.
        {"15 with retention",
         {.sufixo = "15", .quantidade = 1000, .aliquota = 1.2, .indiceMistura = 27, .adRemReten = 1.1},
         {},
         {.base = 730, .valor = 876, .qBCMonoReten = 270, .vICMSMonoReten = 297}},
        {"15 half to the destination",
         {.sufixo = "15",
          .quantidade = 1000,
          .aliquota = 1.2,
          .indiceMistura = 27,
          .percentualDestino = 50,
          .adRemReten = 1.1,
          .produtoAnp = "420102004"},
         {},
         {.base = 730, .valor = 876, .qBCMonoReten = 270, .vICMSMonoReten = 148.5}},
        {"15 a destination of 2 or less is a fraction",
         {.sufixo = "15",
          .quantidade = 1000,
          .aliquota = 1.2,
          .indiceMistura = 27,
          .percentualDestino = 0.5,
          .adRemReten = 1.1,
          .produtoAnp = "420105001"},
         {},
         {.base = 730, .valor = 876, .qBCMonoReten = 270, .vICMSMonoReten = 148.5}},
        {"15 a destination of 2 doubles",
         {.sufixo = "15",
          .quantidade = 1000,
          .aliquota = 1.2,
          .indiceMistura = 27,
          .percentualDestino = 2,
          .adRemReten = 1.1,
          .produtoAnp = "420102005"},
         {},
         {.base = 730, .valor = 876, .qBCMonoReten = 270, .vICMSMonoReten = 594}},
        {"15 the destination only of the three fuels",
         {.sufixo = "15",
          .quantidade = 1000,
          .aliquota = 1.2,
          .indiceMistura = 27,
          .percentualDestino = 50,
          .adRemReten = 1.1,
          .produtoAnp = "320101001"},
         {},
         {.base = 730, .valor = 876, .qBCMonoReten = 270, .vICMSMonoReten = 297}},
        {"15 a typed retained value stays",
         {.sufixo = "15",
          .quantidade = 1000,
          .aliquota = 1.2,
          .indiceMistura = 27,
          .percentualDestino = 50,
          .adRemReten = 1.1,
          .produtoAnp = "420102004",
          .liberaVICMSMonoReten = true},
         {.vICMSMonoReten = 12},
         {.base = 730, .valor = 876, .qBCMonoReten = 270, .vICMSMonoReten = 12}},
        // 500 at 1,47 = 735,00, 40 % of it deferred: 294,00, the rest 441,00.
        {"53 deferred",
         {.sufixo = "53", .quantidade = 500, .aliquota = 1.47, .icmsDiferido = 40},
         {},
         {.base = 500, .valor = 441, .vICMSMonoOp = 735, .vICMSMonoDif = 294}},
        {"53 without deferral",
         {.sufixo = "53", .quantidade = 500, .aliquota = 1.47},
         {.vICMSMonoDif = 5},
         {.base = 500, .valor = 735, .vICMSMonoOp = 735}},
        // 300 retained before at 1,47: 441,00; the item's own ICMS is none.
        {"61 retained before",
         {.sufixo = "61", .quantidade = 300, .adRemRet = 1.47},
         {.base = 9, .valor = 9},
         {.qBCMonoRet = 300, .vICMSMonoRet = 441}},
        {"61 with a typed quantity",
         {.sufixo = "61", .quantidade = 300, .adRemRet = 1.47, .liberaQBCMonoRet = true},
         {.qBCMonoRet = 250},
         {.qBCMonoRet = 250, .vICMSMonoRet = 367.5}},
        {"another suffix changes nothing", {.sufixo = "00", .quantidade = 300}, {.base = 7}, {.base = 7}},
    };
    for (const auto& c : casos) {
        const ValoresMonofasico v = CalculaIcmsMonofasico(c.e, c.antes);
        // A released base stays as typed, 800 against a quantity of 1000. Otherwise 02 and 53 take
        // the quantity, 15 takes it less the blend, and 61 wipes the 9 it found.
        EXPECT_DOUBLE_EQ(v.base, c.esperado.base) << c.nome;
        // The value follows the base actually used, typed or computed: 800 × 1,47 = 1176. A typed
        // value does not work back into the base, which stays 1000 beside the typed 99. For 53
        // this is what remains after the deferral, 735 − 294 = 441.
        EXPECT_DOUBLE_EQ(v.valor, c.esperado.valor) << c.nome;
        // The destination percentage never touches the retained quantity: it stays 270 whether the
        // share is 50, 0,5 or 2.
        EXPECT_DOUBLE_EQ(v.qBCMonoReten, c.esperado.qBCMonoReten) << c.nome;
        // The share applies to the value only: 297 × 50 % = 148,50, and 0,5 gives the same because
        // 2 or less is read as a factor. The boundary falls on the factor's side, so 2 means 297 ×
        // 2 = 594 and not 2 %. A typed value is kept as it is, with no share taken from the 12.
        EXPECT_DOUBLE_EQ(v.vICMSMonoReten, c.esperado.vICMSMonoReten) << c.nome;
        EXPECT_DOUBLE_EQ(v.qBCMonoRet, c.esperado.qBCMonoRet) << c.nome;
        // The value is worked from the typed quantity when there is one: 250 × 1,47 = 367,50, not
        // the 441,00 of the item's 300.
        EXPECT_DOUBLE_EQ(v.vICMSMonoRet, c.esperado.vICMSMonoRet) << c.nome;
        // The value of the whole operation before deferral, filled for 53 even when nothing is
        // deferred.
        EXPECT_DOUBLE_EQ(v.vICMSMonoOp, c.esperado.vICMSMonoOp) << c.nome;
        // With no deferral percentage the 5 left from before must go back to zero, or it would
        // stand beside a value of 735 that has nothing deferred.
        EXPECT_DOUBLE_EQ(v.vICMSMonoDif, c.esperado.vICMSMonoDif) << c.nome;
    }
}

// The retained quantity divides by one less the blend, as in 0,27 × 730 / 0,73. At 100 % that
// divisor is zero and above it negative, so the limit itself already counts as invalid.
TEST(Monofasico, ABlendOfAHundredPercentLeavesNothingToRetainFrom)
{
    EXPECT_TRUE(IndiceMisturaInvalido({.sufixo = "15", .indiceMistura = 100}));
    EXPECT_TRUE(IndiceMisturaInvalido({.sufixo = "15", .indiceMistura = 120}));
    EXPECT_FALSE(IndiceMisturaInvalido({.sufixo = "15", .indiceMistura = 99.99}));
    // Suffix 02 does not divide by the blend, so the same 100 is accepted there.
    EXPECT_FALSE(IndiceMisturaInvalido({.sufixo = "02", .indiceMistura = 100}));
}

TEST(Monofasico, TheSetUpWritesTheColumnsOfTheSituation)
{
    // An empty result means the set-up does not write the column at all, which is different from
    // writing zero: a column left out keeps what the item already holds.
    const auto valor = [](const std::vector<Coluna>& colunas, const char* nome) -> std::optional<double> {
        for (const Coluna& c : colunas)
            if (QString(c.nome) == nome)
                return c.valor;
        return std::nullopt;
    };
    // The parameters are all non-zero, so a zero found below was put there by the set-up and not
    // merely passed through.
    const ParametrosMonofasico p{.aliquota = 1.5,
                                 .reducao = 20,
                                 .icmsDiferido = 30,
                                 .adRemRet = 1.3,
                                 .adRemReten = 1.12345,
                                 .motivo = 1,
                                 .indiceMistura = 27,
                                 .percentualDestino = 50};
    // 1,5 less 20 % is 1,2.
    const auto quinze = ColunasMonofasico(true, "15", p);
    EXPECT_DOUBLE_EQ(*valor(quinze, "ICMS"), 1.2);
    // The rate is kept to four decimals.
    EXPECT_DOUBLE_EQ(*valor(quinze, "ADREMICMSRETEN"), 1.1235);
    EXPECT_DOUBLE_EQ(*valor(quinze, "MOTREDADREM"), 1);
    EXPECT_DOUBLE_EQ(*valor(quinze, "PERCENTUAL_INDICE_MISTURA"), 27);
    // The retained-before value belongs to 61, so choosing 15 clears it.
    EXPECT_DOUBLE_EQ(*valor(quinze, "VICMSMONORET"), 0);
    EXPECT_FALSE(valor(quinze, "QBCMONORETEN")); // computed, not set up

    const auto sessentaUm = ColunasMonofasico(true, "61", p);
    // The 1,5 passed in is ignored, since 61 has no ICMS of the item's own.
    EXPECT_DOUBLE_EQ(*valor(sessentaUm, "ICMS"), 0);
    // The 20 % reduction is not applied to this rate, which would otherwise be 1,04.
    EXPECT_DOUBLE_EQ(*valor(sessentaUm, "ADREMICMSRET"), 1.3);
    EXPECT_FALSE(valor(sessentaUm, "QBCMONORET")); // typed quantities and values stay
    EXPECT_FALSE(valor(sessentaUm, "VICMSMONORET"));

    const auto cinquentaTres = ColunasMonofasico(true, "53", p);
    EXPECT_DOUBLE_EQ(*valor(cinquentaTres, "ICMS_DIFERIDO"), 30);
    // The motive passed in is 1, but only 15 takes it over here; 53 gets 9, as does an item that
    // is not monophasic.
    EXPECT_DOUBLE_EQ(*valor(cinquentaTres, "MOTREDADREM"), 9);
    EXPECT_DOUBLE_EQ(*valor(cinquentaTres, "PERCENTUAL_DESTINO"), 0);

    // A "061" that the table does not mark as monophasic clears the columns.
    const auto nao = ColunasMonofasico(false, "61", p);
    EXPECT_DOUBLE_EQ(*valor(nao, "ICMS"), 0);
    // The same suffix and parameters gave 1,3 above, so the flag alone decides between setting and
    // clearing.
    EXPECT_DOUBLE_EQ(*valor(nao, "ADREMICMSRET"), 0);
    EXPECT_DOUBLE_EQ(*valor(nao, "MOTREDADREM"), 9);
    // A marked situation with an unhandled suffix yields no columns, so nothing is written,
    // whereas an unmarked one yields columns that clear.
    EXPECT_TRUE(ColunasMonofasico(true, "00", p).empty());
}

TEST(Monofasico, TheDesoneratedIcmsRoundsHalvesToEven)
{
    // Both are outputs passed by reference and overwritten by the call: the second call finds
    // 14,40 in icms and leaves 0,12.
    double icms = 0, desonerado = 0;
    CalculaICMSDesonerado(icms, desonerado, 100, 18, 20); // (100 − 20) × 18 % = 14,40; 18,00 − 14,40
    EXPECT_DOUBLE_EQ(icms, 14.40);
    EXPECT_DOUBLE_EQ(desonerado, 3.60);
    // 0,125 is exact in binary, so this is a true tie; rounding halves up would give 0,13.
    CalculaICMSDesonerado(icms, desonerado, 0.5, 25, 0); // 0,125: to the even cent
    EXPECT_DOUBLE_EQ(icms, 0.12);
}

TEST(Difal, TheSharingBetweenTheStates)
{
    // The fund is treated differently by the two bases. The double base takes it out of the
    // destination's part: 220 − 120 − 20 = 80. The reduced single base leaves that part whole at
    // 42 and reports the fund beside it, 2 % of the reduced 900 = 18.
    const struct {
        const char* nome;
        EntradaPartilha e;
        Partilha esperada;
    } casos[] = {
        // 1000 at 12 % from the origin: 120,00; (1000 − 120) / (1 − 0,20) = 1100; 20 % of it is 220, less 120.
        {"double base with the fund",
         {.duplaBase = true, .aliquotaDestino = 18, .aliquotaInterestadual = 12, .pobreza = 2, .base = 1000},
         {.baseDestino = 1100, .valorInicio = 0, .valorDestino = 80, .valorPobreza = 20}},
        // Without reduction or fund the database's base and value stand; 40 % of 73,17 stays with the origin.
        {"double base as the database works it",
         {.duplaBase = true,
          .aliquotaDestino = 18,
          .aliquotaInterestadual = 12,
          .partilha = 60,
          .base = 1000,
          .baseDifal = 1073.17,
          .valorDifal = 73.17},
         {.baseDestino = 1073.17, .valorInicio = 29.27, .valorDestino = 43.9}},
        // A fund of 85 % with 18 %: j would pass 1, and the destination's rate alone grosses up.
        {"double base, the destination's rate alone",
         {.duplaBase = true, .aliquotaDestino = 18, .aliquotaInterestadual = 12, .pobreza = 85, .base = 1000},
         {.baseDestino = 1073.17, .valorInicio = 0, .valorDestino = -776.83, .valorPobreza = 850}},
        // The single base: 6 % of 1000 is 60,00, shared 80/20.
        {"single base",
         {.aliquotaDestino = 18,
          .aliquotaInterestadual = 12,
          .partilha = 80,
          .base = 1000,
          .baseDifal = 1000,
          .valorDifal = 60},
         {.baseDestino = 1000, .valorInicio = 12, .valorDestino = 48}},
        // Reduced by 10 %: 900 at 18 % is 162,00, less the origin's 120,00.
        {"single base reduced",
         {.aliquotaDestino = 18,
          .aliquotaInterestadual = 12,
          .pobreza = 2,
          .reducaoDestino = 10,
          .base = 1000,
          .baseDifal = 1000,
          .valorDifal = 60},
         {.baseDestino = 1000, .valorInicio = 0, .valorDestino = 42, .valorPobreza = 18}},
    };
    for (const auto& c : casos) {
        const auto r = CalculaDifalPartilha(c.e);
        // The result is empty when no base can be worked, so the test stops here before reading
        // through it.
        ASSERT_TRUE(r) << c.nome;
        EXPECT_DOUBLE_EQ(r->baseDestino, c.esperada.baseDestino) << c.nome;
        // With a share of 60 the destination takes 43,90 of 73,17 and the origin the remaining
        // 29,27. Where a fund or a reduction makes the function work the value itself, the origin
        // gets nothing in these cases.
        EXPECT_DOUBLE_EQ(r->valorInicio, c.esperada.valorInicio) << c.nome;
        // This may be negative: a fund of 850 against a difference of 73,17 gives −776,83, with no
        // floor at zero.
        EXPECT_DOUBLE_EQ(r->valorDestino, c.esperada.valorDestino) << c.nome;
        // In the double base the fund is a percentage of the original base, 2 % of 1000 = 20, not
        // of the grossed-up 1100.
        EXPECT_DOUBLE_EQ(r->valorPobreza, c.esperada.valorPobreza) << c.nome;
    }
}

// Grossing up divides by one less the destination's rate, which is zero at 100 % and negative
// beyond, so the function returns no result instead of a figure. A fund or a reduction is enough
// to bring the division in.
TEST(Difal, ADestinationRateOfAHundredIsNoBaseToGrossUp)
{
    EXPECT_FALSE(CalculaDifalPartilha({.duplaBase = true, .aliquotaDestino = 100, .pobreza = 2, .base = 1000}));
    EXPECT_FALSE(CalculaDifalPartilha({.duplaBase = true, .aliquotaDestino = 120, .reducaoDestino = 5, .base = 1}));
    // Without reduction or fund nothing divides, and the database's figures stand.
    EXPECT_TRUE(CalculaDifalPartilha({.duplaBase = true, .aliquotaDestino = 100, .base = 1000}));
    // The single base never grosses up, so a rate of 100 still gives a result even with a fund.
    EXPECT_TRUE(CalculaDifalPartilha({.aliquotaDestino = 100, .pobreza = 2, .base = 1000}));
}
