#include "frame/dialogs/U_Texto.h"

#include "platform/ui/Layout.h"

TF_Texto::TF_Texto()
{
    // Nothing is changed here, so there is nothing to cancel.
    B_Cancela.SetVisible(false);
    // A long line is read sideways, not broken where the window happens to end.
    Memo1.SetScrollBars(TMemo::ScrollBars::Both);
    SetBody(Memo1);
}

void MostraTexto(const QString& titulo, const QString& texto)
{
    const auto dialogo = F_Texto.Scoped();
    dialogo->SetCaption(titulo);
    dialogo->Memo1.SetText(texto);
    dialogo->Execute();
}
