#include "testing/Sweep.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/detail/U_MotivoSintegra.h"

SWEEP(TF_DigitacaoPedidoDetalhe,
      OpenEdit(F_DigitacaoPedidoDetalhe,
               (F_DigitacaoPedido.Create().AbrePedido(EmpresaAtual(), 1, Today()), F_DigitacaoPedido->MainTable)))
SWEEP(TF_MotivoSintegra, Open(F_MotivoSintegra))
