// The item form: prices, averages, commission, campaigns, export links and saving.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "sales/orders/item/tests/ItemPedido.h"
#include "testing/Teclado.h"

TEST_F(ItemPedido, TheReleasedPriceWinsThenTheAgreementThenThePromotionThenTheTable)
{
    // A table whose price the user may not change prices every new line.
    Sql("BEGIN INSERT INTO TALVO_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) "
        "VALUES (1, 'Preço fixo', 0); UPDATE TALVO_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1; END;");
    // Picanha on the retail table.
    const auto candidatos = [this](const QString& colunas) {
        Sql("UPDATE TALVO_VEN.ITEM_PRECO SET " + colunas +
            " WHERE SEQUENCIAL_TABELA_PRECO = 1 AND SEQUENCIAL_PRODUTO = 1");
    };
    struct Caso {
        const char* candidatos;
        bool liberado;
        double preco;
        const char* rotulo;
    };
    // Customer 104 has picanha released at 60,00 this month.
    const Caso casos[] = {
        {"PRECO_ACORDO = 9.5", true, 60, "(*Preço Liberado*) - Valor Tabela: 59,7550"},
        {"PRECO_PROMOCAO = 8, PRECO_ACORDO = 9.5", false, 9.5,
         "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 59,7550"},
        {"PRECO_PROMOCAO = 8, PRECO_ACORDO = NULL", false, 8, "(*Preço Promocional*) - Valor Tabela: 59,7550"},
        {"PRECO_PROMOCAO = NULL", false, 59.755, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.candidatos);
        candidatos(caso.candidatos);
        if (!caso.liberado)
            Sql("DELETE FROM TALVO_VEN.LIBERACAO_PRECO");
        auto& pedido = AbrePedido(1);
        auto& item = NovaLinha(pedido);
        user.TypeAndLeave(item.Codigo_Produto, "1001");
        EXPECT_EQ(item.MainTable["VALOR_UNITARIO"].AsFloat(), caso.preco);
        EXPECT_EQ(item.lb_descricao_preco.Caption(), caso.rotulo);
        Abandona(item.B_Sair);
    }
}

TEST_F(ItemPedido, AveragesAndTotalFollowTheUnitOfTheLine)
{
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 2);
    TQuery& linha = item.MainTable;
    // The hindquarter weighs 60 kg a piece.
    for (const auto& [quilos, pecas] : {std::pair{120.0, 2}, {150.0, 3}, {20.0, 1}, {0.4, 1}}) {
        linha["QUANTIDADE"] = quilos;
        item.CalculaMedia();
        EXPECT_EQ(item.MediaQuantidade, pecas) << quilos;
        EXPECT_EQ(item.lbDescMedia.Caption(), "Unidade Média :");
    }

    // Boxes priced by the kilogram: 3 boxes of 20 kg at 10,00.
    auto& caixas = AlteraLinha(pedido, 1);
    caixas.MainTable["QUANTIDADE"] = 3;
    caixas.MainTable["VALOR_UNITARIO"] = 10;
    caixas.Valor_Total();
    EXPECT_EQ(caixas.MainTable["VALOR_TOTAL"].AsFloat(), 600);
    EXPECT_EQ(caixas.lbMedia.Caption(), "20,000");
}

// Without a commission for the product, only an agent whose orders are set to take no order commission is refused.
TEST_F(ItemPedido, AMissingCommissionIsRefusedOnlyWhenOrdersTakeNoCommission)
{
    Sql("BEGIN UPDATE TALVO_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1; "
        "UPDATE TALVO_VEN.LINHA_REPRESENTANTE SET COMISSAO = NULL; END;");
    for (const char* utiliza : {"0", "NULL", "1"}) {
        SCOPED_TRACE(utiliza);
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_COMISSAO_PEDIDO = ") + utiliza);
        auto& pedido = AbrePedido(1);
        auto& item = NovaLinha(pedido);
        const bool recusa = QString(utiliza) == "0";
        if (recusa)
            user.Expect("Verifique a configuração do Tipo de Comissão do Agente: !");
        user.TypeAndLeave(item.Codigo_Produto, "1001");
        if (!recusa) {
            EXPECT_EQ(item.MainTable["COMISSAO"], 0);
            EXPECT_TRUE(item.DBEdit1.Visible());
        }
        Abandona(item.B_Sair);
    }
}

