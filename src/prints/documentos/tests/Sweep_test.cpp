#include "testing/Sweep.h"

#include "prints/documentos/U_ImprimeDocumento.h"

SWEEP(TF_ImprimeDocumento, Open(F_ImprimeDocumento))
