#include "testing/Sweep.h"

#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_GerarFrete.h"

SWEEP(TF_Fretes_CTRC, Open(F_Fretes_CTRC))
SWEEP(TF_GerarFrete, Open(F_GerarFrete, CargaFrete{.romaneio = 1, .frete = "E", .empresa = 1}))
