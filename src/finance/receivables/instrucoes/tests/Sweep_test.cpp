#include "testing/Sweep.h"

#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"

SWEEP(TF_Instrucao_Titulo, Open(F_Instrucao_Titulo))
