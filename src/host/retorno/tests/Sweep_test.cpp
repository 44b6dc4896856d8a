#include "testing/Sweep.h"

#include "host/retorno/U_RetornoPagamentos.h"

SWEEP(TF_RetornoPagamentos, Open(F_RetornoPagamentos))
