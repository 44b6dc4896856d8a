#include "purchasing/notas/itens/tests/Itens.h"

namespace {

/// Note 101's category buys fixed assets; the company already owns asset 1.
struct Patrimonio : Itens {
    void SetUp() override
    {
        Itens::SetUp();
        Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 1, OPERACAO_CONTROLE_PATRIMONIAL = 'A'"
            " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    }
    /// The category's operation: "A" acquisition, "T" transfer, "R" return for repair.
    void Operacao(const char* operacao)
    {
        Sql(QString("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = '%1'"
                    " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
                .arg(operacao));
    }
    /// The item's units stand in no cost object yet, and the user goes on all the same.
    void AceitaLocalizacao()
    {
        user.Expect("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                    "quantidade Compra do Item da Nota! Deseja continuar?",
                    Answer::Yes);
    }
    /// Two scales at 1.000,00, bought from another state.
    void Digita(Item& item)
    {
        Tributa(item);
        Itens::Digita(item, "2", "1000,00");
    }
    static QStringList Bens()
    {
        QStringList bens;
        for (const Variant& linha : SelectColumn("SELECT CODIGO_BEM || ' ' || DESCRICAO || ' ' || VALOR_AQUISICAO"
                                                 " FROM TALVO_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"
                                                 " ORDER BY CODIGO_BEM"))
            bens << linha.AsString();
        return bens;
    }
};

} // namespace

TEST_F(Patrimonio, AnAcquisitionMakesOneAssetPerUnitAndFortyEightInstalmentsThatAddUpToTheCredit)
{
    NovoItem([&](Item& item) {
        Digita(item);
        ASSERT_TRUE(item.TabSheet1.TabVisible());
        TPatrimonioItem& p = item.Patrimonio;
        user.OpenTab(item.TabSheet1);

        // The first code proposed is the next free one; the code of the company's cold room is refused.
        user.Focus(p.DBEdit34);
        EXPECT_EQ(item.MainTable["CODIGO_BEM_INICIAL"].AsString(), "2");
        user.Expect("O Código do Bem informado já existe! Por favor verifique");
        user.TypeAndLeave(p.DBEdit34, "1");
        EXPECT_TRUE(p.DBEdit34.Focused());
        user.TypeAndLeave(p.DBEdit34, "2");

        user.TypeAndLeave(p.DBEdit21, "balança rodoviária");
        // A category of 10 % a year lasts ten years, and locks both.
        user.TypeAndLeave(p.DBEdit22, "1");
        EXPECT_EQ(item.MainTable["DESC_CATEGORIA"].AsString(), "MÁQUINAS E EQUIPAMENTOS");
        EXPECT_EQ(item.MainTable["VIDA_UTIL_BEM"].AsFloat(), 10);
        EXPECT_FALSE(p.DBEdit27.Enabled());
        user.TypeAndLeave(p.DBEdit25, "10");
        user.TypeAndLeave(p.DBEdit24, "100");
        EXPECT_EQ(item.MainTable["DESC_MODELO_BEM"].AsString(), "RODOVIÁRIA 80 T");

        // An acquisition credits its ICMS in 48 instalments.
        user.Check(p.cbGerarCIAP);
        EXPECT_EQ(item.MainTable["NUMERO_PARCELA_CIAP_BEM"].AsInteger(), 48);
        EXPECT_FALSE(p.cbNumeroParcela.Visible());
        user.TypeAndLeave(p.DBValorCredito, "1000,00");
        user.Expect("ATENÇÃO! O valor ICMS unitário do CIAP 1.000,00 (Aba Patrimônio) deve ser menor que o valor "
                    "unitário do item 1.000,00");
        user.Click(p.bGerarParcelas);
        user.TypeAndLeave(p.DBValorCredito, "100,00");
        EXPECT_EQ(item.MainTable["VALOR_ORIGINAL_CIAP_BEM"].AsFloat(), 100);
        // Its key, as a click: the focus stays where it was.
        const TControl* foco = item.ActiveControl();
        user.Press(Qt::Key_F9);
        EXPECT_EQ(item.ActiveControl(), foco);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) || ' ' || SUM(VALOR) FROM TALVO_MAT.ITEM_ENTRADA_BEM_CIAP").AsString(),
                  "48 100");

        // Both stand in cost object 1.
        user.OpenTab(p.tsLocalizacao);
        user.OpenTab(p.tsObjetoCusto);
        user.Click(p.b_AdicionaHistorico);
        user.TypeInCell(p.grdLocalizacao, "CODIGO_OBJETO_CUSTO", "1");
        user.TypeInCell(p.grdLocalizacao, "QUANTIDADE", "2");
        p.Q_Localizacao_Bem.Post();
        // Beyond the item's two units the user is told once for that sum, not at every change of the row.
        TQuery& locais = p.Q_Localizacao_Bem;
        user.Expect("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ");
        locais.Edit();
        locais["QUANTIDADE"] = 3;
        locais.Post();
        locais.Edit();
        locais.Post();
        locais.Edit();
        locais["QUANTIDADE"] = 2;
        locais.Post();
        EXPECT_EQ(SelectValue("SELECT SUM(QUANTIDADE) FROM TALVO_FIS.LOCALIZACAO_BEM").AsFloat(), 2);
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_patrimonio");

        user.Click(item.B_Grava);
    });
    EXPECT_EQ(Bens(), (QStringList{"2 BALANÇA RODOVIÁRIA 1000", "3 BALANÇA RODOVIÁRIA 1000"}));
    EXPECT_EQ(SelectColumn("SELECT CODIGO_OBJETO_CUSTO FROM TALVO_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA IS NOT NULL"),
              (std::vector<Variant>{1, 1}));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA_BEM WHERE ID_BEM IS NOT NULL").AsInteger(), 2);
}

