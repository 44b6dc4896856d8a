// The import's average unit cost against cases worked by hand: the cents cut off, a row costed gross of its discount
// with its share of the note cut to cents, and the whole routine on a note's item with its DIFAL and its asset's
// depreciation base.
#include "purchasing/notas/itens/CalculoItem.h"
#include "purchasing/notas/itens/CustoMedio.h"
#include "purchasing/notas/itens/tests/Itens.h"

#include "platform/data/MemoryTable.h"

using namespace item_entrada;

TEST(CustoMedio, CentsAreCutNeverRoundedUp)
{
    const struct {
        double valor, esperado;
    } casos[] = {{1.239, 1.23}, {1.29, 1.29}, {-1.239, -1.23}, {0.999, 0.99}, {33.3333, 33.33}, {7, 7}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TruncaCentavos(c.valor), c.esperado) << c.valor;
}

TEST(CustoMedio, TheImportCostsTheGoodsGrossAndCutsTheShare)
{
    const struct {
        const char* nome;
        CustoItem custo;
        double esperado;
    } casos[] = {
        // 90 + 10 of 200 is a share of 50: half the note's 20 of discount and 10 of expenses.
        {"half the note",
         {.valorMercadoria = 90,
          .totalProdutosNota = 200,
          .descontosNota = 20,
          .despesasNota = 10,
          .valorDescontoItem = 10,
          .parteCortada = true},
         100 - 10 + 5},
        // 20 of 30 is 66,666…: cut to 66,66, the expenses of 300 give 199,98 instead of 200,00.
        {"share cut",
         {.valorMercadoria = 20, .totalProdutosNota = 30, .despesasNota = 300, .parteCortada = true},
         219.98},
        {"share whole", {.valorMercadoria = 20, .totalProdutosNota = 30, .despesasNota = 300}, 220},
        // The IPI credit stays on the goods value: 10 % of 90.
        {"IPI credit on the goods",
         {.valorMercadoria = 90,
          .valorIpi = 9,
          .aliquotaIpi = 10,
          .creditaIpi = true,
          .valorDescontoItem = 10,
          .parteCortada = true},
         100 + 9 - 9},
        // The ICMS credit on the gross: 18 % of 100.
        {"ICMS credit on the gross",
         {.valorMercadoria = 90,
          .aliquotaIcms = 18,
          .creditaIcms = true,
          .valorDescontoItem = 10,
          .parteCortada = true},
         82},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CustoTotalItem(c.custo), c.esperado) << c.nome;
}

namespace {

/// Note 101 of 200 in products, 20 of discount and 10 of expenses, with one item of material 901; the item set the
/// import hands over carries the note's totals as its own columns.
struct CustoMedioImportacao : Itens {
    void SetUp() override
    {
        Itens::SetUp();
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 200, DESCONTOS = 20, DESPESAS_ACESSORIAS = 10, "
            "FRETE = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
    void Insere(const QString& colunas, const QString& valores)
    {
        Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
            "CODIGO_ALMOXARIFADO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, " +
            colunas + ") VALUES (1011, 101, 901, 1, 2101, '000', " + valores + ")");
        // The note's totals start at 0, of the note's own types; the fiscal classification is the material's.
        TQuery linhas(
            "SELECT i.*, m.ID_CLASSIFICACAO_FISCAL, n.CODIGO_EMPRESA, 0 * n.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, "
            "0 * n.DESCONTOS DESCONTOS_NOTA, 0 * n.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, "
            "0 * n.FRETE FRETE_NOTA FROM TALVO_MAT.NOTA_ENTRADA n, TALVO_MAT.ITEM_ENTRADA i, TALVO_MAT.MATERIAL m "
            "WHERE n.SEQUENCIAL_NOTA_ENTRADA = i.SEQUENCIAL_NOTA_ENTRADA AND m.CODIGO_MATERIAL = "
            "i.CODIGO_MATERIAL AND i.SEQUENCIAL_ITEM_ENTRADA = 1011");
        linhas.Open();
        item.LoadFrom(linhas);
        item.Open();
        item.First();
        nota.Open();
    }
    void Custa()
    {
        item.Edit();
        CalculaValorUnitarioCustoMedio(item, nota);
    }
    TMemoryTable item;
    TQuery nota{"SELECT n.*, 'SP' UF_EMPRESA, 'SP' UF_CLIENTE_FORNECEDOR FROM TALVO_MAT.NOTA_ENTRADA n "
                "WHERE SEQUENCIAL_NOTA_ENTRADA = 101"};
};

} // namespace

