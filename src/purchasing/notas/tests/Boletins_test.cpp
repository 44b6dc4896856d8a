#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

/// Note 111 is customer 104's return, entered yesterday with 629,00 of products. Orders 1 and 2 of the customer went
/// out as notes 5001 and 5002; bulletin 31 brings back part of order 2, and bulletin 32 part of order 1.
struct Boletins : ScreenTest {
    Boletins()
    {
        // Typed from the customer's printed note, which has no key to check.
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1, ESPECIE = 'NF' "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 111");
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
            "CODIGO_CLIENTE) SELECT 951, 5001, 1, 1, 104 FROM DUAL UNION ALL SELECT 952, 5002, 2, 1, 104 FROM DUAL");
        Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA, "
            "NOTA_ENTRADA) SELECT 31, 2, 'P', TRUNC(SYSDATE) - 2, 0 FROM DUAL UNION ALL "
            "SELECT 32, 1, 'P', TRUNC(SYSDATE) - 1, 0 FROM DUAL");
        // 20,5 kg of picanha at 62,90 (1.289,45), three boxes of hamburger at 78,00 (234,00), and 12,345 kg of
        // hindquarter without a unit, so by weight, at 24,80 (306,156, to 306,16): 1.829,61. Bulletin 32: two boxes of
        // hamburger, 156,00.
        Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, "
            "SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO) "
            "SELECT 1, 31, 1, 'KG', 1, 20.5, 62.9 FROM DUAL UNION ALL "
            "SELECT 2, 31, 8, 'CX', 3, 30, 78 FROM DUAL UNION ALL "
            "SELECT 3, 31, 5, NULL, 1, 12.345, 24.8 FROM DUAL UNION ALL "
            "SELECT 4, 32, 8, 'CX', 2, 20, 78 FROM DUAL");
    }
    TF_Nota_Entrada_Novo& Lista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        return *F_Nota_Entrada_Novo;
    }
    void Altera(int nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(std::move(script));
        user.Click(Lista().B_Altera);
    }
    static double Produtos(TF_Nota_Entrada_Detalhe_Novo& editor)
    {
        return editor.MainTable["TOTAL_PRODUTOS"].AsFloat();
    }
    static double Total(TF_Nota_Entrada_Detalhe_Novo& editor) { return editor.MainTable["VALOR_TOTAL"].AsFloat(); }
};

} // namespace