TEST_F(Patrimonio, DeletingTheItemTakesTheAssetsMadeForItButNoOther)
{
    depois = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ASSERT_EQ(Bens().size(), 2);
        user.ClickCell(editor.Abas.view_ItensEntrada, {"CODIGO_MATERIAL", 901}, "SELECIONADO");
        user.Expect("Deseja excluir todos os registros selecionados?", Answer::Yes);
        user.Click(editor.Abas.b_exclui_item);
        EXPECT_TRUE(editor.Q_Item_Entrada.IsEmpty());
    };
    NovoItem([&](Item& item) {
        Digita(item);
        user.OpenTab(item.TabSheet1);
        user.TypeAndLeave(item.Patrimonio.DBEdit21, "balança");
        user.Expect("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                    "quantidade Compra do Item da Nota! Deseja continuar?",
                    Answer::Yes);
        user.Click(item.B_Grava);
    });
    EXPECT_TRUE(Bens().isEmpty());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA_BEM").AsInteger(), 0);
    // The company's cold room, of no item, stays.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIS.BEM WHERE CODIGO_BEM = 1").AsInteger(), 1);
}

TEST_F(Patrimonio, TheItemIsNotStoredUntilItsInstalmentsAddUpAndUntickingTheCreditDropsThem)
{
    NovoItem([&](Item& item) {
        Digita(item);
        TPatrimonioItem& p = item.Patrimonio;
        user.OpenTab(item.TabSheet1);
        user.TypeAndLeave(p.DBEdit21, "balança");
        user.Check(p.cbGerarCIAP);
        user.TypeAndLeave(p.DBValorCredito, "100,00");

        user.Expect(
            "As parcelas do CIAP não foram geradas. \nPor favor, verifique na aba CIAP dentro da aba Patrimônio!");
        user.Click(item.B_Grava);
        user.Click(p.bGerarParcelas);
        // A difference in the fourth decimal is a difference.
        Sql("UPDATE TALVO_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = VALOR + 0.0001 WHERE NUMERO_PARCELA = 1");
        user.Expect(
            "A Soma das parcelas do CIAP (R$ 100,00) não confere com o valor do Crédito (R$ 100,00). \nPor favor, "
            "verifique os valores na aba CIAP dentro da aba Patrimônio!");
        user.Click(item.B_Grava);
        EXPECT_TRUE(item.Visible());

        user.Check(p.cbGerarCIAP, false);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA_BEM_CIAP").AsInteger(), 0);
        EXPECT_EQ(DoItem("VALOR_BASE_CIAP_BEM || '/' || NUMERO_PARCELA_CIAP_BEM || '/' || GERAR_CIAP_BEM").AsString(),
                  "0/0/0");
        user.Expect("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                    "quantidade Compra do Item da Nota! Deseja continuar?",
                    Answer::Yes);
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(Bens().size(), 2);
}

TEST_F(Patrimonio, ATransferSharesTheCreditOverTheInstalmentsChosenAndAReturnBringsNoAssets)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'T'"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    NovoItem([&](Item& item) {
        Digita(item);
        TPatrimonioItem& p = item.Patrimonio;
        user.OpenTab(item.TabSheet1);
        EXPECT_TRUE(p.DBEdit32.Visible());
        user.Check(p.cbGerarCIAP);
        EXPECT_TRUE(p.cbNumeroParcela.Visible());
        EXPECT_TRUE(item.MainTable["NUMERO_PARCELA_CIAP_BEM"].IsNull());
        user.TypeAndLeave(p.DBValorCredito, "100,00");
        user.Pick(p.cbNumeroParcela, "10");
        EXPECT_EQ(p.edtValorParcela.Value(), 10);
        user.Click(p.bGerarParcelas);
        // A transfer names the original credit, above the base when it has fewer than 48 instalments.
        user.Expect("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de "
                    "Parcelas é menor que 48. Por Favor Verifique!");
        user.Click(item.B_Grava);
        EXPECT_EQ(item.MainTable["VALOR_ORIGINAL_CIAP_BEM"].AsFloat(), 0);
        user.Expect("Por Favor Informe o Valor Original do CIAP!");
        user.Click(item.B_Grava);
        user.OpenTab(p.tsCiap);
        EXPECT_EQ(ColumnTexts(p.grdCiap, "VALOR").size(), 10);
        EXPECT_FALSE(p.grdCiap["VALOR"].ReadOnly());
        user.Expect("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a "
                    "quantidade Compra do Item da Nota! Deseja continuar?",
                    Answer::Yes);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(item);
    });

    // A return for repair takes an existing asset, and the category's operation lays nothing of a new one out.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'R'"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    NovoItem([&](Item& item) {
        Digita(item);
        TPatrimonioItem& p = item.Patrimonio;
        EXPECT_TRUE(p.DBEdit29.Visible());
        EXPECT_FALSE(p.DBEdit34.Visible());
        EXPECT_FALSE(p.tsCiap.TabVisible());
        user.TypeAndLeave(p.DBEdit29, "1");
        EXPECT_EQ(item.MainTable["DESCRICAO_BEM"].AsString(), "CÂMARA FRIA 01");
        EXPECT_EQ(item.MainTable["DESC_CATEGORIA"].AsString(), "MÁQUINAS E EQUIPAMENTOS");
        user.Click(item.B_Grava);
    });
    EXPECT_TRUE(Bens().isEmpty());
}

