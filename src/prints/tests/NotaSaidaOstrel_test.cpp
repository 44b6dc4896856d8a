/*
 * Checks the Ostrel and Feldis invoice forms, which share a set of fields but place them on
 * different lines. Each fixture hands ImpressaoNota an export name together with the routine that
 * prints it. A test prepares the data, queues the answers to the print dialog, and then prints the
 * chosen grid rows. Afterwards it compares the page with the recorded state, the titles and the
 * sequence.
 */
#include "prints/tests/ImpressaoNota.h"

namespace {

struct Ostrel : ImpressaoNota {
    Ostrel() : ImpressaoNota("ex_impressao_nota_saida_ostrel", ImprimeNotaSaidaOstrel) {}
};

struct Feldis : ImpressaoNota {
    Feldis() : ImpressaoNota("ex_ImpressaoNotaSaidaFeldis", ImprimeNotaSaidaFeldis) {}
};

} // namespace

TEST_F(Ostrel, EachInvoiceIsItsOwnJobWithItsInstalmentsSideBySide)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    auto& notas = Notas();
    // Two answers are queued because each invoice is its own job and asks for itself.
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    const DotMatrixPage& pagina = prints.Outputs[0].Job.Pages.at(0);
    EXPECT_EQ(pagina.At(6, 108), "XX");
    EXPECT_EQ(pagina.At(4, 106), "001521");
    EXPECT_EQ(pagina.FontAt(4, 106), TFonte(expandido));
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(4, 106), "001522");
    EXPECT_EQ(pagina.At(14, 58), "5.101");

    // Order 7's two titles, under the invoice's new number.
    EXPECT_EQ(pagina.At(26, 59), AlinhaDireita("1521-01", 20));
    EXPECT_EQ(pagina.At(26, 85), AlinhaDireita("1521-02", 20));
    // Two slashes are one dd/mm/yyyy date, so this slot holds the due date of a single instalment.
    EXPECT_EQ(pagina.At(28, 59).trimmed().count('/'), 2);
    // The third slot stays empty, as order 7 has only two titles.
    EXPECT_TRUE(pagina.At(26, 113).isEmpty());
    EXPECT_FALSE(pagina.At(35, 20).isEmpty());
    EXPECT_FALSE(pagina.At(35, 157).isEmpty()); // the ICMS rate, without SUFRAMA

    // Without SUFRAMA and without a reduced base, the ICMS summary of the invoicing's taxes and the product
    // classifications.
    EXPECT_EQ(pagina.At(78, 97), "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    EXPECT_FALSE(pagina.At(79, 104).isEmpty());
    EXPECT_TRUE(pagina.At(85, 97).contains('-'));

    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(7), (QStringList{"1521-01", "1521-02"}));
    EXPECT_EQ(Sequencia(), 1522);
}

TEST_F(Ostrel, TwelveRowsPrintAndTwentyOneStopTheRunUnrecorded)
{
    ComLinhas(8, 12);
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");

    // Takes back what the first print recorded, the renamed title included, so that anything
    // changed after the second run was changed by that run.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '8-01' WHERE NUMERO_TITULO = '1521-01'");
    ComLinhas(8, 21);
    prints.Confirm();
    // The dialog is confirmed first and the refusal comes after it, so both have to be queued.
    user.Expect("A nota possui mais itens que o permitido!");
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "F");
    // The title keeps its old number: the refusal comes before anything is renamed, numbered or
    // marked.
    EXPECT_EQ(Titulos(8), (QStringList{"8-01"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(Ostrel, AValidSuframaRegistrationReplacesTheRatesTheSummaryAndTheListPrices)
{
    // The registration counts as valid here with a category that checks it, a number, and an
    // expiry date still 30 days ahead.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200400500', DATA_VALIDADE_SUFRAMA = TRUNC(SYSDATE) + 30 "
        "WHERE CODIGO_CLIENTE = 104");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(79, 12), "CADASTRO SUFRAMA Nº 200400500");
    // The ICMS rate, filled in the ordinary invoice, is blank here, and so is the heading of the
    // summary.
    EXPECT_TRUE(pagina.At(35, 157).isEmpty());
    EXPECT_TRUE(pagina.At(78, 97).isEmpty());
}

TEST_F(Ostrel, ProductsSoldBelowTheListPriceFillBlocksDownwards)
{
    // Twelve rows of product 1 at 2,00 against a list price of 9,50: five a block, at most twelve.
    Sql("UPDATE TALVO.CONFIG_TALVO SET TABELA_PAUTA = 99");
    Sql("INSERT INTO TALVO_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (99, 1, 9.5)");
    ComLinhas(8, 13);
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(78, 12), "Pauta Fiscal:");
    EXPECT_EQ(pagina.At(79, 12), "Produto   Valor Pauta");
    EXPECT_EQ(pagina.At(80, 21), AlinhaDireita("9,50", 12));
    EXPECT_FALSE(pagina.At(84, 12).isEmpty());
    EXPECT_FALSE(pagina.At(80, 36).isEmpty());
    EXPECT_FALSE(pagina.At(81, 60).isEmpty());
    EXPECT_TRUE(pagina.At(82, 60).isEmpty());
}

TEST_F(Ostrel, ACustomerStateOfBlanksIsAbroadAndGetsNoListPrices)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET TABELA_PAUTA = 99");
    Sql("INSERT INTO TALVO_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (99, 1, 9.5)");
    ComLinhas(8, 1);
    // The price list is set up as in the test before, where it does print; the blank state is what
    // suppresses it.
    ClienteSemEstado();
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_FALSE(prints.Last().Text().contains("Pauta Fiscal:"));
}

TEST_F(Feldis, StandsOnItsOwnLinesWithoutTheExitMark)
{
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(1, 127), "001521");
    // The place where Ostrel prints its XX must be empty on this form.
    EXPECT_TRUE(pagina.At(6, 108).isEmpty());
    EXPECT_EQ(pagina.At(11, 58), "5.101");
    // The titles and the first product row stand three lines higher than on Ostrel: 23 for 26, and
    // 32 for 35. The due dates move from 28 to 24.
    EXPECT_EQ(pagina.At(23, 59), AlinhaDireita("1521-01", 20));
    EXPECT_EQ(pagina.At(24, 59).trimmed().count('/'), 2);
    EXPECT_FALSE(pagina.At(26, 59).isEmpty());
    EXPECT_FALSE(pagina.At(32, 20).isEmpty());
    EXPECT_EQ(pagina.At(71, 43), "Pedido No. - 7");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1521);
}
