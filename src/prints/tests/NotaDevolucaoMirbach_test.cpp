// The Mirbach edition's return invoices: confirmed in the print dialog, shown in the preview, numbered at the print
// when the form is not controlled, with the entry note's entries of other ICMS taxation in the footer.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

// Prints returns on two layouts that draw numbers from the company's sequence, and compares four
// places that must agree: the printed page, the return, its entry note and the sequence itself.
// The fixture fixes the starting point, so a drawn number can be foretold, and tests that print
// more than once put back whatever the earlier print changed. The cases cover drawn, stored and
// cancelled numbers as well as runs that stop early. The second fixture keeps the sample's
// sequence and prints without a preview.
struct DevolucaoMirbach : NotaDevolucao {
    /// Returns 1 and 7 of company 1 not printed yet, the company's sequence at 500 and the form not controlled.
    DevolucaoMirbach()
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
        // Far below the stored 1490, so a drawn 501 cannot be mistaken for the number on the entry
        // note.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 500 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL "
            "WHERE ID_DEVOLUCAO_CLIENTE = 7");
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9407");
    }

    // The entry note's side of the print, in the same "I/501" form that Devolucao gives for the
    // return.
    QString NotaEntrada(int sequencial)
    {
        return SelectValue("SELECT SITUACAO || '/' || NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA "
                           "WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                           QString::number(sequencial))
            .AsString();
    }
};

} // namespace

TEST_F(DevolucaoMirbach, TwoReturnsTakeTheNextNumbersInThePreviewAndTheSequenceFollows)
{
    // Return 1 takes 500 + 1 and return 7 the one after it, which leaves the sequence at 502.
    Imprime({1, 7}, ImprimeNotaDevolucaoMirbach);
    ASSERT_TRUE(prints.Last().Previewed);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 72);
    EXPECT_EQ(p.Columns, 170);
    EXPECT_EQ(p.At(7, 144), "501");
    EXPECT_EQ(p.FontAt(7, 144), TFonte(expandido));
    EXPECT_EQ(p.At(8, 119), "XX");
    EXPECT_EQ(p.At(14, 8), "DEVOLUCAO DE VENDA");
    EXPECT_EQ(p.At(17, 9), "104 - Casa de Carnes Três Irmãos Ltda");
    // Products alone, in the order returned; no discount rows.
    EXPECT_EQ(p.At(28, 18), "PICANHA RESFRIADA");
    EXPECT_EQ(p.At(28, 70), "      20,000");
    EXPECT_EQ(p.At(28, 156), "12,00");
    EXPECT_EQ(p.At(29, 18), "HAMBÚRGUER BOVINO 36 X 90 G");
    EXPECT_EQ(p.At(30, 18), "TRASEIRO BOVINO COM OSSO");
    EXPECT_EQ(p.At(31, 18), "");
    // The return's own observation, whole on one line.
    EXPECT_EQ(p.At(41, 9),
              "CLIENTE DEVOLVEU UMA CAIXA DE PICANHA AVARIADA E UMA PECA DE TRASEIRO; CONFERIDO NA PORTARIA.");
    EXPECT_EQ(p.At(45, 90), "312,00");
    EXPECT_EQ(p.At(54, 20), "0");
    EXPECT_EQ(p.At(54, 130), "60,500");
    EXPECT_EQ(p.At(57, 10), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    EXPECT_EQ(p.At(58, 10), "   1202");
    EXPECT_EQ(p.At(58, 19), "       62,90");
    // The text stops in mid-word: 20 characters, then two blanks.
    EXPECT_EQ(p.At(58, 32), "OUTRAS - DESCONTO CO  ");
    // Blank because the entry note yields a single taxation row.
    EXPECT_EQ(p.At(59, 10), "");
    EXPECT_EQ(p.At(68, 107), "501");
    EXPECT_EQ(Pagina(1).At(7, 144), "502");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoMirbach");

    EXPECT_EQ(Devolucao(1), "I/501");
    EXPECT_EQ(Devolucao(7), "I/502");
    EXPECT_EQ(NotaEntrada(9401), "I/501");
    EXPECT_EQ(Sequencia(), 502);

    // Printed again, both keep their numbers.
    Imprime({1}, ImprimeNotaDevolucaoMirbach);
    EXPECT_EQ(Pagina().At(7, 144), "501");
    // Still 502: a reprint draws nothing.
    EXPECT_EQ(Sequencia(), 502);
}

TEST_F(DevolucaoMirbach, ACancelledDialogPrintsAndChangesNothing)
{
    // The layout is called directly with just a cancel queued, so the returns have to be marked by
    // hand. The cancel ends the call without an exception.
    DefineClausulaIn(0, {1});
    prints.Cancel();
    ImprimeNotaDevolucaoMirbach(tela, rd);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Devolucao(1), "A/");
    EXPECT_EQ(Sequencia(), 500);
}

