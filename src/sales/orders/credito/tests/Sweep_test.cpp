/*
 * Puts the list and its editor through the sweep; the editor is opened on the table of the opened
 * list.
 */
#include "testing/Sweep.h"

#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

SWEEP(TF_Solicita_Alteracao_Limite_Credito, Open(F_Solicita_Alteracao_Limite_Credito))
SWEEP(TF_Solicita_Alteracao_Limite_Credito_Detalhe,
      OpenEdit(F_Solicita_Alteracao_Limite_Credito_Detalhe, Open(F_Solicita_Alteracao_Limite_Credito).MainTable))
