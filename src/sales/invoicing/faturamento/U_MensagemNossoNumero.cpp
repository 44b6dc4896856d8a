/*
 * Builds a small warning window whose message text, empty at first, stands above a fixed note.
 */
#include "sales/invoicing/faturamento/U_MensagemNossoNumero.h"

#include "platform/ui/Layout.h"

TF_MensagemNossoNumero::TF_MensagemNossoNumero() : TF_Single_Form5("Limite da Faixa de Nosso Número atingido ...")
{
    B_Sair.SetCaption("&Ok");
    Arrange();
}

void TF_MensagemNossoNumero::Arrange()
{
    SetSize(70, 16);
    SetBody(Column{lblMensagem, Stretch, Label1});
}
