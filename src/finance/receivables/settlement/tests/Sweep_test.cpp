/*
 * Sweeps two settlement forms; the bank form is opened after the receipt form has Edit1 and Edit3
 * filled.
 */
#include "testing/Sweep.h"

#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"

SWEEP(TF_Recebimento_Titulo, Open(F_Recebimento_Titulo))
SWEEP(TF_Recebimento_Titulo_Banco,
      (user.TypeAndLeave(Open(F_Recebimento_Titulo).Edit1, "3"), user.TypeAndLeave(F_Recebimento_Titulo->Edit3, "1"),
       Open(F_Recebimento_Titulo_Banco)))
