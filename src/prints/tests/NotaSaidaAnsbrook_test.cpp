/*
 * Prints outgoing invoices on two forms and checks the text at fixed lines and columns, the page
 * breaks and the mark left on the invoice. Each fixture hands its query and its layout function to
 * ImpressaoNota, then gives the invoices numbers that the tests can foresee. A test that expects
 * paper queues its answers with prints.Confirm() before Imprime, which picks invoices by order
 * number. The pages are then read from prints, and the stored status or series through Nota.
 */
#include "prints/tests/ImpressaoNota.h"

namespace {

struct Ansbrook : ImpressaoNota {
    Ansbrook() : ImpressaoNota("ex_impressao_nota_saida_ansbrook", ImprimeNotaSaidaAnsbrook)
    {
        // The number follows from the order: order 7 gets 7007, printed with six digits as 007007.
        // Corvale starts from 6000 instead.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 7000 + SEQUENCIAL_PEDIDO");
    }
};

struct Corvale : ImpressaoNota {
    Corvale() : ImpressaoNota("ex_impressao_nota_saida_corvale", ImprimeNotaSaidaCorvale)
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 6000 + SEQUENCIAL_PEDIDO");
    }
};

} // namespace

TEST_F(Corvale, ShowsEachInvoiceInThePreviewToBePrintedFromThereAndMarksItOnce)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE = 'C', CONTROLA_NUMERACAO_NOTA = 1");
    auto& notas = Notas();
    // One answer is queued for each of the two invoices, because each comes out as an output of
    // its own and not as pages of one job.
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_TRUE(prints.Outputs[0].Previewed);
    EXPECT_TRUE(prints.Outputs[0].CanPrint);
    const DotMatrixPage& pagina = prints.Outputs[0].Job.Pages.at(0);
    EXPECT_EQ(pagina.At(4, 110), "XX");
    EXPECT_EQ(pagina.At(4, 155), "006007");
    EXPECT_EQ(pagina.At(90, 151), "006007");
    EXPECT_EQ(pagina.At(15, 151), FormatDateTime("dd/mm/yyyy", Today()));
    // Order 7's two titles share the first row of two.
    EXPECT_FALSE(pagina.At(25, 90).isEmpty());
    EXPECT_FALSE(pagina.At(25, 149).isEmpty());
    EXPECT_TRUE(pagina.LineText(26).trimmed().isEmpty());
    EXPECT_FALSE(pagina.At(32, 11).isEmpty());
    EXPECT_EQ(pagina.At(63, 145).trimmed(), FormatFloat("###,###,##0.00", Nota(7, "VALOR_TOTAL").AsFloat()));
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(7, "SERIE").AsString(), "C");

    // An invoice already printed is shown again but not marked again.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 0");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_EQ(prints.Last().Job.Pages.at(0).At(4, 155), "006007");
    EXPECT_EQ(Nota(7, "SERIE").AsString(), "C");
}

TEST_F(Corvale, CarriesOverAfterTwentyRows)
{
    auto& notas = Notas();
    ComLinhas(8, 25);
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(52, 8), "A TRANSPORTAR" + QString(43, '.'));
    // Twenty rows worth 20 each carry 400 over; the rows still to come are not in it.
    EXPECT_EQ(paginas[0].At(52, 66).trimmed(), FormatFloat("##,###,##0.00", 20 * 20));
    EXPECT_EQ(paginas[0].At(60, 3), QString(10, '*'));
    EXPECT_EQ(paginas[0].At(89, 153), "01 / 02");
    EXPECT_EQ(paginas[1].At(32, 8), "DE TRANSPORTE" + QString(43, '.'));
    EXPECT_FALSE(paginas[1].At(33, 11).isEmpty());
    EXPECT_EQ(paginas[1].At(89, 153), "02 / 02");
    EXPECT_FALSE(paginas[1].At(78, 2).isEmpty());
}

