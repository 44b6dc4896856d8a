/*
 * Checks the Trevane invoice form, which prints under the number an invoice already has and leaves
 * the sequence alone. The fixture therefore gives the invoices their numbers first, and the tests
 * then confirm the dialog and print grid rows. They cover the fields and the recorded series, the
 * rows of a sheet, and the total carried from one sheet to the next. The seal row counts as a row,
 * so a sheet holds one product fewer than its capacity suggests.
 */
#include "prints/tests/ImpressaoNota.h"

namespace {

struct Trevane : ImpressaoNota {
    Trevane() : ImpressaoNota("ex_impressao_nota_saida_trevane", ImprimeNotaSaidaTrevane)
    {
        // The number is 5000 plus the order, so order 7 must print as 005007.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 5000 + SEQUENCIAL_PEDIDO");
    }
};

} // namespace

TEST_F(Trevane, PrintsEachInvoiceUnderItsNumberAfterThePrintDialogAndMarksIt)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE = 'T', CONTROLA_NUMERACAO_NOTA = 1");
    auto& notas = Notas();
    // One answer serves the run, although each invoice still becomes its own job.
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    const DotMatrixPage& pagina = prints.Outputs[0].Job.Pages.at(0);
    EXPECT_EQ(pagina.At(3, 103), "XX");
    EXPECT_EQ(pagina.FontAt(3, 103), TFonte(comp12));
    EXPECT_EQ(pagina.At(3, 144), "005007");
    EXPECT_EQ(pagina.At(11, 146), FormatDateTime("dd/mm/yyyy", Today()));
    EXPECT_FALSE(pagina.At(19, 14).isEmpty());
    EXPECT_EQ(pagina.At(44, 138), FormatFloat("###,###,##0.00", Nota(7, "VALOR_TOTAL").AsFloat()));
    EXPECT_TRUE(pagina.At(52, 30).startsWith("Pedido No. - "));
    EXPECT_EQ(pagina.At(63, 144), "005007");
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(7, "SERIE").AsString(), "T");
    // No number was drawn, since the invoices brought their own.
    EXPECT_EQ(Sequencia(), 1520);

    // A reprint records again; without numbering control the series is "1".
    Sql("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 0");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_EQ(prints.Last().Job.Pages.at(0).At(3, 144), "005007");
    EXPECT_EQ(Nota(7, "SERIE").AsString(), "1");
}

TEST_F(Trevane, ACustomerStateOfBlanksIsAbroadAndGetsNoIcmsSummary)
{
    // With the base percentage at zero, the blank state set next is what is left to keep the
    // summary away.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    ClienteSemEstado();
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_FALSE(prints.Last().Text().contains("Nat. Op."));
}

TEST_F(Trevane, AKiloRowShowsItsWeightAndPiecesAndAnObservationTakesALinePerBreak)
{
    ComLinhas(8, 1);
    // Three pieces in a row sold by weight: the count goes behind the description as " - 003", and
    // the weight of 10,000 has a column of its own.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET QUANTIDADE = 3");
    // Carriage return and line feed together are one break, so the two words land on neighbouring
    // lines, 21 and 22, with no blank line between.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PRIMEIRA' || CHR(13) || CHR(10) || 'SEGUNDA' "
        "WHERE SEQUENCIAL_PEDIDO = 8");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_TRUE(pagina.At(19, 14).endsWith(" - 003")) << pagina.At(19, 14).toStdString();
    // mid counts from 0 and keeps blanks, so this compares the whole twelve-character field with
    // its padding.
    EXPECT_EQ(pagina.LineText(19).mid(90, 12), "      10,000");
    EXPECT_TRUE(pagina.At(19, 94).isEmpty());
    EXPECT_EQ(pagina.At(21, 1), "PRIMEIRA");
    EXPECT_EQ(pagina.At(22, 1), "SEGUNDA");
}

TEST_F(Trevane, CarriesOverAfterSeventeenRowsAndCountsTheRealSheets)
{
    auto& notas = Notas();
    // The seal row is one of the rows: 17, 18, and 17 + 16 + 1.
    for (auto [linhas, folhas] : {std::pair{17, 1}, {18, 2}, {34, 3}}) {
        // One product fewer than the rows wanted, because the seal row makes up the number.
        ComLinhas(8, linhas - 1);
        prints.Confirm();
        Imprime(notas, {{"NUMERO_PEDIDO", 8}});
        const auto& paginas = prints.Job().Pages;
        ASSERT_EQ(static_cast<int>(paginas.size()), folhas) << linhas;
        // A single sheet carries nothing and has no sheet count to check.
        if (folhas == 1)
            continue;
        QString total = FormatFloat("00", folhas);
        EXPECT_EQ(paginas[0].At(36, 28), "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", 17 * 20));
        EXPECT_EQ(paginas[0].At(59, 2), "Folha 01 / " + total + " - Continua...");
        EXPECT_EQ(paginas[0].At(42, 12), "******");
        EXPECT_EQ(paginas[1].At(19, 10), "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", 17 * 20));
        EXPECT_FALSE(paginas[1].At(20, 14).isEmpty());
        EXPECT_EQ(paginas[1].At(11, 148), FormatDateTime("dd/mm/yyyy", Today()));
        EXPECT_EQ(paginas.back().At(39, 12), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        // The line break right after the count shows that the last sheet does not end in
        // "Continua...".
        EXPECT_TRUE(prints.Last().Text().contains("Folha " + total + " / " + total + "\n"));
    }
}

// A sheet brings the carried total only when it is above 0; without it the next sheet holds 17 rows again. Rows of no
// value: 17 on the first sheet, 17 on the second, and no third.
TEST_F(Trevane, ASheetThatBringsNoTotalHoldsSeventeenRows)
{
    auto& notas = Notas();
    // With the seal these are 34 rows. In the test before, 34 rows with a value needed three
    // sheets; without a carried total they are 17 + 17 and fit on two.
    ComLinhas(8, 33);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET TOTAL_ITEM = 0");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 2u);
    // The first sheet still prints its carry line with 0,00; only the line that would bring the
    // total in is left out.
    EXPECT_EQ(paginas[0].At(36, 28), "A TRANSPORTAR....    0,00");
    EXPECT_EQ(paginas[0].At(59, 2), "Folha 01 / 02 - Continua...");
    EXPECT_FALSE(prints.Last().Text().contains("DE TRANSPORTE"));
    // The second sheet's rows run from line 19, the first below its header, to line 35.
    EXPECT_FALSE(paginas[1].At(19, 14).isEmpty());
    EXPECT_FALSE(paginas[1].At(35, 14).isEmpty());
    EXPECT_TRUE(prints.Last().Text().contains("Folha 02 / 02\n"));
}

TEST_F(Trevane, ACarrierTaxNumberWithoutDigitsPrintsAsItStands)
{
    // A person's tax number would be laid out as a CPF, but ISENTO has no digits to lay out and
    // must come through unchanged.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET TIPO_PESSOA = 'F', CGC = 'ISENTO'");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    EXPECT_EQ(prints.Job().Pages.at(0).At(47, 128), "ISENTO");
    // The odd tax number does not stop the run: the invoice is still marked as printed.
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
}
