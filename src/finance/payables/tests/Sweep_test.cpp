#include "testing/Sweep.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

SWEEP(TF_Titulo_Pagar, Open(F_Titulo_Pagar))
SWEEP(TF_Titulo_Pagar_Detalhe, OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable))
