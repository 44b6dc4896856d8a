#include "finance/collection/parametros/U_Login_Homologacao.h"

#include "platform/ui/Dialogs.h"

TF_Login_Homologacao::TF_Login_Homologacao() : TF_Login_Cobranca("Login Homologação")
{
    FUser = UsuarioBanco();
}

void TF_Login_Homologacao::B_OKClick()
{
    // A wrong user or password is told as the ERP's login tells it; a locked or expired account keeps the database's
    // own words, so that it reads as itself. Either way the dialog stays open for another try.
    constexpr int LoginRecusado = 1017;
    try {
        Conecta();
    } catch (const EDatabaseError& recusa) {
        if (recusa.Code() != LoginRecusado)
            throw;
        EDT_PW.Clear();
        Refuse("Usuário ou senha inválidos.", EDT_PW, Msg::Error);
    }
    if (EDT_User.Text() != FUser) {
        ShowError("Credenciais incompatíveis. Tente novamente.");
        SetModalResult(ModalResult::Cancel);
    } else
        SetModalResult(ModalResult::Ok);
    Close();
}
