// The item's arithmetic against cases worked by hand from the rules: the goods value, the unit price, the ICMS with the
// note's shares, the other bases and the stock cost.
#include "purchasing/notas/itens/CalculoItem.h"

#include <gtest/gtest.h>

using namespace item_entrada;

// Each function gets a value that brings out its rule: 0,125 is exact in binary, a true tie, so
// Redonda goes away from zero to 0,13 and RedondaValores to the even cent, 0,12.
TEST(CalculoItem, TheFourRoundingsStayApart)
{
    EXPECT_DOUBLE_EQ(Redonda(2, 0.125), 0.13);
    EXPECT_DOUBLE_EQ(RedondaValores(2, 0.125), 0.12);
    // The double nearest 2,675 lies just below it, so rounding its binary value would give 2,67;
    // the expected 2,68 needs the decimal text.
    EXPECT_DOUBLE_EQ(CentavosPorTexto(2.675), 2.68);
    EXPECT_DOUBLE_EQ(TruncaCentavos(2.679), 2.67);
    // Away from zero holds for negatives too: rounding halves upwards would give -0,12.
    EXPECT_DOUBLE_EQ(Redonda(2, -0.125), -0.13);
    EXPECT_DOUBLE_EQ(RedondaValores(2, 0.135), 0.14);
}

struct CasoMercadoria {
    const char* nome;
    ValorMercadoria entrada;
    double mercadoria, desconto;
    bool descontoMaior;
};

// The gross is quantity times price, and the discount comes off it by percentage or, without one,
// by value. 10 × 5 is 50: 10 % leaves 45, a typed 3 leaves 47.
TEST(CalculoItem, GoodsValueFromQuantityPriceAndDiscount)
{
    // A discount of 60 on a gross of 50 is not applied: the goods stay 50, the discount returns as
    // 0 and the flag is raised. A discount of 100 % does not exceed the gross and gives 0 without
    // the flag. With a quantity of 0 there is no gross, so the 77 typed stands.
    const CasoMercadoria casos[] = {
        // 1 × 0,125 is 0,13 in the database's rounding.
        {"half away from zero", {.quantidade = 1, .valorUnitario = 0.125}, 0.13, 0, false},
        // 50,00 less 10 %: the percentage wins over the value typed, which stays.
        {"percentage wins",
         {.quantidade = 10, .valorUnitario = 5, .percentualDesconto = 10, .valorDesconto = 3},
         45,
         3,
         false},
        {"discount value", {.quantidade = 10, .valorUnitario = 5, .valorDesconto = 3}, 47, 3, false},
        {"discount above the gross", {.quantidade = 10, .valorUnitario = 5, .valorDesconto = 60}, 50, 0, true},
        {"no gross keeps the goods typed", {.quantidade = 0, .valorUnitario = 5, .valorMercadoria = 77}, 77, 0, false},
        {"a whole discount leaves nothing",
         {.quantidade = 10, .valorUnitario = 5, .percentualDesconto = 100},
         0,
         0,
         false},
    };
    for (const CasoMercadoria& c : casos) {
        const ResultadoMercadoria r = CalculaValorMercadoria(c.entrada);
        EXPECT_DOUBLE_EQ(r.valorMercadoria, c.mercadoria) << c.nome;
        EXPECT_DOUBLE_EQ(r.valorDesconto, c.desconto) << c.nome;
        EXPECT_EQ(r.descontoMaiorQueBruto, c.descontoMaior) << c.nome;
    }
}

// The reverse of the goods value: the arguments are goods, discount percentage, discount value and
// quantity. A percentage is undone by division, a value by addition, and the result is empty where
// there is no usable divisor, as with a quantity of 0.
TEST(CalculoItem, UnitPriceBackFromTheGoodsValueNeedsADivisor)
{
    EXPECT_DOUBLE_EQ(*CalculaValorUnitarioItem(45, 10, 0, 10), 5); // 45 / 0,9 / 10
    EXPECT_DOUBLE_EQ(*CalculaValorUnitarioItem(45, 0, 5, 10), 5);  // (45 + 5) / 10
    EXPECT_DOUBLE_EQ(*CalculaValorUnitarioItem(50, 0, 0, 4), 12.5);
    EXPECT_FALSE(CalculaValorUnitarioItem(50, 0, 0, 0));
    // 100 % makes the divisor 1 − 1 = 0, so no price leads back from the goods value.
    EXPECT_FALSE(CalculaValorUnitarioItem(50, 100, 0, 10));
    // 120 % would make the divisor −0,2 and the price negative, so the guard must cover more than
    // zero.
    EXPECT_FALSE(CalculaValorUnitarioItem(50, 120, 0, 10));
}