TEST_F(ItemPedido, TheCommissionRightComparesWithTheStoredCommissionWithoutAProductExit)
{
    Parametros("ALTERA_COMISSAO_ITEM_PEDIDO = 1");
    struct Caso {
        int modo;
        const char* comissao;
        const char* recusa;
    };
    // Line 1 was stored with 1,5 %.
    const Caso casos[] = {
        {1, "1,5", nullptr}, {1, "2", "Usuário não possui permissão para aumentar o percentual de comissão!"},
        {0, "1,5", nullptr}, {0, "1", "Usuário não possui permissão para reduzir o percentual de comissão!"},
        {2, "0,5", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comissao);
        Sql("UPDATE TALVO_RH.FUNCIONARIO SET MODO_ALTERACAO_COMISSAO = " + IntToStr(caso.modo) +
            " WHERE USERNAME = 'ADMIN'");
        auto& pedido = AbrePedido(1);
        auto& item = AlteraLinha(pedido, 1);
        ASSERT_TRUE(item.DBEdit1.Visible());
        user.Type(item.DBEdit2, "4");
        user.Type(item.DBEdit1, caso.comissao);
        if (caso.recusa)
            user.Expect(caso.recusa);
        user.Click(item.B_Grava);
        EXPECT_EQ(Linha(1, "QUANTIDADE"), caso.recusa ? 5 : 4);
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 5, COMISSAO = 1.5 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    }
}

TEST_F(ItemPedido, ACampaignIsOfferedToItsAgentAndPricesTheLine)
{
    auto& pedido = AbrePedido(1);
    auto& item = NovaLinha(pedido);
    user.TypeAndLeave(item.Codigo_Produto, "1004");
    EXPECT_TRUE(item.PnlItemPedidoCampanhaFIFO.Visible());
    EXPECT_TRUE(item.edtI_CamanhaFIFO.Focused());
    user.TypeAndLeave(item.edtI_CamanhaFIFO, "1");
    EXPECT_EQ(item.MainTable["DESCRICAO_CAMPANHA"].AsString(), "Acém do Estoque Antigo");
    // The campaign's own price.
    EXPECT_EQ(item.MainTable["VALOR_UNITARIO"].AsFloat(), 20.5);
    user.Screenshot(item, "Campanha");

    user.Focus(item.edtI_CamanhaFIFO);
    user.Expect("Não foi localizado Campanha. Por favor verifique.");
    user.TypeAndLeave(item.edtI_CamanhaFIFO, "7");
    EXPECT_TRUE(item.edtI_CamanhaFIFO.Focused());

    // A campaign that ended yesterday is refused although it exists.
    Sql("UPDATE TALVO_VEN.CAMPANHA_FIFO SET DATA_VIGENCIA_FINAL = TRUNC(SYSDATE) - 1");
    user.Expect("Data de vigência da campanha 1 está fora da data de emissão deste pedido!");
    user.TypeAndLeave(item.edtI_CamanhaFIFO, "1");
    Abandona(item.B_Sair);

    // The other agent's order sees no campaign.
    auto& outro = AbrePedido(3);
    auto& linha = NovaLinha(outro);
    user.TypeAndLeave(linha.Codigo_Produto, "1004");
    EXPECT_FALSE(linha.PnlItemPedidoCampanhaFIFO.Visible());
}

