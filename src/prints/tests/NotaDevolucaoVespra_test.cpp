// The Vespra edition's return invoices: the main plant's form, the Quarnby and Selwyn plants' forms to which it hands
// their companies' returns, and the continuous-form entry that only chooses between those two.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"
#include "testing/Rastro.h"

namespace {

struct DevolucaoVespra : NotaDevolucao {};

} // namespace

TEST_F(DevolucaoVespra, TheMainPlantPrintsTheReturnAndMarksItWithoutLoweringTheSequence)
{
    Imprime({1}, ImprimeNotaDevolucaoVespra);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 86);
    EXPECT_EQ(p.Columns, 160);
    EXPECT_EQ(p.At(6, 116), "XX");
    EXPECT_EQ(p.At(4, 117), "001490");
    EXPECT_EQ(p.FontAt(4, 117), TFonte(expandido));
    EXPECT_EQ(p.At(12, 1), "DEVOLUCAO DE VENDA");
    EXPECT_EQ(p.FontAt(12, 1), TFonte(comp17));
    EXPECT_EQ(p.At(12, 51), "1202");
    EXPECT_EQ(p.At(16, 1), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(16, 96), "37.450.928/0001-88");
    EXPECT_EQ(p.At(19, 140), FormatDateTime("dd/mm/yyyy", Today()));
    EXPECT_EQ(p.At(21, 140).size(), 8); // the database's time, hh:mm:ss

    // Products by code, then the discounts of the returned invoices but the special one.
    EXPECT_EQ(p.At(33, 1), "   1001");
    EXPECT_EQ(p.At(33, 11), "PICANHA RESFRIADA");
    EXPECT_EQ(p.At(33, 60), "    001");
    EXPECT_EQ(p.At(33, 97), " 20,000");
    EXPECT_EQ(p.At(33, 113), "     62,90");
    EXPECT_EQ(p.At(33, 135), "  1.258,00");
    EXPECT_EQ(p.At(33, 148), "12,0");
    EXPECT_EQ(p.At(34, 1), "   2001");
    EXPECT_EQ(p.At(35, 1), "   4001");
    EXPECT_EQ(p.At(35, 135), "    312,00"); // by the box: quantity times unit value
    EXPECT_EQ(p.At(35, 148), "18,0");       // the hamburger's own rule
    EXPECT_EQ(p.At(36, 11), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_EQ(p.At(36, 135), "     62,90");
    EXPECT_EQ(p.At(37, 11), "DESCONTO PROMOCIONAL.....:  2.50%");
    EXPECT_EQ(p.At(38, 11), "");
    // The observation after an empty line.
    EXPECT_TRUE(p.At(39, 11).startsWith("DEVOLUCAO POR AVARIA NO TRANSPORTE."));

    EXPECT_EQ(p.At(56, 19), "1.783,65");
    EXPECT_EQ(p.At(56, 50), "214,04");
    EXPECT_EQ(p.At(56, 85), "312,00");
    EXPECT_EQ(p.At(56, 115), "56,16");
    EXPECT_EQ(p.At(59, 19), "35,00");
    EXPECT_EQ(p.At(59, 54), "0,00");
    EXPECT_EQ(p.At(59, 85), "4,50");
    EXPECT_EQ(p.At(63, 95), "1");
    EXPECT_EQ(p.At(63, 2), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.At(63, 100), "FRI4A21");
    EXPECT_EQ(p.FontAt(63, 100), TFonte(comp12));
    EXPECT_EQ(p.At(68, 11), "6");
    EXPECT_EQ(p.At(68, 120), "   60,500");

    EXPECT_EQ(p.At(72, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
    const QString emitida = FormatDateTime("dd/mm/yyyy", Today() - 12);
    EXPECT_EQ(p.At(73, 2), "NOTA FISCAL Nro. 1311 EMITIDA EM: " + emitida);
    EXPECT_TRUE(p.At(74, 2).startsWith("NOTA FISCAL Nro. 1318"));

    EXPECT_EQ(Devolucao(1), "I/1490");
    EXPECT_EQ(SelectValue("SELECT SITUACAO || '/' || NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA "
                          "WHERE SEQUENCIAL_NOTA_ENTRADA = 9401")
                  .AsString(),
              "I/1490");
    EXPECT_EQ(Sequencia(), 1520);

    // Printed again it keeps its number, and nothing changes.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1400 WHERE CODIGO_EMPRESA = 1");
    Imprime({1}, ImprimeNotaDevolucaoVespra);
    EXPECT_EQ(Pagina().At(4, 117), "001490");
    EXPECT_EQ(Sequencia(), 1400);

    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoVespra");
}

// On a machine without a printer the preview is the only way to paper or PDF, and the return is marked printed
// all the same: the preview's print button must work.
TEST_F(DevolucaoVespra, APreviewedReturnIsRecordedAndItsPreviewPrints)
{
    prints.ConfirmWithPreview();
    Imprime({1}, ImprimeNotaDevolucaoVespra, {}, false);
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanPrint);
    EXPECT_EQ(Devolucao(1), "I/1490");
    EXPECT_EQ(prints.Job().Title, "Nota de devolução"); // the name of the PDF it proposes
}

// Sent to print, not to the preview, on a machine without a printer: the return is marked once its job has left
// the window that shows it, and not when the window is only closed.
TEST_F(DevolucaoVespra, WithoutAPrinterAReturnSentToPrintIsRecordedWhenItsJobIsSaved)
{
    prints.Installed.clear();
    Imprime({1}, ImprimeNotaDevolucaoVespra);
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Pagina().At(4, 117), "001490");
    EXPECT_NE(Devolucao(1), "I/1490");

    prints.SavesFromPreview = true;
    Imprime({1}, ImprimeNotaDevolucaoVespra);
    EXPECT_EQ(Devolucao(1), "I/1490");
}

