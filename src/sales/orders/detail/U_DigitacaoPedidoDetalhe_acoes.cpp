// Changing and cutting a line, and the order's returned invoice.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void TF_DigitacaoPedidoDetalhe::LigaAcoes()
{
    B_Altera.OnClick = [] { Unavailable("B_AlteraClick"); };
}
