#include "testing/Sweep.h"

#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"

SWEEP(TF_Impressao_Cheque_Pellaston, Open(F_Impressao_Cheque_Pellaston))
