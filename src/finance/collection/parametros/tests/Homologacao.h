// The collection accounts list of the sample company, with the homologation tab of an agreement's detail.
#pragma once

#include "finance/collection/parametros/U_Login_Homologacao.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "testing/Screen.h"

struct TelaHomologacao : ScreenTest {
    TF_ParametrosCobranca& lista = Open(F_ParametrosCobranca);

    /// Banco do Brasil's agreement (account 1) becomes the list's current row.
    void Rele()
    {
        lista.MainTable.Reopen();
        EXPECT_TRUE(lista.MainTable.Locate({{"SEQUENCIAL_CONTA_CORRENTE", 1}}));
    }

    /// Opens the agreement's detail on the homologation tab, runs the action and leaves.
    void Detalhe(const std::function<void(TF_ParametrosCobrancaDetalhe&)>& action)
    {
        user.ExpectModal<TF_ParametrosCobrancaDetalhe>([&](TF_ParametrosCobrancaDetalhe& detalhe) {
            user.OpenTab(detalhe.TBS_Homolog);
            action(detalhe);
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Altera);
    }

    /// Answers the homologation's login as the connected user.
    void Entra()
    {
        user.ExpectModal<TF_Login_Homologacao>([this](TF_Login_Homologacao& form) {
            user.Type(form.EDT_PW, "admin");
            user.Click(form.B_OK);
        });
    }
};
