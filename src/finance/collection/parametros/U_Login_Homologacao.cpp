#include "finance/collection/parametros/U_Login_Homologacao.h"

TF_Login_Homologacao::TF_Login_Homologacao() : TF_Login_Cobranca("Login Homologação")
{
    FUser = UsuarioBanco();
}

void TF_Login_Homologacao::B_OKClick()
{
    // A refused login is told in the words of the other login, and the dialog stays open.
    try {
        Conecta();
    } catch (const EDatabaseError&) {
        Refuse("Senha e usuário não combinam !", EDT_PW, Msg::Error);
    }
    if (EDT_User.Text() != FUser) {
        ShowError("Credenciais incompatíveis. Tente novamente.");
        SetModalResult(ModalResult::Cancel);
    } else
        SetModalResult(ModalResult::Ok);
    Close();
}
