// The prints whose observation is reserved at the foot of the item area: the Vespra plants' certificates and guides,
// and the Dellow and Tamsin guides.
#include "prints/certificados/tests/Folha.h"

#include "frame/rotinas/Rotinas.h"

namespace {

struct Reservadas : FolhaTest {};

// As wide as one line of the observation, which these layouts cut every 120 characters; the Dellow
// guide, tested further down, does not.
const QString Xis120 = RepeteCaractere('x', 120);

// The area of 18 lines is used up exactly: ten rows on 16 to 25, six crossed-out lines on 26 to
// 31, and the observation on 32 and 33, as 200 letters make one line of 120 and one of 80.
TEST_F(Reservadas, TheObservationTakesTheFootOfTheItemAreaAndTheFreeLinesAboveAreCrossedOut)
{
    // Edible: lines 16 to 33; two observation lines.
    Linhas(10);
    const QString memo = Letras(200);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_vespra", memo);
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_EQ(p.At(16, 8), "ACÉM CONGELADO");
    EXPECT_EQ(p.At(16, 80), "      1.000,000");
    EXPECT_EQ(p.At(25, 8).isEmpty(), false);
    for (int linha = 26; linha <= 31; ++linha)
        EXPECT_EQ(p.At(linha, 8), Xis120) << linha;
    EXPECT_EQ(p.At(32, 8), memo.left(120));
    EXPECT_EQ(p.At(33, 8), memo.mid(120));
    EXPECT_EQ(p.At(35, 30), "4461");
    EXPECT_EQ(p.At(39, 37), "VESPRA");
    EXPECT_EQ(p.At(41, 49), "SIF - 9871");
    // Neither a means of transport nor a plate is entered, so the road's label stands alone.
    EXPECT_EQ(p.At(43, 36), "ROD: ");
    EXPECT_EQ(p.At(45, 49), "");
    EXPECT_EQ(p.At(47, 99), "03");
    EXPECT_EQ(p.At(50, 150), FormatDateTime("YYYY", Today()));
    EXPECT_FALSE(p.Contains("GRAUS"));
}

TEST_F(Reservadas, AGuideOfMoreRowsThanTheFirstSheetHoldsShowsTheObservationOnTheFirstAndTheLast)
{
    // Calder: twelve lines from 17, two of them the observation's, so ten rows on the first sheet.
    const QString memo = Letras(200);
    auto paginas = Imprime("ex_impressao_guia_transito_vespra_calder", memo);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_FALSE(paginas[0].At(26, 8).isEmpty());
    EXPECT_EQ(paginas[0].At(27, 8), memo.left(120));
    EXPECT_EQ(paginas[0].At(28, 8), memo.mid(120));
    EXPECT_EQ(paginas[0].At(29, 60), "3"); // series 1 prints 3
    // The weight is summed sheet by sheet: this is the first ten rows, and the 860,000 below is
    // the last three.
    EXPECT_EQ(paginas[0].At(29, 85), "      3.611,000");
    EXPECT_FALSE(paginas[1].At(19, 8).isEmpty());
    for (int linha = 20; linha <= 26; ++linha)
        EXPECT_EQ(paginas[1].At(linha, 8), Xis120) << linha;
    EXPECT_EQ(paginas[1].At(27, 8), memo.left(120));
    EXPECT_EQ(paginas[1].At(29, 85), "        860,000");
}

// The 1000 letters make nine lines: eight of 120 (960 letters) at the foot of the first sheet and
// one of 40 on the second.
TEST_F(Reservadas, AnObservationOfMoreThanEightLinesGoesOnInEightLinesOnEachFurtherSheet)
{
    Linhas(1);
    const QString memo = Letras(1000);
    auto paginas = Imprime("ex_impressao_guia_transito_vespra", memo);
    ASSERT_EQ(paginas.size(), 2u);
    // Edible: lines 17 to 34; the last eight are the observation's.
    EXPECT_EQ(paginas[0].At(18, 8), Xis120);
    EXPECT_EQ(paginas[0].At(26, 8), Xis120);
    EXPECT_EQ(paginas[0].At(27, 8), memo.left(120));
    // The eighth line starts at letter 7 x 120 = 840.
    EXPECT_EQ(paginas[0].At(34, 8), memo.mid(840, 120));
    EXPECT_EQ(paginas[0].At(36, 30), "4461");
    // No rows are left for this sheet, so its item lines are crossed out from the first one and
    // its weight is zero.
    for (int linha = 17; linha <= 26; ++linha)
        EXPECT_EQ(paginas[1].At(linha, 8), Xis120) << linha;
    EXPECT_EQ(paginas[1].At(27, 8), memo.mid(960));
    EXPECT_EQ(paginas[1].At(36, 80), "          0,000");
}

// The test for an empty means does not trim: three blanks count as a means and print as they are,
// and the plate is then left out.
TEST_F(Reservadas, OnlyAnEmptyMeansOfTransportGivesWayToTheRoadAndThePlate)
{
    struct Caso {
        const char* exportacao;
        int linha, coluna;
    };
    // A certificate and a guide of the Vespra plants and the Dellow guide, all on the edible invoice.
    for (const Caso& caso :
         {Caso{"ex_impressao_certificado_sanitario_vespra", 43, 36}, Caso{"ex_impressao_guia_transito_vespra", 44, 37},
          Caso{"ex_impressao_guia_transito_dellow", 42, 25}}) {
        for (const QString meio : {"", "   "}) {
            // Imprime calls this after it has opened the form and before it clicks the preview.
            // The value is captured by copy, and the function stays set until the next pass
            // replaces it.
            preparo = [meio](Form& form) {
                form.edMeioTransporte.SetText(meio);
                form.edPlaca.SetText("ABC1D23");
            };
            auto paginas = Imprime(caso.exportacao);
            ASSERT_FALSE(paginas.empty()) << caso.exportacao;
            EXPECT_EQ(paginas[0].At(caso.linha, caso.coluna), meio.isEmpty() ? "ROD: ABC1D23" : meio)
                << caso.exportacao << " [" << meio.toStdString() << "]";
            // The next pass opens the form again, so this one has to be closed.
            Fecha();
        }
    }
}

TEST_F(Reservadas, AnInvoiceOfNoFoodPrintsTheSmallerArea)
{
    auto paginas = Imprime("ex_impressao_certificado_sanitario_vespra", {}, 947);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].At(19, 8), "FARINHA DE CARNE E OSSOS");
    EXPECT_EQ(paginas[0].At(19, 78), "      2.000,000");
    EXPECT_EQ(paginas[0].At(32, 8), Xis120);
    EXPECT_EQ(paginas[0].At(34, 30), "4462");
    EXPECT_EQ(paginas[0].At(47, 95), "03");
}

