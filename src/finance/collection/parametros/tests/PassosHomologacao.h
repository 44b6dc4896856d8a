// The homologation's third and fourth steps as the user takes them on the agreement's detail, wherever it was opened.
#pragma once

#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "testing/User.h"

#include <gtest/gtest.h>

/// Presses the button as the user does, by the mouse or by the keyboard.
using Aperta = std::function<void(TControl&)>;

/// The remittance saved in that folder, chosen by its folder button, and the step done; the bank's return, in the file
/// that `retorno` names once the remittance is written, imported through the service, the one return offered chosen,
/// and its lines processed, as many as the service read.
inline void RemessaERetorno(User& user, TF_ParametrosCobrancaDetalhe& detalhe, const QString& remessas,
                            const std::function<QString()>& retorno, int linhas, const Aperta& aperta)
{
    user.OpenTab(detalhe.TBS_HomologGerarRemessa);
    user.ExpectFile(remessas + "REMESSA.REM");
    aperta(detalhe.B_SalvarRemessaEm);
    EXPECT_EQ(detalhe.EDT_SalvarRemessaEm.Text(), remessas);
    user.Expect("Arquivo de Remessa salvo em: " + remessas);
    aperta(detalhe.B_GeraArquivoHomolog);
    user.TypeAndLeave(detalhe.DBENumeroRemessa, "0");
    aperta(detalhe.B_P3);

    user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
    user.ExpectFile(retorno());
    user.Expect("Arquivo de Retorno Importado com sucesso.");
    aperta(detalhe.B_ImportarArquivoRetorno);
    user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& pesquisa) {
        EXPECT_EQ(pesquisa.Query.RecordCount(), 1) << "the return just read";
        user.Click(pesquisa.B_OK);
    });
    user.Click(detalhe.SpdB_ProcessarRetorno);
    EXPECT_EQ(detalhe.Q_ProcessaRetorno.RecordCount(), linhas);
    user.Expect("Deseja realmente processar os títulos importados?", Answer::Yes);
    user.Expect("Processamento concluído!\rForam processadas " + QString::number(linhas) + " linhas.");
    aperta(detalhe.B_ProcessarRetorno);
}

inline void RemessaERetorno(User& user, TF_ParametrosCobrancaDetalhe& detalhe, const QString& remessas,
                            const QString& retorno, int linhas, const Aperta& aperta)
{
    RemessaERetorno(
        user, detalhe, remessas, [&] { return retorno; }, linhas, aperta);
}

inline void RemessaERetorno(User& user, TF_ParametrosCobrancaDetalhe& detalhe, const QString& remessas,
                            const QString& retorno, int linhas)
{
    RemessaERetorno(user, detalhe, remessas, retorno, linhas, [&](TControl& botao) { user.Click(botao); });
}