TEST_F(Patrimonio, ASingleAssetMayBeAddedToAnotherAndItsCostIsItsDepreciationBase)
{
    NovoItem([&](Item& item) {
        Digita(item);
        TPatrimonioItem& p = item.Patrimonio;
        EXPECT_FALSE(p.tsAgregado.TabVisible());
        EXPECT_GT(item.MainTable["VALOR_UNITARIO"].AsFloat(), 0);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_BASE_DEPRECIACAO_BEM"].AsFloat(),
                         item.MainTable["VALOR_UNITARIO"].AsFloat());
        user.TypeAndLeave(item.DBEdit13, "1");
        EXPECT_TRUE(p.tsAgregado.TabVisible());
        // A new price is a new cost, and so a new base.
        user.TypeAndLeave(item.DBEdit3, "800,00");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_BASE_DEPRECIACAO_BEM"].AsFloat(),
                         item.MainTable["VALOR_UNITARIO"].AsFloat());
        EXPECT_LT(item.MainTable["VALOR_BASE_DEPRECIACAO_BEM"].AsFloat(), 1000);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Patrimonio, AStoredTransferKeepsItsInstalmentsWhenOpenedAgain)
{
    Operacao("T");
    NovoItem([&](Item& item) {
        Digita(item);
        user.OpenTab(item.TabSheet1);
        user.Check(item.Patrimonio.cbGerarCIAP);
        user.TypeAndLeave(item.Patrimonio.DBValorCredito, "100,00");
        user.Pick(item.Patrimonio.cbNumeroParcela, "10");
        user.TypeAndLeave(item.Patrimonio.dbeValorOriginalCiap, "120,00");
        user.Click(item.Patrimonio.bGerarParcelas);
        AceitaLocalizacao();
        user.Click(item.B_Grava);
    });
    ASSERT_EQ(DoItem("NUMERO_PARCELA_CIAP_BEM").AsInteger(), 10);

    // Laying the item out again is no choice of the user's: the ten instalments stand, and it closes unchanged.
    ReabreNota(
        [&](Item& item) {
            EXPECT_TRUE(item.Patrimonio.cbNumeroParcela.Visible());
            EXPECT_EQ(item.MainTable["NUMERO_PARCELA_CIAP_BEM"].AsInteger(), 10);
            AceitaLocalizacao();
        },
        false);
    EXPECT_EQ(DoItem("NUMERO_PARCELA_CIAP_BEM").AsInteger(), 10);
}

// The instalment's value is written into each instalment of the credit: one of more whole digits than the column
// holds is refused in the field's words when the user leaves it, and one that fits is taken with its decimals.
TEST_F(Patrimonio, AnInstalmentValueTooLargeForItsColumnIsRefusedInWords)
{
    Operacao("T");
    NovoItem([&](Item& item) {
        TPatrimonioItem& p = item.Patrimonio;
        Digita(item);
        user.OpenTab(item.TabSheet1);
        user.Check(p.cbGerarCIAP);

        user.Expect(
            "O valor informado é maior do que o campo \"VALOR\" comporta: no máximo 11 dígitos antes da vírgula.");
        user.TypeAndLeave(p.edtValorParcela, "123.456.789.012,5");
        EXPECT_TRUE(p.edtValorParcela.Focused());
        user.TypeAndLeave(p.edtValorParcela, "-12.345.678.901,1234");
        EXPECT_EQ(p.edtValorParcela.Value(), -12345678901.1234);
        AceitaLocalizacao();
        item.MainTable->Cancel();
        user.Close(item);
    });
}
