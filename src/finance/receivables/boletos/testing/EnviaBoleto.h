// Sending a title's boleto from its editor as a user does: yes to the notification, then send it.
#pragma once

#include "finance/receivables/boletos/U_Notify.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "testing/User.h"

inline void EnviaBoleto(User& user, TF_Titulo_Receber_Novo_Detalhe& detalhe)
{
    user.Expect("Deseja Gerar Notificação para o Título Selecionado?", Answer::Yes);
    user.ExpectModal<TF_Notify>([&](TF_Notify& notify) {
        user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
        user.Expect("Notificações Geradas com Sucesso!");
        user.Click(notify.btnEnviar);
    });
    user.Click(detalhe.b_EnviaBoleto);
}
