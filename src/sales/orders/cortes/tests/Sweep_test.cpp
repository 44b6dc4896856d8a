#include "testing/Sweep.h"

#include "sales/orders/cortes/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/cortes/U_DigitacaoPedidoListaCortesProdutos.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

namespace {

/// The cut dialogs work on the current line of an order shown in the detail screen: sample order 1.
TQuery& Pedido()
{
    auto& lista = F_DigitacaoPedido.Create();
    lista.AbrePedido(1, 1, Today());
    return lista.MainTable;
}

} // namespace

SWEEP(TF_DigitacaoPedidoCorteProduto,
      (OpenEdit(F_DigitacaoPedidoDetalhe, Pedido()), Open(F_DigitacaoPedidoCorteProduto)))
SWEEP(TF_DigitacaoPedidoListaCortesProdutos,
      (OpenEdit(F_DigitacaoPedidoDetalhe, Pedido()), Open(F_DigitacaoPedidoListaCortesProdutos)))