TEST_F(Corvale, ACarrierTaxNumberWithoutDigitsPrintsAsItStands)
{
    // The carrier is set as a firm, yet its number has no digits to format. It must print as
    // stored, and the invoice must still be marked.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET TIPO_PESSOA = 'J', CGC = 'ISENTO'");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    EXPECT_EQ(prints.Job().Pages.at(0).At(67, 135), "ISENTO");
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
}

TEST_F(Ansbrook, PrintsTheNarrowFormOnThePortOfItsKindAndMarksTheInvoice)
{
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const auto& saida = prints.Last();
    EXPECT_TRUE(saida.Previewed);
    EXPECT_TRUE(saida.CanPrint);
    const DotMatrixPage& pagina = saida.Job.Pages.at(0);
    EXPECT_EQ(pagina.At(6, 52), "XX");
    EXPECT_EQ(pagina.At(6, 70), "007007");
    EXPECT_EQ(pagina.FontAt(6, 70), TFonte(expandido));
    EXPECT_EQ(pagina.At(14, 73), FormatDateTime("dd/mm/yyyy", Today()));
    // Order 7's two titles: due date, then value, in the first two places of a row of three.
    EXPECT_FALSE(pagina.At(21, 8).isEmpty());
    EXPECT_FALSE(pagina.At(21, 34).isEmpty());
    // Two titles leave the third place of the row empty.
    EXPECT_TRUE(pagina.At(21, 60).isEmpty());
    EXPECT_EQ(pagina.FontAt(25, 2), TFonte(comp12));
    EXPECT_EQ(pagina.At(69, 71), "007007");
    EXPECT_EQ(pagina.At(49, 70).trimmed(), FormatFloat("###,###,##0.00", Nota(7, "VALOR_TOTAL").AsFloat()));
    EXPECT_TRUE(pagina.At(58, 35).startsWith("Seq."));
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
}

TEST_F(Ansbrook, CarriesOverAfterElevenRows)
{
    auto& notas = Notas();
    for (auto [linhas, paginas] : {std::pair{11, 1}, {12, 2}, {22, 2}, {23, 3}}) {
        // ComLinhas sets the number of lines instead of adding to it, so the rounds do not build
        // on each other.
        ComLinhas(8, linhas - 1); // and the seal row
        prints.Confirm();
        Imprime(notas, {{"NUMERO_PEDIDO", 8}});
        const auto& folhas = prints.Job().Pages;
        // Counting code 1001 over the pages shows that no product is lost or repeated at a break.
        // Carried lines have their text at column 8 and the seal row is no product, hence linhas -
        // 1.
        int produtos = 0;
        for (const auto& folha : folhas)
            for (int l = 25; l <= 36; ++l)
                produtos += folha.At(l, 2).trimmed() == "1001" ? 1 : 0;
        // A wrong page count ends the test here, before the checks below index a page that may not
        // exist.
        ASSERT_EQ(static_cast<int>(folhas.size()), paginas) << linhas;
        EXPECT_EQ(produtos, linhas - 1) << linhas;
        if (folhas.size() == 1)
            continue;
        QString total = FormatFloat("00", folhas.size());
        EXPECT_EQ(folhas[0].At(36, 8), "A TRANSPORTAR" + QString(43, '.'));
        EXPECT_EQ(folhas[0].At(65, 13), "Folha 01 / " + total + " - Continua...");
        EXPECT_EQ(folhas[0].At(47, 2), QString(10, '*'));
        EXPECT_EQ(folhas[1].At(25, 8), "DE TRANSPORTE" + QString(43, '.'));
        EXPECT_EQ(folhas.back().At(65, 13), "Folha " + total + " / " + total);
        EXPECT_EQ(folhas.back().At(37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    }
}

TEST_F(Ansbrook, AKindOfInvoicingWithoutAPortStopsTheRun)
{
    // With no kinds of invoicing left, no port can be found. The run must end with the message
    // alone: nothing is output, and the invoice is not marked as printed.
    Sql("DELETE FROM TALVO_VEN.TIPO_FATURAMENTO");
    auto& notas = Notas();
    user.Expect("Não há cadastro de porta para impressão para o tipo de faturamento.");
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_NE(Nota(7, "SITUACAO").AsString(), "I");
}