// The exit of a campaign field that nobody can correct any more (its panel closed under it) says nothing of an
// unknown key, and still reopens the sales quota for the line's product and campaign.
TEST_F(ItemPedido, AnUnknownCampaignThatCannotBeCorrectedStillReopensTheQuota)
{
    auto& pedido = AbrePedido(1);
    auto& item = NovaLinha(pedido);
    user.TypeAndLeave(item.Codigo_Produto, "1004");
    ASSERT_TRUE(item.edtI_CamanhaFIFO.Focused());
    item.MainTable["ID_CAMPANHA_FIFO"] = 7;
    item.PnlItemPedidoCampanhaFIFO.SetVisible(false);
    item.Q_Disponibilidade.Close();
    item.edtI_CamanhaFIFO.OnExit();
    EXPECT_TRUE(item.Q_Disponibilidade.Active());
    EXPECT_TRUE(item.MainTable["DESCRICAO_CAMPANHA"].IsNull());
    Abandona(item.B_Sair);
}

// A stored campaign line keeps its campaign; the next line typed after it may still take one.
TEST_F(ItemPedido, TheLineAfterACampaignLineMayTakeACampaign)
{
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET ID_CAMPANHA_FIFO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    ASSERT_TRUE(item.PnlItemPedidoCampanhaFIFO.Visible());
    EXPECT_FALSE(item.edtI_CamanhaFIFO.Enabled());
    EXPECT_FALSE(item.B_Campanha.Enabled());
    user.Click(item.B_Novo);
    ASSERT_TRUE(item.MainTable->Inserting());
    user.TypeAndLeave(item.Codigo_Produto, "1004");
    ASSERT_TRUE(item.PnlItemPedidoCampanhaFIFO.Visible());
    EXPECT_TRUE(item.edtI_CamanhaFIFO.Focused());
    EXPECT_TRUE(item.B_Campanha.Enabled());
    Abandona(item.B_Sair);
}

TEST_F(ItemPedido, TheExportLinksMustAddUpToTheLineRoundedToThreePlaces)
{
    // Three boxes of 20,0001 kg: 60,0003 kg, which is 60,000 to three places.
    Sql("BEGIN UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 4;"
        " UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 4 WHERE SEQUENCIAL_PEDIDO = 1;"
        " UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 3, PESO_MEDIO_ESTOQUE = 20.0001 WHERE SEQUENCIAL_ITEM_PEDIDO = 1;"
        " INSERT INTO TALVO_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, "
        "QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, 1, 60, '2026000001'); END;");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    ASSERT_TRUE(item.TabSheetExport.TabVisible());
    ASSERT_TRUE(item.GroupBoxExp.Visible());
    EXPECT_EQ(item.MainTable["MODO_EMBARQUE"].AsString(), "B");
    item.validaQuantidadeExpIndireta();
    user.OpenTab(item.TabSheetExport);
    EXPECT_EQ(item.lblpesoexpr.Caption(), "Unidade");
    user.Screenshot(item, "Exportacao");

    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 59.5");
    user.Expect("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do "
                "item do Pedido! Quantidade exportada:59,5, Quantidade do pedido:60.  Por Favor verifique!");
    user.Click(item.B_Grava);
    EXPECT_TRUE(item.Visible());

    // Nor can the form be left while the links fall short, even when the user drops what the save changed.
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Expect("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do "
                "item do Pedido! Quantidade exportada:59,5, Quantidade do pedido:60.  Por Favor verifique!");
    user.Click(item.B_Sair);
    EXPECT_TRUE(item.Visible());
}

// The export links' buttons are reached by Tab; Space on "Inclui" opens a new link.
TEST_F(ItemPedido, TheExportLinksAreEditedByTheKeyboard)
{
    Sql("BEGIN UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 4;"
        " UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 4 WHERE SEQUENCIAL_PEDIDO = 1; END;");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    ASSERT_TRUE(item.GroupBoxExp.Visible());
    user.OpenTab(item.TabSheetExport);
    Teclado teclado(user);
    teclado.TabAte(item.btnAlteraItemExp);
    teclado.TabAte(item.btnexcluiItemExp);
    teclado.TabAte(item.btnincluiNEEXP);
    user.ExpectModal<TF_DigitacaoPedidoDetalheProdutoExportacao>(
        [&](TF_DigitacaoPedidoDetalheProdutoExportacao& dialogo) { user.Close(dialogo); });
    user.Press(Qt::Key_Space);
}

