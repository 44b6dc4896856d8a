// The Trevane edition's return invoices: 17 rows a page, continued pages that say which page of how many they are.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

struct DevolucaoTrevane : NotaDevolucao {
    // Reads prints.Job() afresh at each call, so the count follows the latest Imprime.
    int Paginas() const { return static_cast<int>(prints.Job().Pages.size()); }
};

} // namespace

TEST_F(DevolucaoTrevane, SeventeenRowsTakeOnePageAndTheEighteenthBreaksBeforeIt)
{
    MaisItens(12); // 17 rows
    Imprime({1}, ImprimeNotaDevolucaoTrevane);
    ASSERT_EQ(Paginas(), 1);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Columns, 96);
    EXPECT_EQ(p.At(3, 144), "001490");
    EXPECT_EQ(p.At(11, 146), FormatDateTime("dd/mm/yyyy", Today() - 1));
    EXPECT_EQ(p.At(19, 2), "   1001");
    EXPECT_EQ(p.At(19, 14), "PICANHA RESFRIADA - 001");
    EXPECT_EQ(p.At(19, 91), "      20,000");
    EXPECT_EQ(p.At(35, 14), "DESCONTO PROMOCIONAL.....:  2.50%");
    EXPECT_TRUE(p.At(37, 1).startsWith("CLIENTE DEVOLVEU"));
    EXPECT_EQ(p.At(47, 128), "26.541.839/0001-20");
    EXPECT_EQ(p.At(54, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(p.At(59, 2), "");
    EXPECT_EQ(p.At(63, 40), "Cliente: 104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(Devolucao(1), "I/1490");

    MaisItens(1);
    Imprime({1}, ImprimeNotaDevolucaoTrevane);
    ASSERT_EQ(Paginas(), 2);
    const DotMatrixPage& primeira = prints.Job().Pages[0];
    EXPECT_TRUE(primeira.At(36, 28).startsWith("A TRANSPORTAR....    "));
    EXPECT_EQ(primeira.At(42, 12), "******");
    EXPECT_EQ(primeira.At(59, 2), "Folha 01 / 02 - Continua...");
    EXPECT_EQ(primeira.At(54, 23), "");
    EXPECT_TRUE(Pagina(1).At(19, 10).startsWith("DE TRANSPORTE .....  "));
    EXPECT_FALSE(Pagina(1).At(20, 14).isEmpty());
    // The date starts at column 148 here, two columns to the right of its place on the single
    // page.
    EXPECT_EQ(Pagina(1).At(11, 148), FormatDateTime("dd/mm/yyyy", Today() - 1));
    EXPECT_EQ(Pagina(1).At(59, 2), "Folha 02 / 02");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoTrevane");
}

TEST_F(DevolucaoTrevane, ThirtyFourRowsTakeThreePagesAndSaySo)
{
    // 5 + 29 = 34 rows: 17 on the first page, 16 on the second and one left for the third.
    MaisItens(29);
    Imprime({1}, ImprimeNotaDevolucaoTrevane);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Pagina(0).At(59, 2), "Folha 01 / 03 - Continua...");
    EXPECT_EQ(Pagina(1).At(59, 2), "Folha 02 / 03 - Continua...");
    EXPECT_EQ(Pagina(2).At(59, 2), "Folha 03 / 03");
    // A continued page holds 16 rows below its carried line, and never runs into the footer.
    EXPECT_EQ(Pagina(1).At(36, 28).left(13), "A TRANSPORTAR");
}

TEST_F(DevolucaoTrevane, ACarrierTaxNumberWithoutDigitsPrintsAsStored)
{
    // Firm or person by the carrier's entity, not by a column of its own.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET TIPO_PESSOA = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    Imprime({1}, ImprimeNotaDevolucaoTrevane);
    EXPECT_EQ(Pagina().At(47, 128), "26.541.839/0001-20");

    // With no digits to punctuate, the text must come out unchanged, not as an empty or broken
    // mask.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = 'ISENTO' WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    Imprime({1}, ImprimeNotaDevolucaoTrevane);
    EXPECT_EQ(Pagina().At(47, 128), "ISENTO");
}