TEST_F(Reservadas, AnInvoiceWithoutProductsStopsThePrintThoughAnotherCompanysOfItsNumberHasSome)
{
    // The rows stay and only their product codes go, so the invoice still has items but none that
    // leads to a product.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 947");
    // Invoice 948 of company 2 has the same number, 4462, and does have a product. A search by
    // number without the company would find it and let the print go on.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SITUACAO, CODIGO_EMPRESA) "
        "VALUES (948, 4462, '1', 'I', 2)");
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
        "DESCRICAO) VALUES (94801, 948, 1001, 'PICANHA RESFRIADA')");
    // Both exports are set at once because the loop opens the form directly, without Imprime,
    // which expects pages to come back.
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_vespra', "
        "IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_carrow'");
    for (int tipo : {0, 1}) {
        Form& form = Abre(tipo, 947);
        prints.Outputs.clear();
        // The message is announced before the click that raises it.
        user.Expect("Não há produtos para imprimir!");
        user.Click(form.B_Visualiza);
        EXPECT_TRUE(prints.Outputs.empty()) << tipo;
        Fecha();
    }
}

TEST_F(Reservadas, TuvellCrossesOutAZeroSealTimeAndPrintsATwoDigitYear)
{
    auto paginas = Imprime("ex_impressao_certificado_sanitario_vespra_tuvell");
    EXPECT_EQ(paginas[0].At(20, 8), "ACÉM CONGELADO");
    // No seal time is entered in this test, so the field is filled with X instead of a time.
    EXPECT_EQ(paginas[0].At(48, 49), "XXXXXX");
    EXPECT_EQ(paginas[0].At(53, 150), FormatDateTime("YY", Today()));
}

TEST_F(Reservadas, TheDellowGuidePrintsAnObservationThatFollowsItsRowsOnce)
{
    const QString memo = Letras(131);
    auto paginas = Imprime("ex_impressao_guia_transito_dellow", memo);
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_EQ(std::tuple(p.Lines, p.LinesPerInch), std::tuple(48, Oito));
    EXPECT_EQ(p.At(17, 1), "ACÉM CONGELADO");
    EXPECT_FALSE(p.At(29, 1).isEmpty());
    EXPECT_EQ(p.At(30, 1), memo);
    EXPECT_EQ(p.At(38, 22), "REDAZERAVA");
    EXPECT_EQ(p.At(40, 32), "SIF - 9871");
    // Five letters are enough to find a cross-out line of whatever width, anywhere on the page.
    EXPECT_FALSE(p.Text().contains("xxxxx"));
}

TEST_F(Reservadas, TheTamsinGuideLeadsItsRowsWithTheProductAndSif)
{
    Linhas(2);
    auto paginas = Imprime("ex_impressao_guia_transito_tamsin", Letras(10));
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    // The product's code, a slash and the SIF number, in front of the description.
    EXPECT_EQ(p.At(15, 7), "1004/9871");
    EXPECT_EQ(p.At(15, 20), "ACÉM CONGELADO");
    // Edible products: on the last sheet the observation follows the rows at once, and one cross-out line, a
    // column earlier, closes them.
    EXPECT_EQ(p.At(17, 8), Letras(10));
    EXPECT_EQ(p.At(18, 7), RepeteCaractere('x', 120));
    // The whole line is read, not one column, so that a cross-out starting at column 7 or at 8
    // would be caught.
    for (int linha = 19; linha <= 26; ++linha)
        EXPECT_EQ(p.LineText(linha).trimmed(), "") << linha;
    EXPECT_EQ(p.At(27, 53), "3");
    EXPECT_EQ(p.At(30, 40), "BOI DE OURO");
    EXPECT_EQ(p.At(34, 89), "03");
    EXPECT_EQ(p.FontAt(40, 99), TFonte(normal));
    EXPECT_EQ(p.At(40, 143), FormatDateTime("YY", Today()));
}

// Here the two rows stand on 15 and 16, nine cross-outs on 17 to 25, and the observation at the
// foot on 26; for edible products it stands right below the rows.
TEST_F(Reservadas, TheTamsinGuideOfProductsNotFoodCrossesOutTheFreeLinesDownToTheObservation)
{
    auto paginas = Imprime("ex_impressao_guia_transito_tamsin", Letras(10), 947);
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_FALSE(p.At(16, 20).isEmpty());
    for (int linha = 17; linha <= 25; ++linha)
        EXPECT_EQ(p.At(linha, 8), RepeteCaractere('x', 120)) << linha;
    EXPECT_EQ(p.At(26, 8), Letras(10));
}

} // namespace
