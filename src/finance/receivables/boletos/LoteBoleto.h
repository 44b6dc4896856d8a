// The boleto batch of the receivable titles list, which the list reaches through the actions that this module
// installs: the new boletos of the marked titles, and the stored ones again.
#pragma once

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

/// Hands the title screens the boleto actions of this module. Each library does this when it starts.
void InstalaBoletosDosTitulos();

/// The marked titles of the list without a boleto: each that passes the checks is issued through one options dialog,
/// shown for the first and filled with its choices for the rest; the others get the reason as an inconsistency.
void GeraNovosBoletos(TF_Titulo_Receber_Novo& lista);

/// A marked title with a stored boleto: through the options dialog the first time in the batch, afterwards viewed or
/// printed again as chosen there.
void ReimprimeBoleto(TF_Titulo_Receber_Novo& lista, const Variant& chave, const Variant& empresa);
