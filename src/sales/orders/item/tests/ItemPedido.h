// What the tests of the order lines share: an order on screen and its item form.
#pragma once

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/testing/PedidoTest.h"

class ItemPedido : public PedidoTest {
protected:
    /// The item form over line `item` of the order, as "Altera Itens Pedido" shows it.
    TF_DigitacaoPedidoDetalheProduto& AlteraLinha(TF_DigitacaoPedidoDetalhe& pedido, int item)
    {
        EXPECT_TRUE(pedido.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", item}}));
        pedido.modifica_item = true;
        Cria(pedido);
        return OpenEdit(F_DigitacaoPedidoDetalheProduto, pedido.Q_Item_Pedido);
    }

    /// "Sair" on a line with typed work: asked about it, the user drops it.
    void Abandona(TControl& sair)
    {
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(sair);
    }

    TF_DigitacaoPedidoDetalheProduto& NovaLinha(TF_DigitacaoPedidoDetalhe& pedido)
    {
        pedido.modifica_item = false;
        Cria(pedido);
        return OpenNew(F_DigitacaoPedidoDetalheProduto, pedido.Q_Item_Pedido);
    }

    /// As the detail screen makes it, for each line.
    static void Cria(TF_DigitacaoPedidoDetalhe& pedido)
    {
        F_DigitacaoPedidoDetalheProduto.Free();
        F_DigitacaoPedidoDetalheProduto.Create(pedido);
    }

    /// A column of a stored line.
    static Variant Linha(int item, const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.ITEM_PEDIDO", coluna, "SEQUENCIAL_ITEM_PEDIDO", item);
    }
};
