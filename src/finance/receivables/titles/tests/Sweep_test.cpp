#include "testing/Sweep.h"

#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

SWEEP(TF_Titulo_Receber_Novo, Open(F_Titulo_Receber_Novo))
SWEEP(TF_Titulo_Receber_Novo_Detalhe, OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable))
SWEEP(TF_GerarParcelasContasReceber, (OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable),
                                      F_GerarParcelasContasReceber->Show(), *F_GerarParcelasContasReceber))