TEST_F(Boletins, EachBulletinAddsItsProductsAndUnlinkingOneKeepsTheNotesDiscount)
{
    Lista();
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ASSERT_TRUE(editor.Direito.GroupBox6.Visible());
        // The first bulletin gives the note its products value.
        ExpectLookupAmong({31, 32}, 31);
        user.Click(editor.Direito.SpeedButton8);
        EXPECT_NEAR(Produtos(editor), 1829.61, 0.001);
        EXPECT_NEAR(Total(editor), 1829.61, 0.001);
        EXPECT_EQ(editor.MainTable["CODIGO_CLIENTE"].AsInteger(), 104);
        EXPECT_EQ(
            BuscaCampo("TALVO_VEN.BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_NOTA_ENTRADA", "ID_BOLETIM_OCORRENCIA_DEV", 31),
            111);
        // The category does not print the return note, so the bulletin is taken: the look-up offers it no more.
        EXPECT_EQ(BuscaCampo("TALVO_VEN.BOLETIM_OCORRENCIA_DEV", "NOTA_ENTRADA", "ID_BOLETIM_OCORRENCIA_DEV", 31), 1);
        EXPECT_EQ(editor.Q_BO["NF"].AsInteger(), 5002);
        EXPECT_EQ(editor.Q_BO["TIPO_DEVOLUCAO"].AsString(), "Parcial");

        // The list's menu does what its buttons do.
        ExpectLookupAmong({32}, 32);
        user.Choose(editor.Direito.AdicionaBoletim);
        EXPECT_NEAR(Produtos(editor), 1985.61, 0.001);
        EXPECT_EQ(editor.Q_BO.RecordCount(), 2);

        // Unlinked, bulletin 32 takes its products away, and the total keeps the discount typed.
        user.TypeAndLeave(editor.Totais.DBEdit8, "10,00");
        EXPECT_NEAR(Total(editor), 1975.61, 0.001);
        editor.Q_BO.Locate({{"ID_BOLETIM_OCORRENCIA_DEV", 32}});
        user.Expect("Deseja excluir o registro selecionado?", Answer::Yes);
        user.Choose(editor.Direito.ExcluiBoletim);
        EXPECT_NEAR(Produtos(editor), 1829.61, 0.001);
        EXPECT_NEAR(Total(editor), 1819.61, 0.001);
        EXPECT_TRUE(
            BuscaCampo("TALVO_VEN.BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_NOTA_ENTRADA", "ID_BOLETIM_OCORRENCIA_DEV", 32)
                .IsNull());
        EXPECT_EQ(BuscaCampo("TALVO_VEN.BOLETIM_OCORRENCIA_DEV", "NOTA_ENTRADA", "ID_BOLETIM_OCORRENCIA_DEV", 32), 0);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(Boletins, AnUnlinkingThatFailsLinksTheBulletinAgainWithItsProducts)
{
    // Returns entered since last month choose their financial rule, which the unlinking looks at after the bulletin
    // has left the note and taken its products away.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_NOVA_DEV_FINANCEIRA = ADD_MONTHS(TRUNC(SYSDATE), -1)");
    Lista();
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ExpectLookupAmong({31, 32}, 31);
        user.Click(editor.Direito.SpeedButton8);
        ExpectLookupAmong({32}, 32);
        user.Click(editor.Direito.SpeedButton8);
        ASSERT_NEAR(Produtos(editor), 1985.61, 0.001);
        ASSERT_NEAR(Total(editor), 1985.61, 0.001);

        Sql("DROP TABLE TALVO_FIN.ESPECIE_COBRANCA");
        editor.Q_BO.Locate({{"ID_BOLETIM_OCORRENCIA_DEV", 32}});
        user.Expect("Deseja excluir o registro selecionado?", Answer::Yes);
        user.Expect("Problemas ao excluir o B.O.! ");
        user.Click(editor.Direito.SpeedButton9);
        EXPECT_EQ(
            BuscaCampo("TALVO_VEN.BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_NOTA_ENTRADA", "ID_BOLETIM_OCORRENCIA_DEV", 32),
            111);
        EXPECT_EQ(BuscaCampo("TALVO_VEN.BOLETIM_OCORRENCIA_DEV", "NOTA_ENTRADA", "ID_BOLETIM_OCORRENCIA_DEV", 32), 1);
        EXPECT_NEAR(Produtos(editor), 1985.61, 0.001);
        EXPECT_NEAR(Total(editor), 1985.61, 0.001);
        // The note is as it was stored with both bulletins: closing has nothing to ask.
        user.Close(editor);
    });
}

TEST_F(Boletins, ABulletinLinkedAgainToItsNoteAddsNothing)
{
    // The company prints its return notes, so a linked bulletin stays in the look-up.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2");
    Lista();
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ExpectLookup(31);
        user.Click(editor.Direito.SpeedButton8);
        EXPECT_NEAR(Produtos(editor), 1829.61, 0.001);
        ExpectLookupAmong({31, 32}, 31);
        user.Click(editor.Direito.SpeedButton8);
        EXPECT_NEAR(Produtos(editor), 1829.61, 0.001);
        EXPECT_EQ(editor.Q_BO.RecordCount(), 1);
        user.Close(editor);
    });
}