// A row of the ICMS table. Members left out of a designated initializer take their defaults, on
// the expected side too, so a row also states which results must stay at their defaults.
struct CasoICMS {
    const char* nome;
    EntradaICMS entrada;
    ResultadoICMS esperado;
};

// The item's part of the note's discount and expenses is its goods value over the note's products.
// The base is the goods less the discount, plus expenses, freight and IPI, then reduced; the rate
// applies to that.
TEST(CalculoItem, IcmsOfAnItemWithTheNotesShares)
{
    // Exempt items return no rate, reduction, base or value but still carry their discount share,
    // 50 × 300 / 1000 = 15. A typed base of 80 yields 14,40 at 18 %, and a price-list value of 150
    // replaces the goods of 100: 12 % of it is 18. With naoConsideraDesconto the base stays 300,
    // not 285, although the share of 15 is still reported.
    const CasoICMS casos[] = {
        {"taxed at 18 %",
         {.aliquota = 18, .valorMercadoria = 100, .totalProdutos = 100, .tipoTributacao = 1},
         {.aliquota = 18, .base = 100, .valor = 18}},
        // 100 × (1 − 33,33 %) = 66,67; × 12 % = 8,0004.
        {"reduced base",
         {.aliquota = 12, .reducao = 33.33, .valorMercadoria = 100, .totalProdutos = 100, .tipoTributacao = 1},
         {.aliquota = 12, .reducao = 33.33, .base = 66.67, .valor = 8}},
        // 300 of 1.000: discount 15,00 of 50, expenses 6,00 of 20; 300 − 15 + 6 + 10 freight = 301; × 17 % = 51,17.
        {"shares and freight",
         {.aliquota = 17,
          .descontoNota = 50,
          .valorMercadoria = 300,
          .totalProdutos = 1000,
          .despesasNota = 20,
          .frete = 10,
          .tipoTributacao = 1},
         {.aliquota = 17, .base = 301, .valor = 51.17, .descontoRateado = 15, .despesasRateadas = 6}},
        {"IPI in the base",
         {.aliquota = 12, .valorMercadoria = 200, .totalProdutos = 200, .ipiNaBase = 10, .tipoTributacao = 1},
         {.aliquota = 12, .base = 210, .valor = 25.2}},
        // 12,50 × 1 % = 0,125, half to even.
        {"value half to even",
         {.aliquota = 1, .valorMercadoria = 12.5, .totalProdutos = 12.5, .tipoTributacao = 1},
         {.aliquota = 1, .base = 12.5, .valor = 0.12}},
        // 0,25 × 50 % = 0,125, half to even; × 10 % = 0,012.
        {"base half to even",
         {.aliquota = 10, .reducao = 50, .valorMercadoria = 0.25, .totalProdutos = 0.25, .tipoTributacao = 1},
         {.aliquota = 10, .reducao = 50, .base = 0.12, .valor = 0.01}},
        {"exempt has no ICMS",
         {.aliquota = 18,
          .reducao = 10,
          .descontoNota = 50,
          .valorMercadoria = 300,
          .totalProdutos = 1000,
          .tipoTributacao = 2},
         {.descontoRateado = 15}},
        {"a special CST 090 keeps its rate",
         {.aliquota = 18, .valorMercadoria = 100, .totalProdutos = 100, .tipoTributacao = 3, .mantemAliquota = true},
         {.aliquota = 18, .base = 100, .valor = 18}},
        {"a base typed is kept",
         {.aliquota = 18,
          .base = 80,
          .valorMercadoria = 100,
          .totalProdutos = 100,
          .tipoTributacao = 1,
          .atualizaBase = false},
         {.aliquota = 18, .base = 80, .valor = 14.4}},
        {"discount left in the base",
         {.aliquota = 10,
          .descontoNota = 50,
          .valorMercadoria = 300,
          .totalProdutos = 1000,
          .tipoTributacao = 1,
          .naoConsideraDesconto = true},
         {.aliquota = 10, .base = 300, .valor = 30, .descontoRateado = 15}},
        {"price-list base",
         {.aliquota = 12,
          .valorMercadoria = 100,
          .totalProdutos = 100,
          .tipoTributacao = 1,
          .basePauta = true,
          .valorPauta = 150},
         {.aliquota = 12, .base = 150, .valor = 18}},
        // 1 of 8: 1 × 100 / 8 × 1 / 100 = 0,125 of the discount, half to even.
        {"share half to even",
         {.descontoNota = 1, .valorMercadoria = 1, .totalProdutos = 8, .tipoTributacao = 2},
         {.descontoRateado = 0.12}},
    };
    for (const CasoICMS& c : casos) {
        const ResultadoICMS r = CalculaICMSItemEntrada(c.entrada);
        EXPECT_DOUBLE_EQ(r.aliquota, c.esperado.aliquota) << c.nome;
        EXPECT_DOUBLE_EQ(r.reducao, c.esperado.reducao) << c.nome;
        EXPECT_DOUBLE_EQ(r.base, c.esperado.base) << c.nome;
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the value must come back
        // already rounded: 66,67 × 12 % is 8,0004 and would fail against 8.
        EXPECT_DOUBLE_EQ(r.valor, c.esperado.valor) << c.nome;
        EXPECT_DOUBLE_EQ(r.descontoRateado, c.esperado.descontoRateado) << c.nome;
        EXPECT_DOUBLE_EQ(r.despesasRateadas, c.esperado.despesasRateadas) << c.nome;
    }
}

