// The duplicates of the invoiced notes' titles on the customers' pre-printed forms, each edition reached through its
// export with the address of the invoiced-notes browser's form variable, whose queries, text fields and printer it
// works on.
#pragma once

#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

/// Text files handed unchanged to the printer: titles of the invoices under key 0.
void ImprimeDuplicataHalvern(FormVar<TF_Nota_Faturada>& form);
void ImprimeDuplicataMirbach(FormVar<TF_Nota_Faturada>& form);
/// Also the instalments of the invoices that have no titles.
void ImprimeDuplicataBramwick(FormVar<TF_Nota_Faturada>& form);
/// One document per title under key 2, marked printed when the user confirms the print.
void ImprimeDuplicataOrlesca(FormVar<TF_Nota_Faturada>& form);
/// One document per title of the invoices under key 1, at its price index; nothing is marked.
void ImprimeDuplicataGastrum(FormVar<TF_Nota_Faturada>& form);
