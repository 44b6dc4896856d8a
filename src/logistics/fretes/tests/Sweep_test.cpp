#include "testing/Sweep.h"

#include "logistics/fretes/U_Fretes_CTRC.h"

SWEEP(TF_Fretes_CTRC, Open(F_Fretes_CTRC))
