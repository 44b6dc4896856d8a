// The quantity negotiated for the whole order, and the minimum prices that follow from it.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void TF_DigitacaoPedidoDetalhe::LigaMix()
{
    btnCalcular.OnClick = [] { Unavailable("btnCalcularClick"); };
    btnLiberarPrecoVenda.OnClick = [this] { btnLiberarPrecoVendaClick(); };
}

void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoItens()
{
    if (cxGridItens["PRECO_MINIMO"].Visible() && !Q_Item_Pedido.IsEmpty())
        Unavailable("AtualizaPrecoMinimoItens");
}
