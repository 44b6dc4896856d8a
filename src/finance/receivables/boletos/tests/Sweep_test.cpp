/*
 * Hands three dialogs to SWEEP, each with the expression that opens it. For the complementary
 * boleto a comma expression opens a title for editing first, and its last part yields the dialog.
 */
#include "testing/Sweep.h"

#include "finance/receivables/boletos/U_Notify.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

SWEEP(TF_Titulo_Receber_Novo_Detalhe_Boleto, Open(F_Titulo_Receber_Novo_Detalhe_Boleto))
SWEEP(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar,
      (OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable),
       Open(F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar)))
SWEEP(TF_Notify, Open(F_Notify))
