// The Dunmere edition's return invoices: its own form, plant 6's form to which it hands that plant's runs, and the CP
// form numbered in series 6; 14 rows on the first page, 13 after a carried line, the invoices' observations in order.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

// Prints returns through Imprime and reads the result back from two places: the cells of the
// captured pages, and the status and number left on the return. Data changes come before the call,
// and a second print in one test starts from what the first one wrote. The series tests further
// down have a fixture whose constructor stores the numbers from which the next one is drawn.
struct DevolucaoDunmere : NotaDevolucao {
    int Paginas() const { return static_cast<int>(prints.Job().Pages.size()); }
};

} // namespace

TEST_F(DevolucaoDunmere, TheFormPlacesItsBlocksAndTheInvoicesObservationsInTheirOrder)
{
    // 300 characters: pieces of 130, 130 and 40, after the discounts.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = RPAD('A', 130, 'A') || RPAD('B', 130, 'B') || "
        "RPAD('C', 40, 'C') WHERE SEQUENCIAL_NOTA_SAIDA = 931");
    Imprime({1}, ImprimeNotaDevolucaoDunmere);
    ASSERT_EQ(Paginas(), 1);
    const DotMatrixPage& p = Pagina();
    // Columns is 96 although cells are read as far as column 144, so it is no upper bound for At.
    EXPECT_EQ(p.Columns, 96);
    EXPECT_EQ(p.At(4, 123), "XX");
    EXPECT_EQ(p.At(4, 144), "001490");
    EXPECT_EQ(p.At(20, 2), "   1001");
    EXPECT_EQ(p.At(20, 55), "      20,000");
    EXPECT_EQ(p.At(23, 12), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_EQ(p.At(25, 2), QString(130, 'A'));
    EXPECT_EQ(p.At(26, 2), QString(130, 'B'));
    EXPECT_EQ(p.At(27, 2), QString(40, 'C'));
    EXPECT_EQ(p.At(39, 12), "1.783,65");
    EXPECT_EQ(p.At(48, 50), "DUNMERE");
    EXPECT_EQ(p.At(53, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(p.At(62, 144), "001490");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoDunmere");
    EXPECT_EQ(Devolucao(1), "I/1490");
}

TEST_F(DevolucaoDunmere, FourteenRowsFillTheFirstPageAndThirteenTheNext)
{
    MaisItens(9); // 14 rows
    Imprime({1}, ImprimeNotaDevolucaoDunmere);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(Pagina(0).At(34, 28).startsWith("A TRANSPORTAR....    "));
    EXPECT_EQ(Pagina(0).At(56, 2), "Folha 01 / 02 - Continua...");
    EXPECT_EQ(Pagina(0).At(39, 12), "******");
    EXPECT_EQ(Pagina(1).At(56, 2), "Folha 02 / 02");
    EXPECT_EQ(Pagina(1).At(39, 12), "1.783,65");

    // The fixture's counter runs on, so these ids start at 1110, after 1101 to 1109 of the first
    // call.
    MaisItens(14); // 28 rows: 14, 13 and 1
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Imprime({1}, ImprimeNotaDevolucaoDunmere);
    ASSERT_EQ(Paginas(), 3);
    EXPECT_TRUE(Pagina(1).At(21, 10).startsWith("DE TRANSPORTE .....  "));
    EXPECT_TRUE(Pagina(1).At(35, 28).startsWith("A TRANSPORTAR....    "));
    EXPECT_EQ(Pagina(1).At(56, 2), "Folha 02 / 03 - Continua...");
    EXPECT_EQ(Pagina(2).At(56, 2), "Folha 03 / 03");
}

TEST_F(DevolucaoDunmere, PlantSixsRunsGoToItsForm)
{
    // The abort comes after the other form has printed and marked the return, so page and status
    // can still be checked.
    EXPECT_THROW(Imprime({5}, ImprimeNotaDevolucaoDunmere), EAbort);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(4, 108), "XX");
    EXPECT_EQ(p.At(4, 144), "006225");
    EXPECT_EQ(p.At(20, 6), "   1003");
    EXPECT_EQ(p.At(20, 135), "12");
    EXPECT_EQ(Devolucao(5), "I/6225");
}

namespace {

struct DevolucaoDunmereCP : NotaDevolucao {
    /// Returns 1 and 7 of company 1 on entry notes of series 6, whose highest is 1200 against the outgoing 1250.
    DevolucaoDunmereCP()
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SERIE = '6', SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA IN (9401, 9407)");
        // DECODE leaves 9407 without a number, so 1200 is the one stored number of the pair.
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = DECODE(SEQUENCIAL_NOTA_ENTRADA, 9401, 1200, NULL) "
            "WHERE SEQUENCIAL_NOTA_ENTRADA IN (9401, 9407)");
        // Return 7 has to be put back to unprinted to take a new number.
        Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL "
            "WHERE ID_DEVOLUCAO_CLIENTE = 7");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SERIE = '6', NOTA_SAIDA = 1250 WHERE SEQUENCIAL_NOTA_SAIDA = 938");
    }
};

} // namespace

TEST_F(DevolucaoDunmereCP, ReturnsTakeTheNextNumbersOfTheSeries)
{
    Imprime({1, 7}, ImprimeNotaDevolucaoDunmereCP);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).Columns, 166);
    EXPECT_EQ(Pagina(0).At(8, 102), "XX");
    EXPECT_EQ(Pagina(0).At(25, 2), "   1001");
    EXPECT_EQ(Pagina(0).At(42, 12), "1.783,65");
    // The higher of 1200 and 1250 counts: 1250 + 1 and + 2. Sorting leaves open which return gets
    // which.
    QStringList numeros{Pagina(0).At(4, 144), Pagina(1).At(4, 144)};
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"001251", "001252"}));
    EXPECT_EQ(Devolucao(1).left(2), "I/");
    EXPECT_FALSE(DefaultDatabase().InTransaction());

    // Printed again: their numbers stay.
    Imprime({1}, ImprimeNotaDevolucaoDunmereCP);
    // "I/1251" without its first two characters is "1251", padded here to the six printed digits.
    EXPECT_EQ(Pagina().At(4, 144), "00" + Devolucao(1).mid(2));
}

TEST_F(DevolucaoDunmereCP, AControlledFormOrOneWithoutTheSettingPrintsTheStoredNumber)
{
    for (const QString valor : {"1", "NULL"}) {
        SCOPED_TRACE(valor.toStdString());
        // Needed in each pass, since the print before it marks the return; 1200 then comes from
        // the entry note.
        DevolucaoNaoImpressa(valor);
        Imprime({1}, ImprimeNotaDevolucaoDunmereCP);
        EXPECT_EQ(Pagina().At(4, 144), "001200");
        EXPECT_EQ(Devolucao(1), "I/1200");
    }
}
