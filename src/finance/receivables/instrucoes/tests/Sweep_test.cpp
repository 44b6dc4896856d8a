/*
 * Sweeps both screens; the dialog edits the instruction screen's list, so that screen is opened
 * first.
 */
#include "testing/Sweep.h"

#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

SWEEP(TF_Instrucao_Titulo, Open(F_Instrucao_Titulo))
SWEEP(TF_Instrucao_Titulo_Detalhe,
      (Open(F_Instrucao_Titulo), F_Instrucao_Titulo_Detalhe->Show(), *F_Instrucao_Titulo_Detalhe))
