/*
 * Ok sets the flag before closing and the close query then tests the memo, so a cancel, which
 * leaves it false, may close without a reason.
 */
#include "sales/orders/detail/U_MotivoSintegra.h"

#include "platform/ui/Layout.h"

TF_MotivoSintegra::TF_MotivoSintegra() : TF_Single_Form5("Motivo para Liberação do Pedido")
{
    B_Sair.SetCaption("&Ok");
    B_Sair.SetHint("Ok e Fechar a tela");
    B_Sair.SetIcon(Icon::Approve);
    AddButtons({SpeedButton1});
    SetBody(Column{Memo1});

    B_Sair.OnClick = [this] {
        ok = true;
        Close();
    };
    SpeedButton1.OnClick = [this] { Close(); };
}

void TF_MotivoSintegra::FormShow()
{
    TF_Single_Form5::FormShow();
    ok = false;
}

void TF_MotivoSintegra::FormCloseQuery(bool& canClose)
{
    // Blanks count as a reason; only an empty memo does not.
    if (ok && Memo1.Text().isEmpty()) {
        Warn("Informe um Motivo!");
        // Taken back, or a later cancel would be held up by the empty memo too.
        ok = false;
        canClose = false;
    }
}
