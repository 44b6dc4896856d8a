// The payment link of an order paid by card.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void TF_DigitacaoPedidoDetalhe::LigaCartao()
{
    btnSituacaoPagamento.OnClick = [] { Unavailable("TF_HistoricoTransacaoPagamento"); };
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao()
{
    GravaCabecalho();
    if (MainTable["TIPO_ESPECIE_COBRANCA"].AsString() == "CT")
        Unavailable("GeraSuperLinkCartao");
}
