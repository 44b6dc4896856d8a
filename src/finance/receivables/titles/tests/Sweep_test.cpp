#include "testing/Sweep.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

SWEEP(TF_Titulo_Receber_Novo, Open(F_Titulo_Receber_Novo))
