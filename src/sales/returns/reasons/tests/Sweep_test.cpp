/*
 * Sweeps the reason list and its editor, opened on the list's current record.
 */
#include "testing/Sweep.h"

#include "sales/returns/reasons/U_MotivoDevolucao.h"
#include "sales/returns/reasons/U_MotivoDevolucaoDetalhe.h"

SWEEP(TF_MotivoDevolucao, Open(F_MotivoDevolucao))
SWEEP(TF_MotivoDevolucaoDetalhe, OpenEdit(F_MotivoDevolucaoDetalhe, Open(F_MotivoDevolucao).MainTable))
