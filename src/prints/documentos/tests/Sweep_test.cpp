/*
 * Registers the shared sweep for three document screens, giving each one the expression that opens
 * it.
 */
#include "testing/Sweep.h"

#include "prints/documentos/U_ImprimeDocumento.h"
#include "prints/documentos/U_LayoutNotaFiscal.h"
#include "prints/documentos/U_eDocImpressaoDocumentos.h"

SWEEP(TF_ImprimeDocumento, Open(F_ImprimeDocumento))
SWEEP(TF_eDocImpressaoDocumentos, Open(F_eDocImpressaoDocumentos))
SWEEP(TF_LayoutNotaFiscal, Open(F_LayoutNotaFiscal))
