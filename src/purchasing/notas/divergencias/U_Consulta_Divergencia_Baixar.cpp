#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Baixar.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar() : TFilter("Informe uma Justificativa...")
{
    SetBody(Memo1);
}

void TF_Consulta_Divergencia_Baixar::B_OKClick()
{
    // Blanks are a justification; only nothing at all is refused.
    if (Memo1.Text().isEmpty())
        Refuse("Justificativa inválida !", Memo1, Msg::Error);
    TFilter::B_OKClick();
}