TEST(CalculoItem, BasesOfIpiPisCofinsAndIss)
{
    const BasesItem b{.valorMercadoria = 100, .despesas = 5, .desconto = 3, .frete = 10, .valorIpi = 8};
    // With true the IPI stays out: 100 + 5 − 3 + 10 = 112. With false its 8 is added, giving 120.
    EXPECT_DOUBLE_EQ(BaseIPI(b, true), 112);
    EXPECT_DOUBLE_EQ(BaseIPI(b, false), 120);
    EXPECT_DOUBLE_EQ(BasePisCofins(b), 112);
    // The ISS base takes no freight: 100 + 5 − 3 = 102.
    EXPECT_DOUBLE_EQ(BaseISS(b), 102);
    BasesItem semDesconto = b;
    semDesconto.naoConsideraDesconto = true;
    EXPECT_DOUBLE_EQ(BaseIPI(semDesconto, true), 115);
    // Of these three bases only that of PIS and COFINS ignores naoConsideraDesconto: the discount
    // of 3 still comes off, while the other two rise by it to 115 and 105.
    EXPECT_DOUBLE_EQ(BasePisCofins(semDesconto), 112);
    EXPECT_DOUBLE_EQ(BaseISS(semDesconto), 105);
}

// The cost is a total, not a unit price: the quantity of 10 does not divide it. In the first case
// the IPI, ICMS, PIS and COFINS credits are taken out, and the note's discount and expenses enter
// by the item's share of its products.
TEST(CalculoItem, StockCostTakesTheCreditsOutAndTheAdditionsIn)
{
    // Half of a note of 2.000 with 100 of discount and 40 of expenses: 50 and 20. IPI 5 % of 1.000 is 50; the ICMS
    // credit is 12 % of 1.000 − 50; PIS and COFINS as typed. 1.000 + 50 − 50 − 114 − 16,50 − 76 − 50 + 20 + 20.
    const CustoItem credita{.quantidadeEstoque = 10,
                            .valorMercadoria = 1000,
                            .valorIpi = 50,
                            .valorFrete = 20,
                            .totalProdutosNota = 2000,
                            .descontosNota = 100,
                            .despesasNota = 40,
                            .aliquotaIpi = 5,
                            .aliquotaIcms = 12,
                            .valorPis = 16.5,
                            .valorCofins = 76,
                            .creditaIpi = true,
                            .creditaIcms = true,
                            .creditaPis = true,
                            .creditaCofins = true};
    EXPECT_DOUBLE_EQ(CustoTotalItem(credita), 783.5);

    // A base reduced to nothing takes the credit on the whole net value.
    EXPECT_DOUBLE_EQ(CustoTotalItem({.valorMercadoria = 100,
                                     .totalProdutosNota = 100,
                                     .aliquotaIcms = 18,
                                     .reducaoIcms = 100,
                                     .creditaIcms = true}),
                     82);

    // The ST retained before enters when no ST is charged; the DIFAL enters whatever its box says.
    EXPECT_DOUBLE_EQ(CustoTotalItem({.valorMercadoria = 100,
                                     .totalProdutosNota = 100,
                                     .valorIcmsStRetido = 7.35,
                                     .valorDifal = 3.1,
                                     .creditaIcmsSt = true}),
                     110.45);
    // The 4,00 charged shuts out the 7,35 retained before; both together would give 111,35. With
    // creditaIcmsSt set the tax is added, not taken out like the other credits.
    EXPECT_DOUBLE_EQ(CustoTotalItem({.valorMercadoria = 100,
                                     .totalProdutosNota = 100,
                                     .valorIcmsSt = 4,
                                     .valorIcmsStRetido = 7.35,
                                     .creditaIcmsSt = true}),
                     104);
}

#include "purchasing/notas/itens/Desoneracao.h"

struct CasoDesoneracao {
    const char* nome;
    EntradaDesoneracao entrada;
    Desoneracao esperado;
};

