/*
 * Checks the instruction rules as plain functions, without a screen or a database. Rounding and
 * number reading come first and last, because the complements between them are texts that must
 * survive being written and read back. The tables give one case per kind of return, with the
 * expected text or code beside it.
 */
#include "finance/receivables/instrucoes/Instrucao.h"

#include <gtest/gtest.h>

using namespace instrucao;

// Truncar rounds in spite of its name. 10.125 is exact in binary, so it is a true half and goes up
// to 10.13.
TEST(Instrucao, TruncarRoundsHalfUpOnTheThousandths)
{
    EXPECT_DOUBLE_EQ(Truncar(10.125), 10.13);
    EXPECT_DOUBLE_EQ(Truncar(10.124), 10.12);
    EXPECT_DOUBLE_EQ(Truncar(7), 7);
}

TEST(Instrucao, ReturnComplementFollowsTheReturn)
{
    // The open value, 5000 less 100, caps the proposal: returns of 6000 and 4950 both give 4900,
    // while 300 passes unchanged.
    const TituloInstruido titulo{.valor = 5000, .abatimento = 100, .valorAberto = 4900};
    struct Caso {
        Devolucao devolucao;
        QString esperado;
    } casos[] = {
        {{.composicao = "O", .descontoSobrepreco = 10.125}, "10,13"},
        // A total of 1000 or more must read back as a number: no thousands separator.
        {{.escolha = 1, .totalDesconto2 = 1200.5, .totalValorIcmsSt = 34.25}, "1234,75"},
        {{.tipo = 3, .totalDesconto2 = 10, .totalValorIcmsSt = 0}, "10,00"},
        {{.escolha = 1, .totalDesconto2 = 6000, .totalValorIcmsSt = 0}, "4900"},
        {{.escolha = 0, .totalGeral = 1500.5}, "1500,5"},
        {{.agrupamento = 1, .totalDesconto = 300}, "300"},
        {{.agrupamento = 1, .totalDesconto = 4950}, "4900"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ComplementoDevolucao(caso.devolucao, titulo), caso.esperado) << caso.esperado.toStdString();
}

TEST(Instrucao, EachChargeFollowsItsOwnSetting)
{
    // The same setting works in opposite ways on the two charges. It leaves the daily interest at
    // the rate, 0.5, where an empty one gives 0.5% of 1000, which is 5; but it turns the fine of 2
    // into 2% of 1000, which is 20.
    const Encargos c = EncargosEspecie(1000, 0.5, 2, "metodo_c", "");
    EXPECT_DOUBLE_EQ(c.moraDiaria, 0.5);
    EXPECT_DOUBLE_EQ(c.multa, 2);
    const Encargos m = EncargosEspecie(1000, 0.5, 2, "", "METODO_C");
    EXPECT_DOUBLE_EQ(m.moraDiaria, 5);
    EXPECT_DOUBLE_EQ(m.multa, 20);
}

TEST(Instrucao, AReturnProposesTheInstructionOfItsKindWithOrWithoutSending)
{
    // Eight different codes, so a wrong result shows which parameter was taken. A kind of return
    // with no parameter gives 0.
    const ParametrosDevolucao p{.parcial = 1,
                                .integral = 2,
                                .parcialDeposito = 3,
                                .integralDeposito = 4,
                                .classificacaoSemEnvio = 5,
                                .classificacaoComEnvio = 6,
                                .outraVendaComEnvio = 7,
                                .outraVendaSemEnvio = 8};
    struct Caso {
        Devolucao devolucao;
        qint64 comEnvio, semEnvio;
    } casos[] = {
        {{.tipo = 0, .classificacao = true}, 6, 5}, {{.tipo = 6, .escolha = 1}, 6, 5},
        {{.tipo = 0, .escolha = 0}, 1, 3},          {{.tipo = 1, .escolha = 1}, 2, 4},
        {{.tipo = 8, .escolha = 1}, 7, 8},          {{.tipo = 3}, 0, 0},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(InstrucaoDevolucao(caso.devolucao, p, true), caso.comEnvio) << caso.devolucao.tipo;
        EXPECT_EQ(InstrucaoDevolucao(caso.devolucao, p, false), caso.semEnvio) << caso.devolucao.tipo;
    }
}

TEST(Instrucao, AComplementIsReadBackWithItsPointAsTheDecimalComma)
{
    EXPECT_DOUBLE_EQ(ComplementoNumerico("1234.75"), 1234.75);
    EXPECT_DOUBLE_EQ(ComplementoNumerico(" 12,5 "), 12.5);
    EXPECT_DOUBLE_EQ(ComplementoNumerico(""), 0);
    EXPECT_DOUBLE_EQ(ComplementoNumerico("1.234,75"), 0); // which is why complements carry no thousands separator
}
