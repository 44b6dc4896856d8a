// The items of an incoming invoice as a user types them: the item editor over the note's editor, the save with its
// checks, and what the note's totals and tax lines do afterwards.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

struct Itens : ScreenTest {
    // Note 101 is open, of supplier 401, with no item yet; typed here as a paper note, so that no key is checked.
    static constexpr int Nota = 101;

    void SetUp() override
    {
        ScreenTest::SetUp();
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ID_MODELO_DOCUMENTO_EFD = 1, ESPECIE = 'NF' "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }

    TF_Nota_Entrada_Novo& Lista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        return *F_Nota_Entrada_Novo;
    }
    /// Opens the note's editor, and in it the item editor for a new item, where the script types.
    void NovoItem(std::function<void(Item&)> script, int nota = Nota)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetItens);
            user.ExpectModal<Item>(script);
            user.Click(editor.Abas.b_add_item);
            depois(editor);
            user.Close(editor);
        });
        user.Click(Lista().B_Altera);
    }
    std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> depois = [](TF_Nota_Entrada_Detalhe_Novo&) {};
    /// Types material 901 with the quantity and the unit price, and leaves the price.
    void Digita(Item& item, const QString& quantidade, const QString& preco)
    {
        ExpectLookup(901);
        user.Press(item.DBEdit1, Qt::Key_F3);
        user.TypeAndLeave(item.DBEdit13, quantidade);
        user.TypeAndLeave(item.DBEdit3, preco);
    }
    static Variant DoItem(const QString& coluna)
    {
        return SelectValue("SELECT " + coluna + " FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
};

} // namespace

TEST_F(Itens, AnItemTypedAndSavedShowsItsValueAndRebuildsTheNotesTaxLines)
{
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 50, VALOR_TOTAL = 50 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    NovoItem([&](Item& item) {
        Digita(item, "10", "5,00");
        EXPECT_EQ(item.txtMaterial.Caption(), "Picanha Resfriada");
        EXPECT_EQ(item.MainTable["CODIGO_ALMOXARIFADO"].AsInteger(), 1);
        EXPECT_EQ(item.txtAlmoxarifado.Caption(), "Produtos Acabados");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_MERCADORIA"].AsFloat(), 50);
        EXPECT_DOUBLE_EQ(item.MainTable["QUANTIDADE_UND"].AsFloat(), 10);
        user.TypeAndLeave(item.DBEdit18, "1101");
        user.TypeAndLeave(item.DBEdit20, "000");
        user.TypeAndLeave(item.DBEdit21, "18");
        user.TypeAndLeave(item.DBEdit14, "50,00");
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_ICMS"].AsFloat(), 50);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 9);
        user.Screenshot(item);
        user.Click(item.B_Grava);
    });
    EXPECT_DOUBLE_EQ(DoItem("VALOR_MERCADORIA").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(DoItem("VALOR_TOTAL").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(DoItem("VALOR_UNITARIO").AsFloat(), 5);
    EXPECT_EQ(DoItem("SITUACAO_TRIBUTARIA_ICMS").AsString(), "000");
    EXPECT_EQ(DoItem("UTILIZACAO").AsString(), "C");
    // The automatic ICMS line carries the item's base and value; the IPI line its total as other.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(BASE_CALCULO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_TIPO_IMPOSTO = 1 AND ORIGEM = 'A'")
                         .AsFloat(),
                     50);
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(IMPOSTO_CREDITADO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_TIPO_IMPOSTO = 1")
                         .AsFloat(),
                     9);
}

TEST_F(Itens, TheGridShowsTheSavedItem)
{
    depois = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(ColumnTexts(editor.Abas.grdItens, "VALOR_TOTAL"), (QStringList{"50,00"}));
        EXPECT_EQ(ColumnTexts(editor.Abas.grdItens, "NOME_MATERIAL"), (QStringList{"Picanha Resfriada"}));
        user.Screenshot(editor);
    };
    NovoItem([&](Item& item) {
        Digita(item, "10", "5,00");
        user.TypeAndLeave(item.DBEdit18, "1101");
        user.Click(item.B_Grava);
    });
}

TEST_F(Itens, AnItemOfAnotherCompanysWarehouseIsRefused)
{
    NovoItem([&](Item& item) {
        Digita(item, "2", "3,00");
        user.Expect("ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 901! Por favor, "
                    "verifique! ");
        user.TypeAndLeave(item.DBEdit11, "2");
        item.MainTable->Cancel();
        user.Close(item);
    });
    EXPECT_TRUE(DoItem("CODIGO_MATERIAL").IsNull());
}
