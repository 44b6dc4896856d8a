/*
 * Runs the Corvale edition, which prints invoices that already bear their numbers and shows each
 * in a preview of its own. The fixture numbers the sample's invoices before the browser is opened.
 * The tests then read the captured pages and the invoice rows, checking the marking as printed,
 * the carry-over to a second page and a carrier's tax number that cannot be punctuated.
 */
#include "prints/tests/ImpressaoNota.h"

namespace {

struct Corvale : ImpressaoNota {
    Corvale() : ImpressaoNota("ex_impressao_nota_saida_corvale", ImprimeNotaSaidaCorvale)
    {
        // Order 7 gets 6007, printed as 006007.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 6000 + SEQUENCIAL_PEDIDO");
    }
};

} // namespace

TEST_F(Corvale, ShowsEachInvoiceInThePreviewToBePrintedFromThereAndMarksItOnce)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE = 'C', CONTROLA_NUMERACAO_NOTA = 1");
    auto& notas = Notas();
    // Two answers are queued, since each invoice is an output of its own with its own dialog.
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
    // The series comes from the company's sales parameters set above.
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
    // Twenty rows fill the first page, and the other five follow the carried total on the second.
    ComLinhas(8, 25);
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(52, 8), "A TRANSPORTAR" + QString(43, '.'));
    // Each row is worth 20, so the twenty rows of the first page carry 400 over.
    EXPECT_EQ(paginas[0].At(52, 66).trimmed(), FormatFloat("##,###,##0.00", 20 * 20));
    // Stars stand in this box on a page that is continued.
    EXPECT_EQ(paginas[0].At(60, 3), QString(10, '*'));
    EXPECT_EQ(paginas[0].At(89, 153), "01 / 02");
    EXPECT_EQ(paginas[1].At(32, 8), "DE TRANSPORTE" + QString(43, '.'));
    EXPECT_FALSE(paginas[1].At(33, 11).isEmpty());
    EXPECT_EQ(paginas[1].At(89, 153), "02 / 02");
    EXPECT_FALSE(paginas[1].At(78, 2).isEmpty());
}

TEST_F(Corvale, ACarrierTaxNumberWithoutDigitsPrintsAsItStands)
{
    // A legal person's tax number is normally printed with punctuation; a text without digits has
    // nothing to punctuate and must neither be altered nor stop the print.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET TIPO_PESSOA = 'J', CGC = 'ISENTO'");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    EXPECT_EQ(prints.Job().Pages.at(0).At(67, 135), "ISENTO");
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
}
