/*
 * Sweeps the order list and four dialogs around it, opening the order list first for three of
 * them.
 */
#include "testing/Sweep.h"

#include "sales/orders/dialogs/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/dialogs/U_DigitacaoPedidoMover.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.h"
#include "sales/orders/stock/U_DigitacaoPedidoConsultaSaldo.h"

// Where two forms open, the extra parentheses keep both calls as one macro argument.
SWEEP(TF_DigitacaoPedido, Open(F_DigitacaoPedido))
SWEEP(TF_DigitacaoPedidoParametroRelatorio, (Open(F_DigitacaoPedido), Open(F_DigitacaoPedidoParametroRelatorio)))
SWEEP(TF_DigitacaoPedidoConsultaSaldo, (Open(F_DigitacaoPedido), Open(F_DigitacaoPedidoConsultaSaldo)))
SWEEP(TF_DigitacaoPedidoCancelamento, Open(F_DigitacaoPedidoCancelamento))
SWEEP(TF_DigitacaoPedidoMover, (Open(F_DigitacaoPedido), Open(F_DigitacaoPedidoMover)))
