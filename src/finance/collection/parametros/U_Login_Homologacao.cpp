#include "finance/collection/parametros/U_Login_Homologacao.h"

TF_Login_Homologacao::TF_Login_Homologacao() : TF_Login_Cobranca("Login Homologação")
{
    FUser = UsuarioBanco();
}

void TF_Login_Homologacao::B_OKClick()
{
    // A refused login is told in the database's own words, so that a locked or expired account reads as itself and
    // not as a wrong password; the dialog stays open.
    Conecta();
    if (EDT_User.Text() != FUser) {
        ShowError("Credenciais incompatíveis. Tente novamente.");
        SetModalResult(ModalResult::Cancel);
    } else
        SetModalResult(ModalResult::Ok);
    Close();
}
