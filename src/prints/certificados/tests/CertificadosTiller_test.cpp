// The certificates of the Tiller form design and Dunmere's, on the sample invoice of thirteen products.
#include "prints/certificados/tests/Folha.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/IniFile.h"

namespace {

// A print leaves its form open, so a test that prints again closes the form first. Positions given
// to At are line, then column; amounts are compared with their leading blanks, so a changed width
// fails as well.
struct Tiller : FolhaTest {};

// The line that closes the items on the Tiller and Dunmere sheets; Halvern's is 126 wide and is
// built where it is needed.
const QString Estrelas73 = RepeteCaractere('*', 73);

TEST_F(Tiller, TwelveRowsFillASheetAndTheThirteenthStartsTheNextWithItsOwnTotals)
{
    auto duas = Imprime("ex_impressao_certificado_sanitario_tiller");
    ASSERT_EQ(duas.size(), 2u);
    EXPECT_EQ(duas[0].At(22, 124), "CONTINUA...");
    EXPECT_EQ(duas[1].At(12, 9), Estrelas73);
    EXPECT_EQ(duas[1].FontAt(12, 9), TFonte(normal));
    // The second sheet's totals are those of its one row.
    EXPECT_EQ(duas[1].At(24, 76), "        480,000");
    EXPECT_EQ(duas[1].At(24, 97), "      8,00");
    user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao);

    // The rows are deleted from the database, so the full invoice has to be printed before this
    // call.
    Linhas(12);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_tiller");
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_EQ(p.At(11, 9), "ACÉM CONGELADO");
    EXPECT_EQ(p.At(11, 76), "      1.000,000");
    EXPECT_EQ(p.At(11, 97), "     40,00");
    EXPECT_EQ(p.At(11, 110), "CX");
    // The last item line holds a row, which leaves no line for the asterisks, and nothing follows
    // to call for the mark.
    EXPECT_FALSE(p.At(22, 9).isEmpty());
    EXPECT_FALSE(p.Contains("CONTINUA...") || p.Contains("*****"));
    EXPECT_EQ(p.At(24, 22), "4461");
    EXPECT_EQ(p.At(24, 52), "1");
    EXPECT_EQ(p.At(24, 116), "0 GRAUS");
    EXPECT_EQ(p.At(31, 61), "03");
    EXPECT_EQ(p.FontAt(34, 86), TFonte(normal));
}

TEST_F(Tiller, PrintingSendsThePagesOfThePreviewToThePrinter)
{
    // Imprime returns a reference into the captured output. The copy keeps the preview's text for
    // the comparison after that output is cleared.
    const auto previa = Imprime("ex_impressao_certificado_sanitario_tiller");
    // Without this the preview would still be counted, and the size of 1 below would not show that
    // the click made exactly one output.
    prints.Outputs.clear();
    user.Click(F_Rel_Nota_Avulsa_Certificado_Inspecao->B_Imprime);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_FALSE(prints.Last().Previewed);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(prints.Job().Pages[0].Text(), previa[0].Text());
    EXPECT_EQ(prints.Job().Pages[1].Text(), previa[1].Text());
}

TEST_F(Tiller, AFullSheetIsClosedForTheObservationWhichStartsTheNext)
{
    // Twelve rows alone make one sheet, as the first test shows; the observation is what brings
    // the second.
    Linhas(12);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_tiller", "CARGA LACRADA NA ORIGEM");
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(22, 124), "CONTINUA...");
    EXPECT_EQ(paginas[1].At(11, 9), "CARGA LACRADA NA ORIGEM");
    // Totals belong to their own sheet, and this one holds the observation but no rows.
    EXPECT_EQ(paginas[1].At(24, 76), "          0,000");
}

