/*
 * Lays out the login form and checks that user and password are filled in before raising OnLogin,
 * whose handler makes the session or raises to refuse it.
 */
#include "host/shell/U_Entrada.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

TF_Entrada::TF_Entrada(const QString& note) : TForm("Entrar no sistema")
{
    L_Nota.SetCaption(note);
    SetBody(Column{
        Form{{"&Usuário", E_Usuario}, {"&Senha", E_Senha}, {"E&mpresa", E_Empresa}},
        L_Nota,
        Row{Stretch, B_Entrar, B_Cancelar},
    });

    B_Entrar.Result = ModalResult::Ok;
    B_Entrar.IsDefault = true;
    B_Entrar.OnClick = {this, &TF_Entrada::B_EntrarClick};
    B_Cancelar.Result = ModalResult::Cancel;
    B_Cancelar.IsCancel = true;
}

void TF_Entrada::B_EntrarClick()
{
    CommitActiveControl();
    if (E_Usuario.IsEmpty())
        Refuse("Informe o usuário.", E_Usuario);
    if (E_Senha.Text().isEmpty())
        Refuse("Informe a senha.", E_Senha);

    // Runs however OnLogin ends, so a refused login leaves the password box empty and focused for
    // another try.
    const Finally forget([this] {
        E_Senha.Clear();
        E_Senha.SetFocus();
    });
    OnLogin();
}