TEST_F(DevolucaoVespra, ARunOfThreePrintsThreePagesAndLeavesCancelledAndPrintedReturnsAsTheyWere)
{
    Imprime({1, 2, 7}, ImprimeNotaDevolucaoVespra);
    ASSERT_EQ(prints.Job().Pages.size(), 3u);
    QStringList numeros;
    for (const DotMatrixPage& p : prints.Job().Pages)
        numeros << p.At(4, 117);
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"001480", "001490", "001491"}));
    EXPECT_EQ(Devolucao(1), "I/1490");
    EXPECT_EQ(Devolucao(2), "C/");
    EXPECT_EQ(Devolucao(7), "I/1480");
}

TEST_F(DevolucaoVespra, ARuralPropertyGivesItsAddressAndAnEmptyColumnPrintsZero)
{
    tela.PropriedadeRural = 1;
    Imprime({1}, ImprimeNotaDevolucaoVespra);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(19, 1), "Estrada do Pinhal km 12");
    EXPECT_EQ(p.At(21, 1), "Guarapuava");
    EXPECT_EQ(p.At(21, 96), "0"); // the producer's registration is empty
}

TEST_F(DevolucaoVespra, TwentyLinesPrintAndTheTwentyFirstStopsTheRunAfterTheReturnsBefore)
{
    // Five rows and one observation line: 14 more rows make 20.
    MaisItens(14);
    Imprime({1}, ImprimeNotaDevolucaoVespra);
    EXPECT_EQ(Pagina().At(49, 1), "   4001");
    EXPECT_TRUE(Pagina().At(53, 11).startsWith("DEVOLUCAO POR AVARIA"));
    EXPECT_EQ(Devolucao(1), "I/1490");

    // Return 7, not printed yet, with 21 rows: return 1 before it still reaches the printer.
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL "
        "WHERE ID_DEVOLUCAO_CLIENTE IN (1, 7)");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9407");
    MaisItens(20, 71, 2);
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime({1, 7}, ImprimeNotaDevolucaoVespra), EAbort);
    ASSERT_EQ(prints.Outputs.size(), 2u);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(4, 117), "001490");
    EXPECT_EQ(Devolucao(1), "I/1490");
    EXPECT_EQ(Devolucao(7), "A/");
}

