// The login that locks and unlocks a company's general collection parameters: only an administrator passes.
#pragma once

#include "finance/collection/parametros/U_Login.h"

class TF_Login_ParametrosCobranca : public TF_Login_Cobranca {
public:
    TF_Login_ParametrosCobranca();

    void B_OKClick() override;

    TMenuItem Ok1{this, "&Ok", "Enter"};
    TMenuItem Cancel1{this, "&Cancel", "Esc"};
    TPopupMenu PopupMenu1{this, {&Ok1, &Cancel1}};

private:
    /// A grant of the role straight to the user; one received through another role does not count.
    static bool VerificaRoleUsuario(const QString& role, const QString& usuario);
};

inline FormVar<TF_Login_ParametrosCobranca> F_Login_ParametrosCobranca;