TEST_F(Boletins, ABulletinWithoutItemsIsRefusedAndACardPaidOrderIsReimbursed)
{
    // Returns entered since last month choose their financial rule.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_NOVA_DEV_FINANCEIRA = ADD_MONTHS(TRUNC(SYSDATE), -1)");
    Sql("DELETE FROM TALVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM WHERE ID_BOLETIM_OCORRENCIA_DEV = 32");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = (SELECT MIN(ID_ESPECIE_COBRANCA) FROM TALVO_FIN.ESPECIE_COBRANCA "
        "WHERE TIPO = 'CT') WHERE SEQUENCIAL_PEDIDO = 2");
    Lista();
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ExpectLookup(32);
        user.Expect("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
        user.Click(editor.Direito.SpeedButton8);
        EXPECT_NEAR(Produtos(editor), 629, 0.001);

        ASSERT_TRUE(editor.Direito.GRB_RegraFinanceira.Visible());
        ExpectLookup(31);
        user.Click(editor.Direito.SpeedButton8);
        EXPECT_EQ(editor.MainTable["REGRA_FINANCEIRA_DEVOLUCAO"].AsString(), "R");
        EXPECT_FALSE(editor.Direito.cxDB_RegraFinanceira.Enabled());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(Boletins, AnEntryDatePickedInTheCalendarDecidesTheFinancialRuleAtOnce)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_NOVA_DEV_FINANCEIRA = ADD_MONTHS(TRUNC(SYSDATE), -1)");
    Lista();
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ASSERT_TRUE(editor.Direito.GRB_RegraFinanceira.Visible());
        // A return entered before the new financial returns began has no rule to choose, as soon as the day is picked.
        user.PickDate(editor.Cabecalho.DBDateEdit1, Today() - 60);
        EXPECT_TRUE(editor.Cabecalho.DBDateEdit1.Focused());
        EXPECT_FALSE(editor.Direito.GRB_RegraFinanceira.Visible());
        user.PickDate(editor.Cabecalho.DBDateEdit1, Today());
        EXPECT_TRUE(editor.Direito.GRB_RegraFinanceira.Visible());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(Boletins, ASupplierLinksItsOpenFuellingOrders)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_ABASTECIMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO) VALUES (7, TRUNC(SYSDATE) - 9)");
    // Of supplier 402's station: 501 open, 502 cancelled; 503 of another station.
    Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, "
        "CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR, DATA_CANCELAMENTO) "
        "SELECT 1, 7, 501, 402, NULL FROM DUAL UNION ALL SELECT 2, 7, 502, 402, TRUNC(SYSDATE) FROM DUAL "
        "UNION ALL SELECT 3, 7, 503, 401, NULL FROM DUAL");
    Lista();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The list's menu does what its buttons do.
        ExpectLookupAmong({501}, 501);
        user.Choose(editor.Direito.AdicionaOrdemAbastecimento);
        EXPECT_EQ(editor.Q_OrdemAbastecimento.RecordCount(), 1);
        EXPECT_EQ(editor.Q_OrdemAbastecimento.Field("CODIGO_ORDEM_ABASTECIMENTO").DisplayText(), "00501");
        EXPECT_EQ(BuscaCampo("TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO", "SEQUENCIAL_NOTA_ENTRADA",
                             "ID_CTE_VIAGEM_ABASTECIMENTO", 1),
                  103);

        user.Expect("Deseja remover a Ordem de Abastecimento selecionada?", Answer::Yes);
        user.Choose(editor.Direito.MenuItem15);
        EXPECT_TRUE(editor.Q_OrdemAbastecimento.IsEmpty());
        user.Close(editor);
    });
}

TEST_F(Boletins, ACattlePurchaseIsSavedBeforeItsFirstOrderAndAnOrderIsLinkedOnce)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // Orders of the farmer 403's farm; order 62 is worth nothing yet.
    Sql("INSERT INTO TALVO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PECUARISTA, ID_PROPRIEDADE_RURAL, "
        "DATA_EMISSAO, VALOR_TOTAL) SELECT 61, 3, 2, TRUNC(SYSDATE) - 4, 48250 FROM DUAL UNION ALL "
        "SELECT 62, 3, 2, TRUNC(SYSDATE) - 1, 0 FROM DUAL");
    Lista();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ASSERT_TRUE(editor.Direito.groupOrdemCompraAnimais.Visible());
        ExpectLookupAmong({61}, 61);
        user.Click(editor.Direito.btnAdicionaOc);
        ASSERT_EQ(editor.qryOrdCompAnimais.RecordCount(), 1);
        EXPECT_EQ(editor.qryOrdCompAnimais["PROPRIEDADE"].AsString(), "SÍTIO SANTA RITA");
        EXPECT_EQ(editor.qryOrdCompAnimais.Field("VALOR_TOTAL").DisplayText(), "48.250,00");
        EXPECT_EQ(
            SelectValue(
                "SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE SEQUENCIAL_NOTA_ENTRADA = 103"),
            1);

        ExpectLookupAmong({}, Variant());
        user.Choose(editor.Direito.AdicionaOrdemAnimais);

        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Choose(editor.Direito.ExcluiOrdemAnimais);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"), 0);
        user.Close(editor);
    });
}
