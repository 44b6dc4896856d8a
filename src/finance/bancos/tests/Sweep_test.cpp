/*
 * Sweeps the bank list and the detail form, which opens on the list's MainTable.
 */
#include "testing/Sweep.h"

#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe.h"

SWEEP(TF_Banco, Open(F_Banco))
SWEEP(TF_Banco_Detalhe, OpenEdit(F_Banco_Detalhe, Open(F_Banco).MainTable))
