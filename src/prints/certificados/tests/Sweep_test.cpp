/*
 * Hands the form's type and its opening expression to SWEEP.
 */
#include "testing/Sweep.h"

#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

SWEEP(TF_Rel_Nota_Avulsa_Certificado_Inspecao, Open(F_Rel_Nota_Avulsa_Certificado_Inspecao))
