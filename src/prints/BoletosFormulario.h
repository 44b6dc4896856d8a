// The boletos on the banks' pre-printed forms, one form per title of the query that the boleto print screen hands
// over, each title numbered from the first number typed and marked as printed as its form is composed.
#pragma once

#include "platform/data/Query.h"
#include "platform/print/RDprint.h"

void ImprimeBoletosBancoDoBrasil(TQuery& titulos, TRDprint& impressora);
void ImprimeBoletosBradesco(TQuery& titulos, TRDprint& impressora);
void ImprimeBoletosCredinosp(TQuery& titulos, TRDprint& impressora);
void ImprimeBoletosReal(TQuery& titulos, TRDprint& impressora);
/// On the page that the caller's printer has.
void ImprimeBoletoMirbach(TQuery& titulos, TRDprint& impressora);
