#include "testing/Sweep.h"

#include "finance/receivables/settlement/U_Recebimento_Titulo.h"

SWEEP(TF_Recebimento_Titulo, Open(F_Recebimento_Titulo))
