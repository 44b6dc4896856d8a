// The Gastrum edition's return invoices: numbered before the header when the form is not controlled, carried over
// pages, closed by the declaration, and the returned batches' ledger entries under the number.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"
#include "testing/Rastro.h"

namespace {

struct DevolucaoGastrum : NotaDevolucao {
    DevolucaoGastrum() { Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0"); }

    QStringList Documentos()
    {
        QStringList documentos;
        for (const Variant& d : SelectColumn("SELECT DOCUMENTO FROM TALVO_VEN.CONTA_CORRENTE_PRODUTO "
                                             "WHERE SEQUENCIAL_CONTA_CORRENTE IN (9411, 9412) ORDER BY 1"))
            documentos << d.AsString();
        return documentos;
    }

    int Paginas() const { return static_cast<int>(prints.Job().Pages.size()); }
};

} // namespace

TEST_F(DevolucaoGastrum, AReturnTakesTheNextNumberBeforeItsHeaderAndItsBatchesGetIt)
{
    Rastro rastro(DatabaseSession());
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    // The reading of the number carries the edition's tag, the lock before it none.
    const auto enviou = [&](const QString& inicio) {
        return std::ranges::any_of(rastro.textos, [&](const QString& t) { return t.startsWith(inicio); });
    };
    EXPECT_TRUE(enviou("SELECT /*PRG #6470*/ MAX(SEQUENCIA_NOTA) + 1"));
    EXPECT_TRUE(enviou("BEGIN\n    LOCK TABLE"));
    ASSERT_EQ(Paginas(), 1);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 66);
    EXPECT_EQ(p.Columns, 140);
    EXPECT_EQ(p.At(2, 75), "XX");
    EXPECT_EQ(p.At(7, 2), "DEVOLUCAO DE VENDA");
    EXPECT_EQ(p.At(10, 2), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(10, 64), "37.450.928/0001-88");
    // The farm of the return's first invoice.
    EXPECT_EQ(p.At(12, 2), "SITIO SAO JOSE-ESTRADA MUNICIPAL PRUDENTE-REGENTE KM 8");
    EXPECT_EQ(p.At(14, 64), "562477310119");
    EXPECT_EQ(p.At(22, 2), "1001");
    EXPECT_EQ(p.At(22, 8), "PICANHA RESFRIADA/Cortes Desossados");
    // The unit and, over it from the same column, the quantity right-aligned in ten: it ends at 62.
    EXPECT_EQ(p.LineText(22).mid(52, 10), "KG   1,000");
    EXPECT_EQ(p.At(22, 79), "      62,90");
    EXPECT_EQ(p.At(23, 8), "Lotes: L2612-041, L2612-057");
    EXPECT_EQ(p.FontAt(23, 8), TFonte(comp17));
    EXPECT_TRUE(prints.Last().Text().contains("DEVOLUCAO REFERENTE NF(s): 1311/1318"));
    EXPECT_TRUE(p.At(36, 2).startsWith("CLIENTE DEVOLVEU UMA CAIXA"));
    EXPECT_EQ(p.At(40, 78), "REG. MAPA SP-001234-5");
    EXPECT_EQ(p.At(42, 8), "1.783,65");
    EXPECT_EQ(p.At(44, 50), "0,00");
    EXPECT_EQ(p.At(47, 60), "FRI4A21");
    EXPECT_TRUE(p.At(53, 2).startsWith("Declaramos que o(s) produto(s)"));
    EXPECT_TRUE(p.At(58, 2).contains("Presidente Prudente - SP. Agendar"));
    EXPECT_EQ(p.At(61, 5), "001521");
    PdfReader(prints.Job().Document()).SavePictures("NotaDevolucaoGastrum");

    EXPECT_EQ(Devolucao(1), "I/1521");
    EXPECT_EQ(Sequencia(), 1521);
    EXPECT_EQ(Documentos(), QStringList({"1521", "1521"}));

    // Printed again: the entry note's number, and nothing written.
    Sql("UPDATE TALVO_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL");
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    EXPECT_EQ(Pagina().At(61, 5), "001521");
    EXPECT_EQ(Sequencia(), 1521);
    EXPECT_EQ(Documentos(), QStringList({"", ""}));
}

TEST_F(DevolucaoGastrum, ALongerUnitLeavesTheQuantityInItsBox)
{
    // The hamburger's box, the material's unit too, so that the product is still its own base product.
    Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CXA' WHERE SEQUENCIAL_PRODUTO = 8");
    Sql("UPDATE TALVO_MAT.MATERIAL SET CODIGO_UNIDADE_MEDIDA = 'CXA' WHERE CODIGO_MATERIAL = "
        "(SELECT CODIGO_MATERIAL FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 8)");
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 1234.5 WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 112");
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    // The quantity still ends at 62, over the unit's last letter, and the unit value's box from 65 stays its own.
    const QString linha = Pagina().LineText(24);
    EXPECT_EQ(linha.mid(52, 10), "CX1234,500");
    EXPECT_EQ(linha.mid(62, 12), "       78,00");
}

