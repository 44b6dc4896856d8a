/*
 * Registers a sweep for three forms; in the two romaneio additions the comma operator opens the
 * order list F_DigitacaoPedido before the form itself.
 */
#include "testing/Sweep.h"

#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"
#include "sales/orders/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"

SWEEP(TF_AdicionaPedidoRomaneio, (Open(F_DigitacaoPedido), Open(F_AdicionaPedidoRomaneio)))
SWEEP(TF_AdicionaPedidoRomaneioCarregamento, (Open(F_DigitacaoPedido), Open(F_AdicionaPedidoRomaneioCarregamento)))
SWEEP(TF_DigitacaoPedidoSelecionaRomaneio, Open(F_DigitacaoPedidoSelecionaRomaneio))
