/*
 * Covers the delivery side of an order: another delivery place, the history of redeliveries and
 * the customer of the remittance invoice. The stored rows are prepared before AbrePedido, since
 * they decide which tabs the form shows. The tests then act on the tab and compare its labels and
 * fields with the order's record.
 */
#include "sales/orders/testing/PedidoTest.h"

namespace {

struct Entrega : PedidoTest {};

} // namespace

TEST_F(Entrega, AnotherDeliveryPlaceShowsItsAddressUntilItIsDropped)
{
    AlteraPedido(3, "SEQUENCIAL_LOCAL_ENTREGA = 1");
    auto& form = AbrePedido(3);
    user.OpenTab(form.Tab_LocalEntrega);
    EXPECT_TRUE(form.check_outro.Checked());
    EXPECT_EQ(form.lb_bairro_local_entrega.Caption(), "Bairro: Santo Amaro");
    EXPECT_EQ(form.lb_cidade_local_entrega.Caption(), "Cidade: São Paulo");
    user.Screenshot(form, "TF_DigitacaoPedidoDetalhe_entrega");
    // The look-up's hint says F3, and F3 in the list of places opens it.
    ExpectLookup(1);
    // The look-up opened from the list must leave the place at 1 and return the focus to the list.
    user.Press(form.DBLookupComboBox2, Qt::Key_F3);
    EXPECT_EQ(form.MainTable["SEQUENCIAL_LOCAL_ENTREGA"], 1);
    EXPECT_TRUE(form.DBLookupComboBox2.Focused());

    // Unticking goes back to the main address: the place in the record becomes null, and the label
    // is emptied so that no old address stays on screen.
    user.Check(form.check_outro, false);
    EXPECT_TRUE(form.check_enderecoprincipal.Checked());
    EXPECT_TRUE(form.MainTable["SEQUENCIAL_LOCAL_ENTREGA"].IsNull());
    EXPECT_EQ(form.lb_bairro_local_entrega.Caption(), "");
}

TEST_F(Entrega, TheRedeliveryHistoryShowsOnlyWhenThereIsOne)
{
    AlteraPedido(1, "REENTREGA = 1");
    // The REENTREGA mark alone does not show the tab; there must be a history row as well.
    EXPECT_FALSE(AbrePedido(1).TbS_HistoricoReentrega.TabVisible());

    Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, "
        "CODIGO_MOTIVO_DEVOLUCAO_VENDA, OPERACAO, OBSERVACAO) VALUES (40, 1, 1, 'R', 'Cliente fechado')");
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PEDIDO_ENTREGAS (SEQUENCIAL_PEDIDO, ID_BOLETIM_OCORRENCIA_DEV, "
        "SEQUENCIAL_ROMANEIO, USUARIO, DATA) VALUES (1, 40, 12, 'VENDAS', SYSDATE)");
    // The order is opened again after the rows are inserted, because the first form was opened
    // without any.
    auto& form = AbrePedido(1);
    EXPECT_TRUE(form.TbS_HistoricoReentrega.TabVisible());
    ASSERT_EQ(form.Q_HistoricoReentrega.RecordCount(), 1);
    EXPECT_EQ(form.Q_HistoricoReentrega["ROMANEIO"], 12);
    EXPECT_CONTAINS(form.Q_HistoricoReentrega["MOTIVO_OCORRENCIA"].AsString(), "1 - ");
}

TEST_F(Entrega, TheRemittanceCustomerMustBeTheAgents)
{
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    auto& form = AbrePedido(1);
    ASSERT_TRUE(form.tabRemessaContaOrdem.TabVisible());
    user.OpenTab(form.tabRemessaContaOrdem);

    user.Expect("Cliente não Encontrado");
    // 101 is refused and nothing is kept in the record, whereas 105 is accepted and brings its
    // name from ENTIDADE.
    user.TypeAndLeave(form.DBEdit15, "101");
    EXPECT_TRUE(form.MainTable["CODIGO_CLIENTE_REMESSA"].IsNull());
    EXPECT_FALSE(form.tabRemessaContaOrdemPanelSituacaoSEFAZ.Visible());

    user.TypeAndLeave(form.DBEdit15, "105");
    EXPECT_EQ(form.MainTable["RAZAO_CLIENTE_REMESSA"].AsString(),
              BuscaCampo("TALVO_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", 105).AsString());
}
