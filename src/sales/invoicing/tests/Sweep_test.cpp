/*
 * Passes two invoicing forms to SWEEP, each with its Open call.
 */
#include "testing/Sweep.h"

#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.h"

SWEEP(TF_ExpedicaoNovoConsultaClienteSefaz, Open(F_ExpedicaoNovoConsultaClienteSefaz))
SWEEP(TF_ExpedicaoLogin, Open(F_ExpedicaoLogin))
