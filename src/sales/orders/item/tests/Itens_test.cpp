// Adding and deleting an order's lines from the detail screen, and what follows.
#include "sales/orders/item/tests/ItemPedido.h"

using Item = TF_DigitacaoPedidoDetalheProduto;

// Order 3 starts with two lines. The user adds one and stops at the empty line the form offers
// next, so the order must end with three lines and no item form left.
TEST_F(ItemPedido, ALineAddedFromTheOrderLocksItsAgentAndCustomer)
{
    auto& pedido = AbrePedido(3);
    // The handler is queued before the click on B_Adiciona because the item form opens, is used
    // and closes within that click.
    user.ExpectModal<Item>([&](Item& item) {
        user.TypeAndLeave(item.Codigo_Produto, "1003");
        user.Type(item.DBEdit2, "4");
        user.Screenshot(item);
        // Leaving the price stores the line and starts the next, which the user leaves empty.
        user.TypeAndLeave(item.DBEdit3, "35,5");
        // Enter on the empty product code ends the entry. The click then returns, and the check
        // below finds the form gone.
        user.Press(item.Codigo_Produto, Qt::Key_Return);
    });
    user.Click(pedido.B_Adiciona);

    EXPECT_EQ(pedido.Q_Item_Pedido.RecordCount(), 3);
    EXPECT_FALSE(F_DigitacaoPedidoDetalheProduto);
    EXPECT_FALSE(pedido.DBEdit1.Enabled());
    EXPECT_FALSE(pedido.DBEdit4.Enabled());
    EXPECT_EQ(pedido.realiza_consulta, 0);
    // The network order copies its stores to the new line.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO_DISTRIBUICAO_REDE D, TALVO_VEN.ITEM_PEDIDO I "
                          "WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PRODUTO = 3 "
                          "AND I.SEQUENCIAL_PEDIDO = 3"),
              Gravado(3, "DISTRIBUICAO_REDE") == 1 ? 1 : 0);
}

TEST_F(ItemPedido, NoLineIsAddedForACustomerBlockedAtTheTaxAuthority)
{
    // The status is changed before the order is opened, so the screen reads the order as already
    // blocked.
    AlteraPedido(1, "SITUACAO_SINTEGRA = 'B'");
    auto& pedido = AbrePedido(1);
    user.Expect("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz");
    user.Click(pedido.B_Adiciona);
    EXPECT_EQ(pedido.Q_Item_Pedido.RecordCount(), 2);
    // The refusal must leave the button its handler, so that it answers a later click.
    EXPECT_TRUE(pedido.B_Adiciona.OnClick);
}

TEST_F(ItemPedido, DeletingALineTakesItsExportLinksAndStoresAndLowersTheTotal)
{
    Sql("BEGIN INSERT INTO TALVO_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, "
        "QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, 2, 120, '2026000001'); "
        "INSERT INTO TALVO_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO) "
        "VALUES (1, 2); END;");
    auto& pedido = AbrePedido(1);
    // The total is read before the deletion, because the checks compare the drop and not a fixed
    // amount.
    const double total = pedido.MainTable["VALOR_TOTAL"].AsFloat();
    user.Screenshot(pedido, "Itens");
    ASSERT_TRUE(pedido.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 2}}));
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(pedido.B_Exclui);

    EXPECT_TRUE(Linha(2, "SEQUENCIAL_PEDIDO").IsNull());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO_EXPORTACAO"), 0);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = 2"),
              0);
    // 120 kg of hindquarter at 24,80.
    EXPECT_EQ(pedido.MainTable["VALOR_TOTAL"].AsFloat(), total - 2976);
    EXPECT_EQ(pedido.Q_Item_Pedido.RecordCount(), 1);
    // Nothing is left to save: leaving asks nothing.
    EXPECT_FALSE(RegistroAlterado(*pedido.MainTable));
    // The order list, reading the order again, sums what is left of its lines.
    EXPECT_EQ(ListaCom(1).MainTable["VALOR_TOTAL"].AsFloat(), total - 2976);
}

// Deleting a line of an order over its customer's credit lowers it: nothing refuses the lower total once the line is
// gone, and the lines are read again.
TEST_F(ItemPedido, DeletingALineOfAnOrderOverItsCreditStoresTheLowerTotal)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_CREDITO = 1 WHERE CODIGO_CLIENTE = "
        "(SELECT CODIGO_CLIENTE FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1)");
    auto& pedido = AbrePedido(1);
    const double total = pedido.MainTable["VALOR_TOTAL"].AsFloat();
    ASSERT_TRUE(pedido.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 2}}));
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(pedido.B_Exclui);

    EXPECT_TRUE(Linha(2, "SEQUENCIAL_PEDIDO").IsNull());
    EXPECT_EQ(pedido.MainTable["VALOR_TOTAL"].AsFloat(), total - 2976);
    EXPECT_EQ(pedido.Q_Item_Pedido.RecordCount(), 1);
    // The lower total must already be stored, not left as a pending change on the order.
    EXPECT_FALSE(RegistroAlterado(*pedido.MainTable));
}