TEST_F(ItemPedido, AFailedSaveOfTheNextLineButtonIsReported)
{
    Sql("CREATE OR REPLACE TRIGGER TALVO_VEN.ITEM_PEDIDO_RECUSA BEFORE UPDATE ON TALVO_VEN.ITEM_PEDIDO FOR EACH ROW "
        "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Linha bloqueada para alteração'); END;");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    user.Type(item.DBEdit2, "4");
    user.ExpectError("Linha bloqueada para alteração");
    user.Click(item.B_Novo);

    EXPECT_TRUE(item.MainTable->Editing());
    EXPECT_FALSE(item.Gravou);
    EXPECT_EQ(item.MainTable["QUANTIDADE"].AsFloat(), 4);
    EXPECT_EQ(Linha(1, "QUANTIDADE"), 5);
}

TEST_F(ItemPedido, ANewLineIsStoredAndTotalled)
{
    auto& pedido = AbrePedido(1);
    auto& item = NovaLinha(pedido);
    user.TypeAndLeave(item.Codigo_Produto, "1002");
    EXPECT_EQ(item.MainTable["NOME"].AsString(), "Contrafilé Resfriado");
    user.Type(item.DBEdit2, "2");
    // Leaving the price stores the line and starts the next one.
    user.TypeAndLeave(item.DBEdit3, "38,5");
    EXPECT_TRUE(item.MainTable->Inserting());
    EXPECT_TRUE(item.Codigo_Produto.Focused());
    user.Click(item.B_Sair);

    const auto linha = CriaQuery("SELECT * FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1 AND "
                                 "SEQUENCIAL_PRODUTO = 2");
    ASSERT_FALSE(linha.IsEmpty());
    EXPECT_EQ(linha["QUANTIDADE"].AsFloat(), 2);
    EXPECT_EQ(linha["QUANTIDADE_ORIGINAL"].AsFloat(), 2);
    EXPECT_EQ(linha["TIPO_UNIDADE_MEDIDA"].AsString(), "U");
    EXPECT_EQ(linha["VALOR_UNITARIO_MINIMO"].AsFloat(), 36.575);
    // Two boxes of 25 kg at 38,50 on top of 9.266,00.
    pedido.ReabreItens();
    EXPECT_EQ(pedido.Q_Item_Pedido["VALOR_TOTAL_GERAL_PEDIDO"].AsFloat(), 9266 + 1925);
}

TEST_F(ItemPedido, SavingANewLineFromItsPriceStoresItAndClosesWithoutAskingForTheNext)
{
    auto& pedido = AbrePedido(1);
    auto& item = NovaLinha(pedido);
    user.TypeAndLeave(item.Codigo_Produto, "1002");
    user.Type(item.DBEdit2, "2");
    user.Type(item.DBEdit3, "38,5");
    // Leaving the price stores the line and starts the next, blank one; the save asked for is that one.
    user.Click(item.B_Grava);

    EXPECT_FALSE(item.Visible());
    const auto linhas = CriaQuery("SELECT COUNT(*) N FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1 AND "
                                  "SEQUENCIAL_PRODUTO = 2");
    EXPECT_EQ(linhas["N"].AsInteger(), 1);
}

TEST_F(ItemPedido, AQuoteTypedAsAProductIsOnlyAnUnknownProduct)
{
    auto& pedido = AbrePedido(1);
    auto& item = NovaLinha(pedido);
    user.Expect("Este produto não pertence à tabela de preço selecionada ! ");
    user.TypeAndLeave(item.Codigo_Produto, "1' OR '1'='1");
    EXPECT_TRUE(item.MainTable["CODIGO_PRODUTO"].IsNull());
    EXPECT_TRUE(item.Codigo_Produto.Focused());
}

