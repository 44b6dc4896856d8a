// The host's screen that sends an approved electronic payment to its bank, through the bank's writer in Felmar.
#pragma once

#include "contract/PagamentoEletronico.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

/// The payments of the company, and a button that sends the chosen one.
class TF_EnvioPagamentos : public TF_Enviar_Pagamento_Banco {
public:
    TF_EnvioPagamentos();

    TDBGrid Grid{this, Q_Pagamento};
    /// Why the two amounts of a payment may differ.
    TLabel L_Valores{this, "\"Valor\" soma o que se paga dos títulos; \"Valor no Arquivo\", o que o arquivo manda "
                           "pagar: um boleto vai pelo valor do documento, e os juros e a multa de um boleto em atraso "
                           "seguem à parte."};
    TButton B_Novo{this, "&Novo pagamento", Icon::Add, {.changes = true}};
    TButton B_Enviar{this, "&Enviar ao banco", Icon::Send, {.changes = true}};
    TButton B_Sair{this, "&Sair", Icon::Exit};

    /// Sends the current payment: the confirmation, the bank's writer, and the list again.
    void Envia();
    /// Puts a payment together in its dialog, and shows it in the list.
    void Novo();
};

inline FormVar<TF_Enviar_Pagamento_Banco> F_Enviar_Pagamento_Banco;
inline FormVar<TF_Enviar_Pagamento_Banco_Senha> F_Enviar_Pagamento_Banco_Senha;
inline FormVar<TF_EnvioPagamentos> F_EnvioPagamentos;

/// Opens the forms' data sets on the payment; the item statement waits in SqlArquivo, as the writers expect it.
void PreparaEnvio(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha);