TEST_F(ItemPedido, ALineWhoseDeletionFailsStaysInTheTotalWithItsExportLinks)
{
    // The link gives the deletion something to remove, so the test can tell whether a failure on
    // the line leaves it in place.
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, "
        "QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, 2, 120, '2026000001')");
    // The trigger makes Oracle refuse the deletion of the line itself, after the user has
    // confirmed it.
    Sql("CREATE OR REPLACE TRIGGER TALVO_VEN.TG_FALHA_ITEM BEFORE DELETE ON TALVO_VEN.ITEM_PEDIDO FOR EACH ROW "
        "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Item em uso'); END;");
    auto& pedido = AbrePedido(1);
    const double total = pedido.MainTable["VALOR_TOTAL"].AsFloat();
    ASSERT_TRUE(pedido.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 2}}));
    user.Expect("Deseja excluir registro?", Answer::Yes);
    // Two messages are due from one click, in this order: the question, then the database error.
    user.ExpectError("Item em uso");
    user.Click(pedido.B_Exclui);

    EXPECT_EQ(Linha(2, "SEQUENCIAL_PEDIDO"), 1);
    // If the links are deleted ahead of the line, the failure has to bring them back.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO_EXPORTACAO"), 1);
    EXPECT_EQ(pedido.Q_Item_Pedido.RecordCount(), 2);
    EXPECT_EQ(pedido.MainTable["VALOR_TOTAL"].AsFloat(), total);
}

TEST_F(ItemPedido, ClickingDeleteOnAnOrderWithoutLinesDoesNothing)
{
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    auto& pedido = AbrePedido(1);
    // Cleared first, so that the 1 checked below can only come from the click.
    pedido.realiza_consulta = 0;
    // No question is queued here: without a line there is nothing to confirm.
    user.Click(pedido.B_Exclui);
    EXPECT_EQ(pedido.realiza_consulta, 1);
}

TEST_F(ItemPedido, ALineBeyondTheStockIsKeptWithANotice)
{
    Parametros("CORTE_AUTOMATICO_PEDIDO = 1");
    auto& pedido = AbrePedido(1);
    // Twelve boxes of picanha are in stock; line 1 already holds 5 of them.
    for (const auto& [caixas, aviso] : {std::pair{"17", false}, {"18", true}}) {
        // Names the quantity in a failure message, as both rounds run the same checks.
        SCOPED_TRACE(caixas);
        // AlteraLinha frees the form and creates it again, so a reference from one round must not
        // be used in the next.
        auto& item = AlteraLinha(pedido, 1);
        user.Type(item.DBEdit2, caixas);
        if (aviso)
            user.Expect(
                "Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!");
        user.Click(item.B_Grava);
        // The line is stored in full in both rounds: the notice informs, it does not refuse. The
        // line's own 5 boxes count as available, so 12 + 5 = 17 passes quietly and 18 brings the
        // notice.
        EXPECT_EQ(Linha(1, "QUANTIDADE"), StrToFloat(caixas));
        // The line goes back to 5 boxes, or the second round would start from the 17 just stored
        // and the limit would no longer be 17.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 5 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
        // The quantity was changed behind the screen's back, and AlteraLinha edits from this
        // dataset, so it is read again.
        pedido.ReabreItens();
    }
}

TEST_F(ItemPedido, EnterMovesOnAsTabDoesAndPassesOverARadioGroup)
{
    auto& pedido = AbrePedido(3);
    user.ExpectModal<Item>([&](Item& item) {
        // Type leaves the focus in the field, so it is the Enter that follows that moves on.
        user.Type(item.Codigo_Produto, "1003");
        user.Press(Qt::Key_Return);
        // The unit's choice, next after the product, is passed over for the shipping mode's.
        EXPECT_TRUE(item.AdrockDBRadioGroup2.Focused());
        user.Press(Qt::Key_Return);
        EXPECT_TRUE(item.DBEdit2.Focused());
        Abandona(item.B_Sair);
    });
    user.Click(pedido.B_Adiciona);
    // Still the two lines the order began with: the abandoned one was not stored.
    EXPECT_EQ(pedido.Q_Item_Pedido.RecordCount(), 2);
}
