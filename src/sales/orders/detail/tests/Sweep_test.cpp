#include "testing/Sweep.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/detail/U_MotivoSintegra.h"

SWEEP(TF_DigitacaoPedidoDetalhe,
      OpenEdit(F_DigitacaoPedidoDetalhe,
               (F_DigitacaoPedido.Create().AbrePedido(EmpresaAtual(), 1, Today()), F_DigitacaoPedido->MainTable)))
SWEEP(TF_MotivoSintegra, Open(F_MotivoSintegra))
#include "sales/orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "sales/orders/detail/U_HistoricoTransacaoPagamento.h"

namespace {

/// The dialogs of the detail screen work on its order: sample order 3, of the head office of a network.
TQuery& Pedido()
{
    auto& lista = F_DigitacaoPedido.Create();
    lista.AbrePedido(1, 3, Today());
    return lista.MainTable;
}

} // namespace

SWEEP(TF_DigitacaoPedidoDetalhesRedeLojas,
      (OpenEdit(F_DigitacaoPedidoDetalhe, Pedido()), Open(F_DigitacaoPedidoDetalhesRedeLojas)))
SWEEP(TF_HistoricoTransacaoPagamento, Open(F_HistoricoTransacaoPagamento))
