/*
 * Stacks the dialog's base date and justification above the choice of value printed.
 */
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "platform/ui/Layout.h"

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Arrange()
{
    SetBody(Column{Form{{"Data Base", edtDataBase}, {"Justificativa", mmJustificativa}}, rdgValorDocumento});
}
