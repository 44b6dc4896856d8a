#include "testing/Sweep.h"

#include "prints/documentos/U_ImprimeDocumento.h"
#include "prints/documentos/U_eDocImpressaoDocumentos.h"

SWEEP(TF_ImprimeDocumento, Open(F_ImprimeDocumento))
SWEEP(TF_eDocImpressaoDocumentos, Open(F_eDocImpressaoDocumentos))
