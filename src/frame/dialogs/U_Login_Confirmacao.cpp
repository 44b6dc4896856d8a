/*
 * Checks a user and password by opening a database connection with them, and records the outcome
 * in the form's fields. FormShow clears the earlier outcome, B_OKClick sets it after a successful
 * connection, and ConfirmaLogin turns it into an optional user name.
 */
#include "frame/dialogs/U_Login_Confirmacao.h"

#include "frame/U_TALVO.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

TF_Login_Confirmacao::TF_Login_Confirmacao() : TFilter("Confirmação de Login")
{
    SetBody(Form{{"&Usuário", Usuario}, {"&Senha", Senha}});
    Senha.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Return)) {
            key.Swallow();
            B_OK.Click();
        }
    };
}

void TF_Login_Confirmacao::FormShow()
{
    conectou = false;
    permiteClienteDevRomaneio = false;
    Usuario.SetText(UsuarioBanco());
    Senha.Clear();
    Senha.SetFocus();
}

void TF_Login_Confirmacao::B_OKClick()
{
    const QString user = Usuario.Text().trimmed().toUpper();
    const QString password = Senha.Text();
    // Cleared before the attempt, so a refused password has to be typed again in full.
    Senha.Clear();
    try {
        DefaultDatabase().Handle().OpenAs(user, password);
    } catch (const EDatabaseError&) {
        Refuse("Senha e usuário não combinam !", Senha, Msg::Error);
    }
    current_user = user;
    conectou = true;
    // Looked up under the trimmed, upper-case name; a value other than 1 leaves the permission
    // off.
    permiteClienteDevRomaneio =
        BuscaCampo("TALVO_RH.FUNCIONARIO", "PERMITE_CLIENTE_DEV_ROMANEIO", "USERNAME", user).AsInteger() == 1;
    TFilter::B_OKClick();
}

std::optional<QString> ConfirmaLogin()
{
    const auto login = F_Login_Confirmacao.Scoped();
    login->ShowModal();
    return login->conectou ? std::optional(login->current_user) : std::nullopt;
}
