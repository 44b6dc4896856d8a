/*
 * Builds the dialog that both logins share and opens its own connection with what was typed.
 * FormShow offers the connected user's name, empties the password and focuses the first field left
 * to fill. Conecta closes the previous attempt before it attaches anew.
 */
#include "finance/collection/parametros/U_Login.h"

#include "platform/ui/Layout.h"

TF_Login_Cobranca::TF_Login_Cobranca(const QString& caption) : TForm(caption)
{
    SetHeader(Row{B_OK, B_Cancel, Stretch});
    SetBody(Column{"Digite o nome e a Senha do Usuário", Form{{"Usuário", EDT_User}, {"Senha", EDT_PW}}});
    B_OK.IsDefault = true;
    B_Cancel.IsCancel = true;
    B_OK.OnClick = [this] { B_OKClick(); };
    B_Cancel.OnClick = {this, &TF_Login_Cobranca::B_CancelClick};
}

void TF_Login_Cobranca::FormShow()
{
    EDT_User.SetText(UsuarioBanco());
    EDT_PW.Clear();
    if (!EDT_User.Text().trimmed().isEmpty())
        EDT_PW.SetFocus();
    else
        EDT_User.SetFocus();
}

void TF_Login_Cobranca::B_CancelClick()
{
    SetModalResult(ModalResult::Cancel);
    Close();
}

void TF_Login_Cobranca::Conecta()
{
    Database_Login.Close();
    Database_Login.Attach(DefaultDatabase().Handle().OpenAs(EDT_User.Text(), EDT_PW.Text().toLower()));
}