TEST_F(DevolucaoMirbach, AControlledFormPrintsAndRecordsTheStoredNumber)
{
    // A setting without a value is no 0: the form counts as controlled.
    for (const QString valor : {"1", "NULL"}) {
        SCOPED_TRACE(valor.toStdString());
        DevolucaoNaoImpressa(valor);
        // Each pass lifts the sequence from 500 to the stored 1490, so the second would prove
        // nothing without this.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 500 WHERE CODIGO_EMPRESA = 1");
        Imprime({1}, ImprimeNotaDevolucaoMirbach);
        EXPECT_EQ(Pagina().At(7, 144), "1490");
        EXPECT_EQ(Devolucao(1), "I/1490");
        EXPECT_EQ(Sequencia(), 1490);
    }
}

TEST_F(DevolucaoMirbach, ACancelledReturnPrintsWithItsStoredNumberAndStaysCancelled)
{
    // With the entry note open, the return's own "C" is what keeps the print from recording a
    // number.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9402");
    Imprime({2}, ImprimeNotaDevolucaoMirbach);
    EXPECT_EQ(Pagina().At(7, 144), "1491");
    EXPECT_EQ(Devolucao(2), "C/");
    EXPECT_EQ(Sequencia(), 500);
}

TEST_F(DevolucaoMirbach, AReturnTheFormCannotHoldStopsBeforeItTakesANumber)
{
    // With the three of the sample.
    MaisItens(11); // 14 products
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime({1}, ImprimeNotaDevolucaoMirbach), EAbort);
    EXPECT_EQ(Devolucao(1), "A/");
    EXPECT_EQ(Sequencia(), 500);
    // Nothing stays locked: another print takes the next number.
    Sql("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 1100");
    Imprime({1}, ImprimeNotaDevolucaoMirbach);
    // 501 and not 502: the stopped run used up no number.
    EXPECT_EQ(Devolucao(1), "I/501");
}

TEST_F(DevolucaoMirbach, ACompanyWithoutASequenceStopsWithAnErrorThatNamesIt)
{
    Sql("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
    // Caught by hand instead of with EXPECT_THROW because the message is checked for the company's
    // code.
    try {
        Imprime({1}, ImprimeNotaDevolucaoMirbach);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("empresa 1")) << e.what();
    }
    EXPECT_EQ(Devolucao(1), "A/");
    // The failed run must not leave its transaction open for the next print.
    EXPECT_FALSE(DefaultDatabase().InTransaction());
}

namespace {

// Leaves the sequence at the sample's 1520, so the next number drawn is 1521.
struct DevolucaoTillerNorte : NotaDevolucao {
    DevolucaoTillerNorte() { Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0"); }
};

} // namespace

TEST_F(DevolucaoTillerNorte, TheFormTakesTheNextNumberAndPlacesItsBlocks)
{
    Imprime({1}, ImprimeNotaDevolucaoTillerNorte);
    ASSERT_FALSE(prints.Last().Previewed);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 66);
    EXPECT_EQ(p.Columns, 166);
    EXPECT_EQ(p.At(2, 101), "XX");
    EXPECT_EQ(p.At(2, 145), "1521");
    // The number is repeated at the foot, without leading zeros in either place.
    EXPECT_EQ(p.At(61, 142), "1521");
    EXPECT_EQ(p.At(7, 2), "DEVOLUCAO DE VENDA");
    EXPECT_EQ(p.At(10, 110), "37.450.928/0001-88");
    EXPECT_EQ(p.At(22, 2), "   1001");
    EXPECT_EQ(p.At(22, 105), "      20,000");
    EXPECT_EQ(p.At(22, 157), "12,0");
    EXPECT_TRUE(p.At(36, 11).startsWith("CLIENTE DEVOLVEU"));
    EXPECT_EQ(p.At(40, 80), "0,00");
    EXPECT_EQ(p.At(49, 15), "0");
    EXPECT_EQ(p.At(52, 4), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    EXPECT_EQ(p.At(53, 4), "   1202");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoTillerNorte");
    EXPECT_EQ(Devolucao(1), "I/1521");
    EXPECT_EQ(Sequencia(), 1521);
}

TEST_F(DevolucaoTillerNorte, AStoredNumberIsRecordedWithoutLoweringTheSequenceAndACancelledNoteTakesNone)
{
    // Overrides the 0 set by the fixture, so the stored number is used.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    Imprime({1}, ImprimeNotaDevolucaoTillerNorte);
    EXPECT_EQ(Pagina().At(2, 145), "1490");
    EXPECT_EQ(Devolucao(1), "I/1490");
    // 1490 lies below 1520, so recording it leaves the sequence alone; in the Mirbach case above
    // it rises from 500 to 1490.
    EXPECT_EQ(Sequencia(), 1520);

    // An entry note already cancelled prints its number and draws none, so the next return does not repeat one.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    // The reverse of the Mirbach case: the return is open, so the cancelled entry note alone
    // decides. Had a number been drawn, 1521 would be printed.
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 2");
    Imprime({2}, ImprimeNotaDevolucaoTillerNorte);
    EXPECT_EQ(Pagina().At(2, 145), "1491");
    EXPECT_EQ(Devolucao(2), "A/");
    EXPECT_EQ(Sequencia(), 1520);
}
