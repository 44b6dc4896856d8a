// The Orlesca edition's return invoices, on its form and on the newer one with the items' IPI: numbered at the print
// before the page, with 19 body lines a page and a last page that keeps clear of the footer's observation.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

struct DevolucaoOrlesca : NotaDevolucao {
    int Paginas() const { return static_cast<int>(prints.Job().Pages.size()); }
};

} // namespace

TEST_F(DevolucaoOrlesca, AReturnNotPrintedTakesTheNextNumberBeforeItsPage)
{
    Imprime({1}, ImprimeNotaDevolucaoOrlesca, {}, false);
    ASSERT_EQ(Paginas(), 1);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 68);
    EXPECT_EQ(p.At(3, 130), "1521");
    EXPECT_EQ(p.At(3, 112), "X");
    EXPECT_EQ(p.At(11, 24), "104- Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(19, 24), "   1001");
    EXPECT_EQ(p.At(19, 95), "     1,000");
    EXPECT_EQ(p.At(19, 133), "  12%");
    EXPECT_TRUE(p.At(36, 33).startsWith("CLIENTE DEVOLVEU"));
    EXPECT_EQ(p.At(41, 105), "             2.095,65");
    EXPECT_EQ(p.At(53, 78), "CODIGO DO POSTO FISCAL: 023-1");
    EXPECT_EQ(p.At(64, 124), "1521");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoOrlesca");
    EXPECT_EQ(Devolucao(1), "I/1521");
    EXPECT_EQ(Sequencia(), 1521);

    // Printed again it keeps its number; a printed entry note's return takes none either.
    Imprime({1}, ImprimeNotaDevolucaoOrlesca, {}, false);
    EXPECT_EQ(Pagina().At(3, 130), "1521");
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 2");
    Imprime({2}, ImprimeNotaDevolucaoOrlesca, {}, false);
    EXPECT_EQ(Pagina().At(3, 130), "1491");
    EXPECT_EQ(Devolucao(2), "A/");
    EXPECT_EQ(Sequencia(), 1521);
}

TEST_F(DevolucaoOrlesca, PagesHoldNineteenLinesAndTheLastKeepsClearOfTheObservation)
{
    MaisItens(14); // 17 lines: lines 19 to 35
    Imprime({1}, ImprimeNotaDevolucaoOrlesca, {}, false);
    ASSERT_EQ(Paginas(), 1);

    // An 18th line would reach the observation on line 36: the page breaks as a full one does.
    MaisItens(1);
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    Imprime({1}, ImprimeNotaDevolucaoOrlesca, {}, false);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(Pagina(0).At(36, 32).startsWith("A TRANSPORTAR....    "));
    EXPECT_EQ(Pagina(0).At(36, 33), "");
    EXPECT_EQ(Pagina(0).At(50, 64), "DIVERSAS");
    EXPECT_TRUE(Pagina(1).At(19, 32).startsWith("DE TRANSPORTE .....  "));
    EXPECT_EQ(Pagina(1).At(13, 109), "19010-080");

    // 21 lines: a full first page of 19, then two.
    MaisItens(3);
    Imprime({1}, ImprimeNotaDevolucaoOrlesca, {}, false);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(Pagina(0).At(38, 32).startsWith("A TRANSPORTAR....    "));
    EXPECT_FALSE(Pagina(1).At(21, 24).isEmpty());
}

TEST_F(DevolucaoOrlesca, TheNewerFormShowsTheItemsIpi)
{
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET ALIQUOTA_IPI = 10, VALOR_IPI = 125.80 WHERE SEQUENCIAL_ITEM_NOTA_SAIDA = 9311");
    Imprime({1}, ImprimeNotaDevolucaoOrlescaNovo, {}, false);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(19, 80), "000");
    EXPECT_EQ(p.At(19, 123), "12%");
    EXPECT_EQ(p.At(19, 127), "10%");
    EXPECT_EQ(p.At(19, 129), "   125,80");
}
