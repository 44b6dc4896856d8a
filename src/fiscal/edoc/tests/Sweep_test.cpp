/*
 * Registers the document consoles and their dialogs with SWEEP, each entry pairing a form's class
 * with the expression that opens it.
 */
#include "testing/Sweep.h"

#include "fiscal/edoc/U_Inutilizacao_eDoc.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDocContingenciaEPEC.h"
#include "fiscal/edoc/U_eDocValidaNumeroNota.h"
#include "fiscal/edoc/U_eDoc_Impressao_Comprovantes.h"

// Cancellation and EPEC take an open console as an argument, so their entries open F_eDoc first.
SWEEP(TF_eDoc, Open(F_eDoc))
SWEEP(TF_eDoc_Nativo, Open(F_eDoc_Nativo))
SWEEP(TF_eDocCancelamento, Open(F_eDocCancelamento, Open(F_eDoc)))
SWEEP(TF_Inutilizacao_eDoc, Open(F_Inutilizacao_eDoc))
SWEEP(TF_Inutilizacao_CTe, Open(F_Inutilizacao_CTe))
SWEEP(TF_eDoc_Impressao_Comprovantes, Open(F_eDoc_Impressao_Comprovantes))
SWEEP(TF_eDocContingenciaEPEC, Open(F_eDocContingenciaEPEC, Open(F_eDoc)))
SWEEP(TF_eDocValidaNumeroNota, Open(F_eDocValidaNumeroNota))
