// The login that closes a boleto homologation: only the user who is connected passes.
#pragma once

#include "finance/collection/parametros/U_Login.h"

class TF_Login_Homologacao : public TF_Login_Cobranca {
public:
    TF_Login_Homologacao();

    void B_OKClick() override;

    QString FUser;
};

inline FormVar<TF_Login_Homologacao> F_Login_Homologacao;
