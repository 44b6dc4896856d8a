#include "finance/collection/parametros/U_Login_ParametrosCobranca.h"

#include "finance/collection/parametros/U_Login_Cobranca.sql.h"

using sql = U_Login_Cobranca_sql;

TF_Login_ParametrosCobranca::TF_Login_ParametrosCobranca() : TF_Login_Cobranca("Login")
{
    Ok1.OnClick = [this] { B_OK.Click(); };
    Cancel1.OnClick = [this] { B_Cancel.Click(); };
}

void TF_Login_ParametrosCobranca::B_OKClick()
{
    // Any error of the login or of the role's look-up is ignored: a refused login is told by the connection that it
    // left closed, and a role that cannot be read admits no one and leaves the dialog open.
    try {
        Conecta();
        if (VerificaRoleUsuario("TALVO_ADMIN", EDT_User.Text().trimmed()))
            SetModalResult(ModalResult::Ok);
        else {
            ShowError("Você não possui permissões para realizar essa operação.");
            SetModalResult(ModalResult::Cancel);
        }
        Close();
    } catch (const std::exception&) {
    }
    if (!Database_Login.Connected())
        Refuse("Senha e usuário não combinam !", EDT_PW, Msg::Error);
}

bool TF_Login_ParametrosCobranca::VerificaRoleUsuario(const QString& role, const QString& usuario)
{
    return Existe(sql::VerificaRoleUsuario, {{"ROLE", role}, {"USUARIO", usuario}});
}
