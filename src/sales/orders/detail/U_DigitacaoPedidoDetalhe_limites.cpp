// The customer's credit, and the limits that an order may not go beyond.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void TF_DigitacaoPedidoDetalhe::LigaLimites()
{
    B_SolicitaCredito.OnClick = [] { Unavailable("B_SolicitaCreditoClick"); };
}

QString TF_DigitacaoPedidoDetalhe::SqlCreditoCliente() const
{
    return "SELECT CODIGO_CLIENTE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool, double)
{
    Unavailable("UltrapassouLimiteCredito");
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double)
{
    Unavailable("UltrapassouLimitePedido");
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double)
{
    Unavailable("UltrapassouLimiteDia");
}