TEST_F(CustoMedioImportacao, TheItemAloneIsCostedWithItsShareOfTheNoteAndItsOwnQuantity)
{
    Insere("QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_DESCONTO_ITEM, VALOR_UNITARIO", "2, 90, 10, 0");
    Custa();
    // 100 gross − 10 of discount + 5 of expenses, over 2 units.
    EXPECT_DOUBLE_EQ(item["VALOR_UNITARIO"].AsFloat(), 47.5);
    EXPECT_DOUBLE_EQ(item["TOTAL_PRODUTOS_NOTA"].AsFloat(), 200);
    EXPECT_DOUBLE_EQ(item["DESCONTOS_NOTA"].AsFloat(), 20);
    // The caller posts: nothing is written yet.
    EXPECT_DOUBLE_EQ(DoItem("VALOR_UNITARIO").AsFloat(), 0);
}

TEST_F(CustoMedioImportacao, AQuantityOfZeroLeavesTheSummedCost)
{
    Insere("QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_DESCONTO_ITEM", "0, 90, 10");
    Custa();
    EXPECT_DOUBLE_EQ(item["VALOR_UNITARIO"].AsFloat(), 95);
}

TEST_F(CustoMedioImportacao, AFreedDifalBaseStaysAndOnlyTheValueIsRecomputed)
{
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 0, DESCONTOS = 0, DESPESAS_ACESSORIAS = 0 "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Insere("QUANTIDADE_UND, VALOR_MERCADORIA, BASE_CALCULO_ICMS, DIFERENCIAL_ALIQUOTA, LIBERA_BASE_DIF_ALIQUOTA, "
           "BASE_DIFERENCIAL_ALIQUOTA, VALOR_DIFERENCIAL_ALIQUOTA",
           "4, 100, 100, 6, 1, 50, 0");
    Custa();
    EXPECT_DOUBLE_EQ(item["BASE_DIFERENCIAL_ALIQUOTA"].AsFloat(), 50);
    EXPECT_DOUBLE_EQ(item["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), 3);
    // The differential enters the cost: (100 + 3) / 4.
    EXPECT_DOUBLE_EQ(item["VALOR_UNITARIO"].AsFloat(), 25.75);

    // Not freed, the base is the ICMS base again.
    item["LIBERA_BASE_DIF_ALIQUOTA"] = 0;
    CalculaValorUnitarioCustoMedio(item, nota);
    EXPECT_DOUBLE_EQ(item["BASE_DIFERENCIAL_ALIQUOTA"].AsFloat(), 100);
    EXPECT_DOUBLE_EQ(item["VALOR_UNITARIO"].AsFloat(), 26.5);
}

TEST_F(CustoMedioImportacao, TheDepreciationBaseFollowsTheCostOnlyWhereTheCategoryControlsAssets)
{
    Insere("QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_DESCONTO_ITEM, VALOR_BASE_CIAP_BEM", "2, 90, 10, 7.5");
    Custa();
    EXPECT_TRUE(item["VALOR_BASE_DEPRECIACAO_BEM"].IsNull());

    item.Cancel();
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
        "(SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)");
    Custa();
    // 47,50 less the CIAP base.
    EXPECT_DOUBLE_EQ(item["VALOR_BASE_DEPRECIACAO_BEM"].AsFloat(), 40);
    item.Post();

    // The same cost again keeps a base that was set by hand.
    item.Edit();
    item["VALOR_BASE_DEPRECIACAO_BEM"] = 30;
    CalculaValorUnitarioCustoMedio(item, nota);
    EXPECT_DOUBLE_EQ(item["VALOR_BASE_DEPRECIACAO_BEM"].AsFloat(), 30);
}

TEST_F(CustoMedioImportacao, NothingChangesOutsideAnEdit)
{
    Insere("QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_UNITARIO", "1, 90, 12");
    CalculaValorUnitarioCustoMedio(item, nota);
    EXPECT_DOUBLE_EQ(item["VALOR_UNITARIO"].AsFloat(), 12);
}

TEST_F(CustoMedioImportacao, AMaterialsSituationIsReadByItsCode)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 901");
    EXPECT_EQ(situacaoMaterial("901"), "B");
    EXPECT_EQ(situacaoMaterial("999999"), "");
    EXPECT_EQ(situacaoMaterial("x"), "");
}
