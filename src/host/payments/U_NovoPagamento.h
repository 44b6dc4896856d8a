// The host's dialog that puts an electronic payment together: the paying account, the date, and the open titles'
// modality rows that the account's bank pays. The payment is made approved, ready to be sent.
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/Choices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

class TF_NovoPagamento : public TForm {
public:
    TF_NovoPagamento();

    TQuery Q_Contas{this};
    TLookupCombo C_Conta{this, {Q_Contas, "SEQUENCIAL_CONTA_CORRENTE", "DESCRICAO"}, {.chars = 50}};
    TDateEdit E_Data{this};
    TQuery Q_Modalidades{this};
    TDBGrid Grid{this, Q_Modalidades, {.lines = 10}};
    TButton B_Gera{this, "&Gerar pagamento", Icon::Ok, {.changes = true}};
    TButton B_Cancela{this, "&Cancelar", Icon::Cancel};

    /// The payment made, once the dialog closed with OK.
    Variant Pagamento;

private:
    void Lista();
    void Gera();
};

inline FormVar<TF_NovoPagamento> F_NovoPagamento;
