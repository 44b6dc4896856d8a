// The split of an order's lines over the stores of the customer's network.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void TF_DigitacaoPedidoDetalhe::LigaDistribuicao()
{
    btnDestinos.OnClick = [] { Unavailable("btnDestinosClick"); };
}

void TF_DigitacaoPedidoDetalhe::MontaGradeDistribuicaoRede()
{
    Unavailable("MontaGradeDistribuicaoRede");
}

bool TF_DigitacaoPedidoDetalhe::DistribuicaoRedeGerada()
{
    return MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() && MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1 &&
           !BuscaCampo("TALVO_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO_ORIGEM",
                       MainTable["SEQUENCIAL_PEDIDO"])
                .IsNull();
}

bool TF_DigitacaoPedidoDetalhe::PedidoOrigemDistribuicaoRede()
{
    return BuscaCampo("TALVO_VEN.PEDIDO", "DISTRIBUICAO_REDE", "SEQUENCIAL_PEDIDO",
                      MainTable["SEQUENCIAL_PEDIDO_ORIGEM"]) == 1;
}
