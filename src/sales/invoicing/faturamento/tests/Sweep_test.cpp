/*
 * Hands four invoicing form classes to the SWEEP macro, each paired with an Open call on the
 * global variable that holds its form.
 */
#include "testing/Sweep.h"

#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

SWEEP(TF_Faturamento, Open(F_Faturamento))
SWEEP(TF_Nota_Faturada, Open(F_Nota_Faturada))

#include "sales/invoicing/faturamento/U_MensagemNossoNumero.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"

SWEEP(TF_Nota_Faturada_Detalhe_Impressao, Open(F_Nota_Faturada_Detalhe_Impressao))
SWEEP(TF_MensagemNossoNumero, Open(F_MensagemNossoNumero))
