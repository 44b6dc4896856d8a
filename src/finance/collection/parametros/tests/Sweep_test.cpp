/*
 * Registers a sweep for each of the four forms; the detail is opened for editing on the list's
 * MainTable, so the list has to be opened first.
 */
#include "testing/Sweep.h"

#include "finance/collection/parametros/U_Login_Homologacao.h"
#include "finance/collection/parametros/U_Login_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"

SWEEP(TF_ParametrosCobranca, Open(F_ParametrosCobranca))
SWEEP(TF_ParametrosCobrancaDetalhe, OpenEdit(F_ParametrosCobrancaDetalhe, Open(F_ParametrosCobranca).MainTable))
SWEEP(TF_Login_ParametrosCobranca, Open(F_Login_ParametrosCobranca))
SWEEP(TF_Login_Homologacao, Open(F_Login_Homologacao))
