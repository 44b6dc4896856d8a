// The outgoing-invoice layouts of the customer editions, each reached through its export with the address of the
// invoiced-notes browser's form variable.
#pragma once

#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

void ImprimeNotaSaidaLowmoor(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaTiller(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaTillerNorte(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaOstrel(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaFeldis(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaBramwick(FormVar<TF_Nota_Faturada>& form);