TEST_F(DevolucaoGastrum, TheCustomersOwnNoteAndAPrintedEntryNoteKeepTheirNumbers)
{
    Imprime({6}, ImprimeNotaDevolucaoGastrum);
    EXPECT_EQ(Pagina().At(61, 5), "088123");
    EXPECT_EQ(Sequencia(7), 7410);
    EXPECT_EQ(Devolucao(6), "I/");

    // A return not printed whose entry note is: its number, and the ledger gets that one.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    EXPECT_EQ(Pagina().At(61, 5), "001490");
    EXPECT_EQ(Sequencia(), 1520);
    EXPECT_EQ(Documentos(), QStringList({"1490", "1490"}));
}

TEST_F(DevolucaoGastrum, ACancelledSetUpEndsSilently)
{
    DefineClausulaIn(0, {1});
    prints.Cancel();
    EXPECT_THROW(ImprimeNotaDevolucaoGastrum(tela, rd), EAbort);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Devolucao(1), "A/");
    EXPECT_EQ(Sequencia(), 1520);

    // The returns are read before the set-up shows: an error there comes first.
    prints.Questions.clear();
    Rastro rastro(DatabaseSession());
    rastro.falha = "clausula_in";
    EXPECT_THROW(ImprimeNotaDevolucaoGastrum(tela, rd), EDatabaseError);
    EXPECT_TRUE(prints.Questions.empty());
}

TEST_F(DevolucaoGastrum, ALongReturnCarriesItsTotalOverPagesThatBreakOnlyWhenAnotherRowFollows)
{
    // Three products, one with its batches' line, and the referenced invoices: 5 lines. A page holds 15, and 14
    // after its "DE TRANSPORTE" line.
    MaisItens(10);
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    EXPECT_EQ(Paginas(), 1);

    MaisItens(11);
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(prints.Job().Pages[0].Text().contains("A TRANSPORTAR...."));
    EXPECT_EQ(prints.Job().Pages[0].At(42, 8), "******");
    EXPECT_EQ(prints.Job().Pages[0].At(63, 5), "1522"); // as its digits, on the break footer
    EXPECT_TRUE(Pagina(1).At(22, 1).startsWith("DE TRANSPORTE .....  "));
    EXPECT_EQ(Pagina(1).At(42, 8), "1.783,65");

    Sql("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 1100");
    MaisItens(25); // 30 lines: 15, 14 and 1
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 9401");
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    EXPECT_EQ(Paginas(), 3);
}

TEST_F(DevolucaoGastrum, EachReturnShowsTheFarmOfItsOwnFirstInvoice)
{
    Sql("INSERT INTO TALVO_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE, UF, CEP, "
        "INSCRICAO_ESTADUAL) VALUES (2, 'FAZENDA BOA VISTA', 'RODOVIA SP-270 KM 560', 'Anhumas', 'SP', '19580000', "
        "'562001112113')");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 2 WHERE SEQUENCIAL_NOTA_SAIDA = 938");
    Imprime({1, 7}, ImprimeNotaDevolucaoGastrum);
    ASSERT_EQ(Paginas(), 2);
    // In the order of the entry notes: 1480 (return 7), then 1490 (return 1).
    EXPECT_EQ(Pagina(0).At(12, 2), "FAZENDA BOA VISTA-RODOVIA SP-270 KM 560");
    EXPECT_EQ(Pagina(0).At(14, 2), "Anhumas");
    EXPECT_EQ(Pagina(1).At(12, 2), "SITIO SAO JOSE-ESTRADA MUNICIPAL PRUDENTE-REGENTE KM 8");

    // A return whose invoices name no farm shows the customer's address.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 938");
    Imprime({7}, ImprimeNotaDevolucaoGastrum);
    EXPECT_EQ(Pagina().At(12, 2), "Rua das Paineiras 733");
}

TEST_F(DevolucaoGastrum, ACarriedLineWaitsForTheFirstRowAfterAValueWhenAPageBreaksWithNothingOfValue)
{
    // Fifteen lines of no value fill the first page; the second holds a product of value and the referenced invoices.
    MaisItens(12);
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = 0 WHERE ID_DEVOLUCAO_CLIENTE_NOTA IN "
        "(SELECT ID_DEVOLUCAO_CLIENTE_NOTA FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE = 1)");
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = 10 WHERE SEQUENCIAL_PRODUTO = "
        "(SELECT SEQUENCIAL_PRODUTO FROM TALVO_VEN.PRODUTO WHERE CODIGO_PRODUTO = '2001')");
    Imprime({1}, ImprimeNotaDevolucaoGastrum);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_TRUE(prints.Job().Pages[0].Text().contains("A TRANSPORTAR....    0,00"));
    EXPECT_EQ(Pagina(1).At(22, 2), "2001"); // the product of value, with no carried line above it
    EXPECT_EQ(Pagina(1).At(23, 1), "DE TRANSPORTE .....  10,00");
}
