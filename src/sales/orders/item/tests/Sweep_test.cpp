/*
 * Registers a sweep for the item form and for four forms that work from it. They share
 * LINHAS_DO_PEDIDO, which opens order 1, its detail screen and an item form in that order, since
 * each is built on the one before. The forms are reached through globals, so the order of these
 * steps matters.
 */
#include "testing/Sweep.h"

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProdutoExportacao.h"

// Line 1 of order 1, as "Altera Itens Pedido" shows it, and a link of that line.
#define LINHAS_DO_PEDIDO                                                                                               \
    (F_DigitacaoPedido.Create().AbrePedido(EmpresaAtual(), 1, Today()),                                                \
     F_DigitacaoPedidoDetalheProduto.Create(OpenEdit(F_DigitacaoPedidoDetalhe, F_DigitacaoPedido->MainTable)),         \
     F_DigitacaoPedidoDetalhe->Q_Item_Pedido)

// The comma operator runs the steps from left to right and yields the last one, the order's lines,
// which OpenEdit receives. The macro creates the item form while the arguments are evaluated, so
// it exists before OpenEdit runs.
SWEEP(TF_DigitacaoPedidoDetalheProduto, OpenEdit(F_DigitacaoPedidoDetalheProduto, LINHAS_DO_PEDIDO))
SWEEP(TF_DigitacaoPedidoDetalheProdutoExportacao,
      OpenEdit(F_DigitacaoPedidoDetalheProdutoExportacao,
               (static_cast<void>(OpenEdit(F_DigitacaoPedidoDetalheProduto, LINHAS_DO_PEDIDO)),
                F_DigitacaoPedidoDetalheProduto->Q_ItemPedidoExportacao.Reopen({{"SEQUENCIAL_ITEM_PEDIDO", 1}}))))
#include "sales/orders/item/U_DigitacaoPedidoDetalheProdutoReserva.h"

SWEEP(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao,
      OpenNew(F_DigitacaoPedidoDetalheProdutoCriterioExpedicao,
              (static_cast<void>(OpenEdit(F_DigitacaoPedidoDetalheProduto, LINHAS_DO_PEDIDO)),
               F_DigitacaoPedidoDetalheProduto->Q_CriterioExpedicao)))
SWEEP(TF_DigitacaoPedidoDetalheReservaPallet,
      (static_cast<void>(OpenEdit(F_DigitacaoPedidoDetalheProduto, LINHAS_DO_PEDIDO)),
       Open(F_DigitacaoPedidoDetalheReservaPallet)))
SWEEP(TF_DigitacaoPedidoDetalheReservaCaixa,
      (static_cast<void>(OpenEdit(F_DigitacaoPedidoDetalheProduto, LINHAS_DO_PEDIDO)),
       Open(F_DigitacaoPedidoDetalheReservaCaixa)))
