/*
 * Lets the next follow-up date be edited only while its box is checked. The box is bound to no
 * field, so FormShow derives it from whether the row already holds a date.
 */
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"

#include "platform/ui/Layout.h"

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber() : TF_DetailGrid5("Acompanhamento de Cobrança")
{
    Arrange();
    // The date keeps its value when the box is unchecked.
    CK_Proximo.OnClick = [this] { E_Proximo.SetEnabled(CK_Proximo.Checked()); };
}

void TF_Acompanhamento_Titulo_Receber::Arrange()
{
    SetBody(Column{Titled{"Comentários"}, M_Comentario, Row{CK_Proximo, E_Proximo, Stretch}});
}

void TF_Acompanhamento_Titulo_Receber::FormShow()
{
    TF_DetailGrid5::FormShow();
    const bool proximo = !MainTable["DATA_PROX_OCORRENCIA"].IsNull();
    CK_Proximo.SetChecked(proximo);
    E_Proximo.SetEnabled(proximo);
}