TEST_F(Tiller, TheObservationPrintsInPiecesOf126UpToTheThird)
{
    Linhas(2);
    struct Caso {
        int tamanho;
        int pecas;
    };
    // The lengths lie on both sides of each step: 126 fits one piece and 127 needs two, 252 fits
    // two and 253 needs three. A single character prints nothing.
    for (const Caso& caso : {Caso{1, 0}, {126, 1}, {127, 2}, {252, 2}, {253, 3}, {400, 3}}) {
        QString memo;
        // The letters run on across the pieces, so the second starts with W (126 % 26 = 22); a
        // piece lost, repeated or out of order changes the joined text.
        for (int i = 0; i < caso.tamanho; ++i)
            memo += QChar('A' + i % 26);
        auto paginas = Imprime("ex_impressao_certificado_sanitario_tiller", memo);
        const DotMatrixPage& p = paginas.at(0);
        // The closing line stands on line 13, the pieces below it.
        EXPECT_EQ(p.At(13, 9), Estrelas73) << caso.tamanho;
        QString impresso;
        int pecas = 0;
        for (int linha = 14; linha < 23 && !p.At(linha, 9).isEmpty(); ++linha, ++pecas)
            impresso += p.At(linha, 9);
        EXPECT_EQ(pecas, caso.pecas) << caso.tamanho;
        if (caso.pecas)
            EXPECT_EQ(impresso, memo.left(378)) << caso.tamanho;
        user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao);
    }
}

TEST_F(Tiller, TheEditionsOwnPlantStandsForCompanyThreeShippedByTheEditionsFirm)
{
    Linhas(1);
    const QString empresa =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    // With neither setting written yet, the invoice's company stands in both places.
    auto paginas = Imprime("ex_impressao_certificado_sanitario_tiller");
    EXPECT_EQ(paginas[0].At(26, 86), empresa);
    EXPECT_EQ(paginas[0].At(28, 86), empresa);
    user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao);

    // The edition's plant word and firm are settings of the installation.
    WriteSetting("Edicoes", "RemetenteTiller", empresa);
    WriteSetting("Edicoes", "EmbarcadorTiller", "TILLER EXPORTADORA");
    paginas = Imprime("ex_impressao_certificado_sanitario_tiller");
    EXPECT_EQ(paginas[0].At(26, 86),
              SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3").AsString());
    EXPECT_EQ(paginas[0].At(28, 86), "TILLER EXPORTADORA");
}

TEST_F(Tiller, TillerNortePrintsNoTotalsAndItsOwnSender)
{
    Linhas(3);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_tillernorte");
    EXPECT_EQ(paginas[0].At(24, 76), "");
    EXPECT_EQ(paginas[0].At(24, 97), "");
    EXPECT_EQ(paginas[0].At(26, 86), "TILLER NORTE ALIMENTOS LTDA");
}

TEST_F(Tiller, HalvernKeepsItsObservationBlockAtTheFootOfEverySheet)
{
    const QString memo = RepeteCaractere('M', 100);
    Linhas(11);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_halvern", memo);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(21, 9), RepeteCaractere('*', 126));
    EXPECT_EQ(paginas[0].At(23, 124), "CONTINUA...");
    EXPECT_FALSE(paginas[1].At(11, 9).isEmpty());
    EXPECT_EQ(paginas[1].At(12, 9), RepeteCaractere('*', 126));
    EXPECT_EQ(paginas[1].At(22, 9), RepeteCaractere('X', 126));
    user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao);

    Linhas(3);
    paginas = Imprime("ex_impressao_certificado_sanitario_halvern", memo);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(paginas[0].At(14, 9), RepeteCaractere('*', 126));
    // The label, the text and the filling make up the full width: 4 + 100 + 22 = 126.
    EXPECT_EQ(paginas[0].At(15, 9), "Obs:" + memo + RepeteCaractere('X', 22));
    for (int linha = 16; linha <= 22; ++linha)
        EXPECT_EQ(paginas[0].At(linha, 9), RepeteCaractere('X', 126)) << linha;
}

TEST_F(Tiller, DunmerePrintsTheBrandOnlyOnSheetsClosedAmongTheItems)
{
    Linhas(11);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_dunmere");
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(14, 6), "ACÉM CONGELADO");
    EXPECT_EQ(paginas[0].At(23, 124), "CONTINUA...");
    EXPECT_EQ(paginas[0].At(27, 35), "BOI DE OURO");
    EXPECT_EQ(paginas[0].At(24, 110), "Temp.: 0 GRAUS");
    EXPECT_EQ(paginas[1].At(15, 6), Estrelas73);
    // The last sheet ends after its items, not among them, so the brand's place stays empty.
    EXPECT_EQ(paginas[1].At(27, 35), "");
    EXPECT_EQ(paginas[1].At(34, 55), "Presidente Prudente,");
}

} // namespace
