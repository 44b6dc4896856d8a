// The steps of the return wizard that a re-billed return takes, as the user takes them.
#pragma once

#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

#include "testing/User.h"

/// The reason of the return, then the update of the returned order.
inline void AtualizaPedidoDevolvido(User& user, TF_DevolucaoMercadoriaAssistente& assistente, const QString& motivo)
{
    user.TypeAndLeave(assistente.CurrencyEdit1, motivo);
    user.Click(assistente.SpeedButton14);
    user.Expect("Confirma atualização do pedido? ", Answer::Yes);
    user.Expect("Processamento Concluído!");
    user.Click(assistente.B_GerarPedido);
}

/// The header of a replacement order for customer 104, who has another order today: agent 201, category 1, price
/// table 100, 28 days, boleto of Banco do Brasil.
inline void CabecalhoSubstituto(User& user, TF_DevolucaoDigitacaoPedido& tela)
{
    user.TypeAndLeave(tela.DBEdit1, "201");
    user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
    user.TypeAndLeave(tela.DBEdit4, "104");
    user.TypeAndLeave(tela.DBEdit3, "1");
    user.TypeAndLeave(tela.DBEdit5, "100");
    user.TypeAndLeave(tela.DBEdit6, "30");
    user.TypeAndLeave(tela.DBEdit11, "1");
}
