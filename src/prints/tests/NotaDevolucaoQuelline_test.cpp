// The Quelline edition's return invoices: printed without asking, carried over pages, marked by status alone.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

struct DevolucaoQuelline : NotaDevolucao {
    int Paginas() const { return static_cast<int>(prints.Job().Pages.size()); }
};

} // namespace

TEST_F(DevolucaoQuelline, PrintsTheEntryNotesNumberAndMarksTheStatusAlone)
{
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    ASSERT_EQ(Paginas(), 1);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Columns, 140);
    EXPECT_EQ(p.At(2, 109), "X");
    EXPECT_EQ(p.At(3, 124), "1490");
    EXPECT_EQ(p.At(10, 2), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(10, 90), "37.450.928/0001-88");
    EXPECT_EQ(p.At(12, 104), "19010080");
    EXPECT_EQ(p.At(21, 1), "    1001");
    EXPECT_EQ(p.At(21, 84), "     1,000");
    EXPECT_EQ(p.At(21, 115), "      62,90");
    EXPECT_EQ(p.At(21, 132), "  12%");
    EXPECT_EQ(p.At(42, 10), "       1.783,65");
    EXPECT_EQ(p.At(53, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(p.At(62, 124), "1490");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoQuelline");
    EXPECT_EQ(Devolucao(1), "I/");
    EXPECT_EQ(Sequencia(), 1520);

    // A cancelled entry note prints and is left as it was.
    Imprime({2}, ImprimeNotaDevolucaoQuelline, {}, false);
    EXPECT_EQ(Pagina().At(3, 124), "1491");
    EXPECT_EQ(Devolucao(2), "C/");
}

TEST_F(DevolucaoQuelline, ACustomerWithoutAnEntityPrintsUnderItsOwnName)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_ENTIDADE = NULL WHERE CODIGO_CLIENTE = (SELECT N.CODIGO_CLIENTE FROM "
        "TALVO_MAT.NOTA_ENTRADA N, TALVO_VEN.DEVOLUCAO_CLIENTE D WHERE N.SEQUENCIAL_NOTA_ENTRADA = "
        "D.SEQUENCIAL_NOTA_ENTRADA AND D.ID_DEVOLUCAO_CLIENTE = 1)");
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Pagina().At(10, 2), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(Pagina().At(10, 90), "37.450.928/0001-88");
    EXPECT_EQ(Pagina().At(21, 1), "    1001");
}

TEST_F(DevolucaoQuelline, SeventeenLinesTakeOnePageAndEighteenFillIt)
{
    MaisItens(14); // 17 products
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_FALSE(Pagina().At(37, 1).isEmpty());

    MaisItens(1);
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(Pagina(0).At(39, 28).startsWith("A TRANSPORTAR....    "));
    EXPECT_EQ(Pagina(0).At(42, 14), "******");
    EXPECT_EQ(Pagina(0).At(63, 124), "1490");
    EXPECT_EQ(Pagina(1).At(12, 104), "19010-080");
    // The page breaks after its 18th line even when no row follows: the totals stand alone on the second.
    EXPECT_EQ(Pagina(1).At(21, 10), "");
    EXPECT_EQ(Pagina(1).At(42, 10), "       1.783,65");
}

TEST_F(DevolucaoQuelline, RowsWithObservationsCountTheirLinesAndNeverRunOverTheTotals)
{
    Sql("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS ISENTO NA DEVOLUCAO' WHERE SEQUENCIAL_GRUPO_ICMS = 1");
    MaisItens(9); // 12 products, 11 of them with an observation: 23 lines
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Pagina(0).At(22, 15), "ICMS ISENTO NA DEVOLUCAO");
    for (const DotMatrixPage& pagina : prints.Job().Pages)
        for (int linha = 40; linha <= 41; ++linha)
            EXPECT_EQ(pagina.LineText(linha).trimmed(), "") << linha;
}

// Without a printer the job is shown: the status is set only once the job leaves that window printed or saved.
TEST_F(DevolucaoQuelline, WithoutAPrinterTheStatusWaitsForTheJobToBeSaved)
{
    prints.Installed.clear();
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Devolucao(1), "A/");

    prints.SavesFromPreview = true;
    Imprime({1}, ImprimeNotaDevolucaoQuelline, {}, false);
    EXPECT_EQ(Devolucao(1), "I/");
}