TEST_F(DevolucaoVespra, CompaniesFourAndFiveGoToTheirPlantsForms)
{
    // Company 4: the Quarnby form, and the run ends silently.
    EXPECT_THROW(Imprime({3}, ImprimeNotaDevolucaoVespra), EAbort);
    const DotMatrixPage& q = Pagina();
    EXPECT_EQ(q.Lines, 96);
    EXPECT_EQ(q.Columns, 150);
    EXPECT_EQ(q.At(3, 100), "XX");
    EXPECT_EQ(q.At(3, 120), "004115");
    EXPECT_EQ(q.At(8, 5), "DEVOLUCAO DE VENDA");
    EXPECT_EQ(q.At(22, 6), "   1002");
    EXPECT_EQ(q.At(22, 122), "    629,00");
    EXPECT_TRUE(q.At(24, 16).startsWith("PRODUTO FORA DA TEMPERATURA."));
    EXPECT_EQ(q.At(43, 21), "629,00");
    EXPECT_EQ(q.At(43, 75), "0,00");
    EXPECT_EQ(q.At(48, 5), "Transportes Rota Fria Ltda");
    EXPECT_EQ(q.At(55, 5), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_TRUE(q.At(56, 5).startsWith("NOTA FISCAL Nro. 4102"));
    EXPECT_EQ(q.At(66, 118), "004115");
    EXPECT_EQ(q.At(72, 9), "   1002");
    EXPECT_EQ(q.At(72, 122), "    629,00");
    EXPECT_EQ(Devolucao(3), "I/4115");
    EXPECT_EQ(Sequencia(4), 4120);
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoVespraQuarnby");

    // Company 5: the Selwyn form, whose substitution boxes are always 0,00.
    EXPECT_THROW(Imprime({4}, ImprimeNotaDevolucaoVespra), EAbort);
    const DotMatrixPage& s = Pagina();
    EXPECT_EQ(s.At(2, 85), "XX");
    EXPECT_EQ(s.At(2, 120), "005070");
    EXPECT_EQ(s.At(21, 6), "   2001");
    EXPECT_EQ(s.At(21, 118), "    744,00");
    EXPECT_EQ(s.At(39, 75), "0,00");
    EXPECT_EQ(s.At(44, 5), "O PROPRIO");
    EXPECT_EQ(s.At(45, 89), "2");
    EXPECT_EQ(s.At(51, 5), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(s.At(66, 118), "005070");
    EXPECT_EQ(Devolucao(4), "I/5070");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoVespraSelwyn");
}

TEST_F(DevolucaoVespra, TheContinuousEntryPrintsOtherCompaniesOnTheSelwynFormAndReturns)
{
    Imprime({6}, ImprimeNotaDevolucaoVespraContinuo);
    EXPECT_EQ(Pagina().At(2, 120), "088123");
    EXPECT_EQ(Devolucao(6), "I/88123");

    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 3");
    Imprime({3}, ImprimeNotaDevolucaoVespraContinuo);
    EXPECT_EQ(Pagina().At(3, 120), "004115");
}

TEST_F(DevolucaoVespra, WithoutACurrentReturnTheMainFormPrintsItself)
{
    DefineClausulaIn(0, {3});
    prints.Confirm();
    ImprimeNotaDevolucaoVespra(tela, rd);
    EXPECT_EQ(Pagina().At(4, 117), "004115");
}

TEST_F(DevolucaoVespra, TheCalderFormCarriesAReturnOverPagesAndTheLastRowMovesWithTheObservation)
{
    // Three products and two discounts; without the observation 19 more rows fill the page's 24.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    MaisItens(19);
    Imprime({1}, ImprimeNotaDevolucaoVespraCalder);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().Lines, 88);
    EXPECT_EQ(Pagina().At(1, 147), "001490");
    EXPECT_EQ(Pagina().At(81, 147), "001490");
    EXPECT_EQ(Pagina().At(28, 10), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_FALSE(Pagina().At(51, 10).isEmpty());
    EXPECT_EQ(Pagina().At(53, 18), "1.783,65");
    EXPECT_EQ(Pagina().At(68, 3), "ENTRADA DEVOLUCAO REFERENTE A:");

    // One row more, and the observation back: the 25th row goes on with it to a second page.
    MaisItens(1);
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = 'MERCADORIA CONFERIDA.' WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Imprime({1}, ImprimeNotaDevolucaoVespraCalder);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    const DotMatrixPage& primeira = prints.Job().Pages[0];
    EXPECT_TRUE(primeira.At(52, 10).startsWith("A TRANSPORTAR....           "));
    EXPECT_EQ(primeira.At(53, 18), "********");
    EXPECT_EQ(primeira.At(68, 3), "");
    EXPECT_TRUE(Pagina(1).At(28, 10).startsWith("DE TRANSPORTE....           "));
    EXPECT_EQ(Pagina(1).At(28, 10).mid(28), primeira.At(52, 10).mid(28));
    EXPECT_FALSE(Pagina(1).At(29, 10).isEmpty());
    EXPECT_EQ(Pagina(1).At(30, 10), "MERCADORIA CONFERIDA.");
    EXPECT_EQ(Pagina(1).At(53, 18), "1.783,65");
    EXPECT_EQ(Pagina(1).At(1, 147), "001490");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoVespraCalder");
}

TEST_F(DevolucaoVespra, TheTuvellFormPlacesItsOwnBlocksAndCompanyFourGoesToQuarnby)
{
    Imprime({1}, ImprimeNotaDevolucaoVespraTuvell);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(2, 115), "XX");
    EXPECT_EQ(p.At(3, 147), "001490");
    EXPECT_EQ(p.At(69, 108), "001490");
    EXPECT_EQ(p.At(27, 14), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_EQ(p.At(52, 19), "1.783,65");
    EXPECT_EQ(p.At(64, 3), "ENTRADA DEVOLUCAO REFERENTE A:");

    EXPECT_THROW(Imprime({3}, ImprimeNotaDevolucaoVespraTuvell), EAbort);
    EXPECT_EQ(Pagina().At(3, 120), "004115");
}

// The plants' forms and Lowmoor's ask the set-up window to go on, before they read the farm and the returns:
// cancelled, nothing is read, printed or marked; confirmed, an error in reading shows after it.
TEST_F(DevolucaoVespra, ACancelledSetUpOfTheFormsThatRequireItReadsPrintsAndMarksNothing)
{
    tela.PropriedadeRural = 1;
    const auto leu = [](const Rastro& rastro) {
        return std::ranges::any_of(rastro.textos, [](const QString& t) {
            return t.contains("clausula_in", Qt::CaseInsensitive) || t.contains("talvo_coop.propriedade_rural");
        });
    };
    for (nota_saida::LayoutAvulsa layout :
         {ImprimeNotaDevolucaoVespraQuarnby, ImprimeNotaDevolucaoVespraSelwyn, ImprimeNotaDevolucaoLowmoor}) {
        DefineClausulaIn(0, {1});
        prints.Questions.clear();
        Rastro rastro(DatabaseSession());
        prints.Cancel();
        EXPECT_THROW(layout(tela, rd), EAbort);
        EXPECT_FALSE(leu(rastro));
        EXPECT_TRUE(prints.Outputs.empty());
        EXPECT_EQ(Devolucao(1), "A/");
        EXPECT_EQ(Sequencia(), 1520);

        rastro.falha = "talvo_coop.propriedade_rural";
        prints.Confirm();
        EXPECT_THROW(layout(tela, rd), EDatabaseError);
        EXPECT_EQ(prints.Questions.size(), 2u);
    }

    // The main form, whose set-up goes on whatever its answer, reads after it too.
    prints.Questions.clear();
    Rastro rastro(DatabaseSession());
    rastro.falha = "talvo_coop.propriedade_rural";
    prints.Cancel();
    EXPECT_THROW(Imprime({1}, ImprimeNotaDevolucaoVespra, {}, false), EDatabaseError);
    EXPECT_EQ(prints.Questions.size(), 1u);
}