// Three outcomes are told apart: Escreve gives an amount, while Limpa and Mantem give none and
// differ in whether the old value is to go or to stay.
TEST(CalculoItem, DesonerationByMethodSituationAndRegistration)
{
    using D = Desoneracao;
    // A rate on the base is 1000 × 10 % = 100. The gross-up starts from a net value: 900 / 0,9 is
    // 1000, of which 10 % is 100. With a reduction of 20 the factor is 1 − 0,08 = 0,92, and 920 −
    // 900 leaves 20. A deferral without a reduction uses the plain gross-up; with neither, the
    // value is cleared. The registration goes before the public body: the public-body rows with
    // suframa expect motivo 7, the one without it 8.
    const CasoDesoneracao casos[] = {
        {"public body, on the base",
         {.metodo = "METODO_M", .aliquota = 10, .base = 1000, .orgaoPublico = true},
         {D::Escreve, 100, 8, false}},
        {"a valid SUFRAMA registration",
         {.metodo = "METODO_M",
          .aliquota = 10,
          .base = 1000,
          .suframa = true,
          .suframaValido = true,
          .orgaoPublico = true},
         {D::Escreve, 100, 7, false}},
        {"a public body with an expired registration",
         {.metodo = "METODO_H", .aliquota = 10, .base = 1000, .suframa = true, .orgaoPublico = true},
         {D::Escreve, 100, 7, false}},
        {"M, exempt, benefit without resolution",
         {.metodo = "METODO_M", .tipoTributacao = 2, .beneficio = true, .aliquota = 10, .base = 500},
         {D::Escreve, 50, 9, false}},
        // 900 / 0,9 × 0,1
        {"E, exempt, benefit with resolution: gross-up",
         {.metodo = "METODO_E",
          .tipoTributacao = 2,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 10,
          .mercadoria = 900},
         {D::Escreve, 100, 9, true}},
        // (1 − 0,1 × 0,8) × 900 / 0,9 − 900
        {"taxed with a reduction",
         {.metodo = "METODO_E",
          .tipoTributacao = 1,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 10,
          .mercadoria = 900,
          .reducao = 20,
          .tipoReducao = 1},
         {D::Escreve, 20, 9, true}},
        {"taxed and deferred: gross-up",
         {.metodo = "METODO_E",
          .tipoTributacao = 1,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 10,
          .mercadoria = 900,
          .diferimento = 1,
          .tipoReducao = 1},
         {D::Escreve, 100, 9, true}},
        {"taxed, reduction allowed but none typed",
         {.metodo = "METODO_E",
          .tipoTributacao = 1,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 10,
          .mercadoria = 900,
          .tipoReducao = 1},
         {D::Limpa}},
        {"H without resolution keeps the value",
         {.metodo = "METODO_H", .tipoTributacao = 2, .beneficio = true, .aliquota = 10, .mercadoria = 900},
         {D::Mantem}},
        {"P does nothing with a registration",
         {.metodo = "METODO_P",
          .tipoTributacao = 2,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 10,
          .suframa = true},
         {D::Mantem}},
        {"O without benefit clears", {.metodo = "METODO_O", .tipoTributacao = 2, .aliquota = 10}, {D::Limpa}},
        {"an unknown method", {.metodo = "", .tipoTributacao = 2, .beneficio = true, .aliquota = 10}, {D::Mantem}},
        // A whole desoneration leaves nothing to gross up; on the base it is the whole base.
        {"a rate of 100 % writes no gross-up",
         {.metodo = "METODO_E",
          .tipoTributacao = 2,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 100,
          .mercadoria = 900},
         {D::Mantem}},
        {"a rate of 100 % with a reduction",
         {.metodo = "METODO_E",
          .tipoTributacao = 1,
          .beneficio = true,
          .resolucao = 1,
          .aliquota = 100,
          .mercadoria = 900,
          .reducao = 20,
          .tipoReducao = 1},
         {D::Mantem}},
        {"a rate of 100 % on the base",
         {.metodo = "METODO_M", .tipoTributacao = 2, .beneficio = true, .aliquota = 100, .base = 500},
         {D::Escreve, 500, 9, false}},
    };
    for (const CasoDesoneracao& c : casos) {
        const Desoneracao r = CalculaDesoneracao(c.entrada);
        EXPECT_EQ(r.acao, c.esperado.acao) << c.nome;
        // Compared with a tolerance because the gross-up divides by 0,9 and its result need not be
        // an exact double.
        EXPECT_NEAR(r.valor, c.esperado.valor, 1e-9) << c.nome;
        // Rows that give only an action still check these members against their defaults, so a
        // Limpa or Mantem must not carry a leftover reason.
        EXPECT_EQ(r.motivo, c.esperado.motivo) << c.nome;
        EXPECT_EQ(r.comCodigo, c.esperado.comCodigo) << c.nome;
    }
}
