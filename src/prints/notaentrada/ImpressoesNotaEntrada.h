// The prints of the incoming-invoice list's current invoice. The list binds none of them to a control; they are its
// operations, under its names.
#pragma once

class TF_Nota_Entrada_Novo;

/// The summary of the invoice for a destination company.
void BtnImprime1Click(TF_Nota_Entrada_Novo& tela);
/// The invoice itself, after its customer, carrier and rural property are confirmed.
void b_imprime_notaClick(TF_Nota_Entrada_Novo& tela);
/// The receipt of its materials, signed by the user who confirms the login.
void b_reciboClick(TF_Nota_Entrada_Novo& tela);