TEST_F(ItemPedido, TheCommercialStockBoxShowsTheProductsBoxesInEitherVersion)
{
    for (const char* versao : {"1", "2"}) {
        SCOPED_TRACE(versao);
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET VERSAO_ESTOQUE_COMERCIAL = ") + versao);
        auto& pedido = AbrePedido(1);
        auto& item = AlteraLinha(pedido, 1);
        ASSERT_TRUE(item.gbEstoqueVirtual.Visible());
        EXPECT_EQ(item.Q_Estoque_venda["DISPONIVEL_CAIXA"].AsFloat(), 12);
        EXPECT_NEAR(item.Q_Estoque_venda["DISPONIVEL_PESO"].AsFloat(), 240, 1e-9);
        EXPECT_EQ(item.txtEstoqueUnidade.Caption(), "KG");
    }
}

// A stored line opens with the sales quota of its own product in the box, before anything is typed.
TEST_F(ItemPedido, AStoredLineOpensWithTheQuotaOfItsProduct)
{
    auto& pedido = AbrePedido(1);
    pedido.vValidarCotaEstoqueComercial = true;
    auto& item = AlteraLinha(pedido, 1);
    ASSERT_TRUE(item.gbEstoqueDisponibilidade.Visible());
    ASSERT_FALSE(item.Q_Disponibilidade.IsEmpty());
    TQuery& cabecalho = item.Pedido;
    const Variant cota = SelectValue(
        "SELECT TALVO_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(:E, I.SEQUENCIAL_PRODUTO, :R, :S, :D, "
        "I.ID_CAMPANHA_FIFO) FROM TALVO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = 1",
        {{"E", cabecalho["CODIGO_EMPRESA"]},
         {"R", cabecalho["SEQUENCIAL_REGIAO_VENDA"]},
         {"S", cabecalho["SEQUENCIAL_SETOR_VENDA"]},
         {"D", cabecalho["DATA_EMISSAO"]}});
    EXPECT_EQ(item.Q_Disponibilidade["DISPONIVEL"].Value(), cota);
    EXPECT_EQ(item.txtCotaUnidade.Caption(), "KG");
    user.Close(item);
}

// F5 presses the refresh button of whichever stock box the order's category shows. It leaves the focus where it is:
// leaving the unit price would store the line.
TEST_F(ItemPedido, TheStockBoxIsRefreshedByItsKey)
{
    for (const bool cota : {false, true}) {
        SCOPED_TRACE(cota ? "quota" : "commercial stock");
        auto& pedido = AbrePedido(1);
        pedido.vValidarCotaEstoqueComercial = cota;
        auto& item = AlteraLinha(pedido, 1);
        TQuery& estoque = cota ? item.Q_Disponibilidade : item.Q_Estoque_venda;
        ASSERT_TRUE((cota ? item.gbEstoqueDisponibilidade : item.gbEstoqueVirtual).Visible());
        estoque.Close();
        user.Press(item.DBEdit3, Qt::Key_F5);
        ASSERT_TRUE(estoque.Active());
        EXPECT_EQ(estoque[cota ? "DISPONIVEL" : "DISPONIVEL_CAIXA"].DisplayFormat, ",0.000");
        EXPECT_TRUE(item.DBEdit3.Focused());
        EXPECT_TRUE(item.Visible()) << "the line is still being edited";
        user.Close(item);
    }
}

