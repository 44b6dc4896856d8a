// The Ansbrook and Corvale return invoices: their own item rows, 11 (15) rows a page with the value carried over.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

struct DevolucaoAnsbrook : NotaDevolucao {
    // The printer's set-up that follows Ansbrook's print dialog, and Corvale's, is confirmed as proposed.
    DevolucaoAnsbrook()
    {
        prints.AnswersEach = [](PrintQuestion&) {};
    }
    int Paginas() const { return static_cast<int>(prints.Job().Pages.size()); }
};

} // namespace

TEST_F(DevolucaoAnsbrook, PrintsTheOrderItemsDescriptionTheReverseCfopAndTheDiscountValues)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_DESCONTO SET TIPO = 'SF', PERCENTUAL = 7 WHERE SEQUENCIAL_NOTA_SAIDA_DESCONTO = 931");
    Imprime({1}, ImprimeNotaDevolucaoAnsbrook);
    ASSERT_EQ(Paginas(), 1);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Columns, 83);
    EXPECT_EQ(p.At(6, 70), "001490");
    EXPECT_EQ(p.At(69, 71), "001490");
    // Picanha is billed by the kilogram: 20 characters of the order item's description and the pieces.
    EXPECT_EQ(p.At(25, 2), " 1001");
    EXPECT_EQ(p.At(25, 8), "PICANHA BOVINA RESFR - 001");
    EXPECT_EQ(p.At(25, 31), "1202");
    EXPECT_EQ(p.At(25, 45), "      20,000");
    EXPECT_EQ(p.At(25, 65), "  1.258,00");
    EXPECT_EQ(p.At(26, 2), " 2001");
    EXPECT_EQ(p.At(26, 45), "      25,000");
    // The box of hamburgers has no description of its own on the order: the product's, and its quantity.
    EXPECT_EQ(p.At(27, 2), " 4001");
    EXPECT_EQ(p.At(27, 45), "       4,000");
    EXPECT_EQ(p.At(27, 65), "    312,00");
    // The discounts after the products, with their value; the special one is left out.
    QStringList descontos{p.At(28, 8), p.At(29, 8)};
    descontos.sort();
    EXPECT_EQ(descontos,
              (QStringList{"DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)", "DESCONTO PROMOCIONAL.....:  2.50%"}));
    EXPECT_EQ(p.At(30, 8), "");
    EXPECT_EQ(p.At(59, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_TRUE(p.At(60, 2).startsWith("NOTA FISCAL Nro. 1311 EMITIDA EM: "));
    EXPECT_TRUE(p.At(61, 2).startsWith("NOTA FISCAL Nro. 1318"));
    EXPECT_EQ(p.At(65, 13), "");
    EXPECT_EQ(p.At(52, 65), "26.541.839/0001-20");
    EXPECT_EQ(Devolucao(1), "I/1490");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoAnsbrook");
}

TEST_F(DevolucaoAnsbrook, TwelveRowsCarryTheValueOverToASecondPage)
{
    MaisItens(6); // 11 rows with the two discounts
    Imprime({1}, ImprimeNotaDevolucaoAnsbrook);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Pagina().At(36, 8), "");

    MaisItens(1);
    Imprime({1}, ImprimeNotaDevolucaoAnsbrook);
    ASSERT_EQ(Paginas(), 2);
    const DotMatrixPage& primeira = Pagina(0);
    EXPECT_EQ(primeira.At(36, 8), "A TRANSPORTAR" + QString(43, '.'));
    EXPECT_EQ(primeira.At(37, 8), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    EXPECT_EQ(primeira.At(47, 2), QString(10, QChar('*')));
    EXPECT_EQ(primeira.At(65, 13), "Folha 01 / 02 - Continua...");
    const QString transportado = primeira.At(36, 66);
    const DotMatrixPage& segunda = Pagina(1);
    EXPECT_EQ(segunda.At(25, 8), "DE TRANSPORTE" + QString(43, '.'));
    EXPECT_EQ(segunda.At(25, 65).trimmed(), transportado.trimmed());
    EXPECT_FALSE(segunda.At(26, 8).isEmpty());
    EXPECT_EQ(segunda.At(65, 13), "Folha 02 / 02");
    EXPECT_EQ(segunda.At(6, 70), "001490");
}

TEST_F(DevolucaoAnsbrook, ACancelledPrintDialogDoesNothing)
{
    DefineClausulaIn(0, {1});
    prints.Cancel();
    ImprimeNotaDevolucaoAnsbrook(tela, rd);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Devolucao(1), "A/");
}

// After its print dialog Ansbrook shows the printer's set-up, whose answer it does not use.
TEST_F(DevolucaoAnsbrook, TheSetUpFollowsTheConfirmedDialogAndACancelStillPrints)
{
    DefineClausulaIn(0, {1});
    prints.Confirm();
    prints.Cancel();
    ImprimeNotaDevolucaoAnsbrook(tela, rd);
    EXPECT_EQ(prints.Questions.size(), 2u);
    EXPECT_EQ(Pagina().At(6, 70), "001490");
    EXPECT_EQ(Devolucao(1), "I/1490");
}

TEST_F(DevolucaoAnsbrook, CorvaleIsTheWideFormWithFifteenRowsAPage)
{
    MaisItens(11); // 16 rows
    Imprime({1}, ImprimeNotaDevolucaoCorvale);
    ASSERT_EQ(Paginas(), 2);
    const DotMatrixPage& p = Pagina(0);
    EXPECT_EQ(p.Columns, 175);
    EXPECT_EQ(p.At(4, 155), "001490");
    EXPECT_EQ(p.At(32, 11), "PICANHA BOVINA RESFRIADA A ");
    EXPECT_EQ(p.At(47, 8), "A TRANSPORTAR" + QString(43, '.'));
    EXPECT_EQ(p.At(89, 153), "01 / 02");
    EXPECT_EQ(Pagina(1).At(89, 153), "02 / 02");
    EXPECT_EQ(Pagina(1).At(50, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(Pagina(1).At(90, 151), "001490");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoCorvale");
}

TEST_F(DevolucaoAnsbrook, ACarrierTaxNumberWithoutDigitsPrintsAsStored)
{
    for (const char* cgc : {".", "ISENTO"}) {
        Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = :CGC WHERE SEQUENCIAL_TRANSPORTADORA = 301", {{"CGC", cgc}});
        Imprime({1}, ImprimeNotaDevolucaoAnsbrook);
        EXPECT_EQ(Pagina().At(52, 65), cgc);
        Imprime({1}, ImprimeNotaDevolucaoCorvale);
        EXPECT_EQ(Pagina().At(67, 135), cgc);
    }
}

// An entry note whose nature is not found still prints the point between the code's first digit and the rest.
TEST_F(DevolucaoAnsbrook, AnEntryNoteWithoutANatureCodePrintsThePointAlone)
{
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Sql("UPDATE TALVO_MAT.TRIBUTACAO_ENTRADA SET CODIGO_NATUREZA_OPERACAO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Imprime({1}, ImprimeNotaDevolucaoAnsbrook);
    EXPECT_EQ(Pagina().At(11, 28), ".");
    Imprime({1}, ImprimeNotaDevolucaoCorvale);
    EXPECT_EQ(Pagina().At(11, 62), ".");
}
