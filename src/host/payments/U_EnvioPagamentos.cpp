/*
 * Lists the company's payments, sends the current one through its bank's writer and adds new ones
 * through a dialog. Envia loads the two forms that the writer works on, then calls the writer
 * whose name the bank's record holds. After a send or a new payment the list is reread and placed
 * on that payment by key.
 */
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/payments/U_NovoPagamento.h"
#include "host/shell/Host.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

TF_EnvioPagamentos::TF_EnvioPagamentos()
{
    // Envia hands this variable to the writer, so it must point to the screen whose data sets
    // PreparaEnvio fills.
    F_Enviar_Pagamento_Banco = this;
    SetSize(120, 20);
    SetBody(Column{Grid, L_Valores, Row{B_Novo, B_Enviar, Stretch, B_Sair}});
    // The key beside the number: the reject report of a payment names it by its key.
    Grid.SetColumns({
        {"SEQUENCIAL_PAGAMENTO", "Chave"},
        {"NUMERO_PAGAMENTO", "Pagamento"},
        {"DATA_PAGAMENTO", "Data"},
        {"NOME_BANCO", "Banco", Col::Width{20}},
        {"NUMERO_CONTA", "Conta"},
        {"ITENS", "Itens"},
        {"VALOR_TOTAL", "Valor", ",0.00", Col::Sum},
        {"VALOR_ARQUIVO", "Valor no Arquivo", ",0.00", Col::Sum},
        {"SITUACAO", "Situação", Col::Center, Col::Choices{{{"A", "Aprovado"}, {"E", "Enviado"}}}},
        {"NOME_ARQUIVO", "Arquivo", Col::Width{14}},
    });

    B_Novo.OnClick = [this] { Novo(); };
    B_Enviar.OnClick = [this] { Envia(); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Q_Pagamento.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_EnvioPagamentos::Envia()
{
    if (Q_Pagamento.IsEmpty())
        Refuse("Nenhum pagamento a enviar.");
    const Variant escolhido = Q_Pagamento["SEQUENCIAL_PAGAMENTO"].Value();
    // Only a payment already sent asks first; an approved one, status A, goes straight on.
    if (Q_Pagamento["SITUACAO"].AsString() == "E" &&
        !Confirm("O pagamento " + Q_Pagamento["NUMERO_PAGAMENTO"].AsString() +
                 " já foi enviado. Deseja enviá-lo novamente?"))
        Abort();

    const auto senha = F_Enviar_Pagamento_Banco_Senha.Scoped();
    PreparaEnvio(*this, *senha);
    const QString escritor = senha->Q_Banco["REMESSA_PAGAMENTO_ELETRONICO"].AsString();
    if (escritor.isEmpty())
        Refuse("O banco " + Q_Pagamento["NOME_BANCO"].AsString() + " não tem arquivo de pagamento.");

    // Runs on a normal return and on an exception alike, so a cancelled send also refreshes the
    // list. It is declared after the refusals, which change nothing and need no reread.
    const Finally relista([&] {
        Q_Pagamento.Reopen({{"EMPRESA", Host::Current().Login().company}});
        Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", escolhido}});
    });
    Host::Current().Felmar.Call(escritor, F_Enviar_Pagamento_Banco, *senha);
}

void TF_EnvioPagamentos::Novo()
{
    const auto dialogo = F_NovoPagamento.Scoped();
    if (dialogo->ShowModal() != ModalResult::Ok)
        return;
    Q_Pagamento.Reopen({{"EMPRESA", Host::Current().Login().company}});
    Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", dialogo->Pagamento}});
}