// A line walked back and forth by the keyboard, short of the unit price, whose exit stores it, and then closed asks
// nothing: nothing was typed. A changed shipping mode still asks.
TEST_F(ItemPedido, ALineWalkedByTheKeyboardClosesWithoutAQuestionUntilSomethingChanges)
{
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    ASSERT_TRUE(item.DBEdit2.Focused());
    user.Press(item.DBEdit2, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(item.AdrockDBRadioGroup2.Focused());
    user.Press(item.AdrockDBRadioGroup2, Qt::Key_Tab);
    ASSERT_TRUE(item.DBEdit2.Focused());
    user.Press(item.DBEdit2, Qt::Key_Tab, Qt::ShiftModifier);
    user.Close(item);
    EXPECT_FALSE(item.Visible());

    auto& mudada = AlteraLinha(pedido, 1);
    user.Press(mudada.DBEdit2, Qt::Key_Tab, Qt::ShiftModifier);
    user.Press(mudada.AdrockDBRadioGroup2, Qt::Key_Down);
    ASSERT_EQ(mudada.MainTable["MODO_EMBARQUE"].AsString(), "B");
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Close(mudada);
    EXPECT_EQ(Linha(1, "MODO_EMBARQUE").AsString(), "L");
}

// The user's right to the shipping mode opens it on a line of an open order, and never where the order or the
// product holds it: a closed order's line, a line of an order derived from another, a service.
TEST_F(ItemPedido, TheShippingModeOpensOnlyWhereNothingHoldsIt)
{
    auto& aberto = AbrePedido(1);
    EXPECT_TRUE(AlteraLinha(aberto, 1).AdrockDBRadioGroup2.Enabled());

    auto& fechado = AbrePedido(2);
    EXPECT_FALSE(AlteraLinha(fechado, 3).AdrockDBRadioGroup2.Enabled()) << "closed order";

    AlteraPedido(1, "SEQUENCIAL_PEDIDO_ORIGEM = 2");
    auto& derivado = AbrePedido(1);
    EXPECT_FALSE(AlteraLinha(derivado, 1).AdrockDBRadioGroup2.Enabled()) << "derived order";
    AlteraPedido(1, "SEQUENCIAL_PEDIDO_ORIGEM = NULL");

    Sql("UPDATE TALVO_MAT.MATERIAL SET TIPO_MATERIAL = 'S' WHERE CODIGO_MATERIAL = (SELECT CODIGO_MATERIAL FROM "
        "TALVO_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1002')");
    auto& pedido = AbrePedido(1);
    auto& servico = NovaLinha(pedido);
    user.TypeAndLeave(servico.Codigo_Produto, "1002");
    EXPECT_EQ(servico.MainTable["MODO_EMBARQUE"].AsString(), "B");
    EXPECT_FALSE(servico.AdrockDBRadioGroup2.Enabled()) << "service";
    Abandona(servico.B_Sair);
}

// A line beyond the customer's credit is refused; a user who may ask for more credit is told where.
TEST_F(ItemPedido, ALineBeyondTheCreditIsRefusedWithAWordOfTheCreditRequestToWhoMayMakeIt)
{
    // Of 104's 30.000 of credit its title and its two open orders take 27.931: three boxes at 38,50 go beyond.
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_CREDITO = 30000 WHERE CODIGO_CLIENTE = 104");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1");
    for (const int podeSolicitar : {1, 0}) {
        SCOPED_TRACE(podeSolicitar);
        Sql("UPDATE TALVO_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = " + IntToStr(podeSolicitar));
        auto& pedido = AbrePedido(1);
        ASSERT_EQ(pedido.B_SolicitaCredito.Enabled(), podeSolicitar == 1);
        auto& item = NovaLinha(pedido);
        user.TypeAndLeave(item.Codigo_Produto, "1002");
        user.Type(item.DBEdit2, "3");
        user.Expect("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        user.TypeAndLeave(item.DBEdit3, "38,5");
        EXPECT_EQ(user.Dialogs().back().text.contains("\nPara um limite maior, use \"Solicitar Crédito\"."),
                  podeSolicitar == 1);
        // The refused line is still the user's typed work: Esc asks before it is dropped.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Cancel);
        user.Press(Qt::Key_Escape);
        EXPECT_TRUE(item.Visible());
        EXPECT_EQ(item.MainTable["QUANTIDADE"].AsFloat(), 3);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(item.B_Sair);
        EXPECT_FALSE(item.Visible());
    }
}
