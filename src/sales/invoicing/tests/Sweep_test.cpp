#include "testing/Sweep.h"

#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.h"

SWEEP(TF_ExpedicaoNovoConsultaClienteSefaz, Open(F_ExpedicaoNovoConsultaClienteSefaz))
#include "sales/invoicing/U_Faturamento.h"
#include "sales/invoicing/U_Nota_Faturada.h"

SWEEP(TF_Faturamento, Open(F_Faturamento))
SWEEP(TF_Nota_Faturada, Open(F_Nota_Faturada))
