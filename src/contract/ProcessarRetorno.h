// The host's return form, as the payment return readers see it. The host makes it, lays it out and books the write-offs
// from the rows that a reader leaves in Q_Retorno; a reader takes the address of its form variable.
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormVar.h"

class TF_Processar_Retorno : public TForm {
public:
    /// The full path of the return file.
    TEdit Edit2{this, {.column = "TALVO_FIN.RETORNO_PAGAMENTO_PROCESSADO.NOME_ARQUIVO", .stretch = true}};
    /// The return table: cached updates over a one-row select of DUAL, whose columns it defines.
    TQuery Q_Retorno{this};
    TLabel Label8{this};
    /// Disabled until a reader has left something to book.
    TSpeedButton b_processa{this, "&Processa Retorno", Icon::Run, {.changes = true, .enabled = false}};
    /// The `SEQUENCIAL_ITEM_PAGAMENTO` of the item of `:ID_TITULO_PAGAR_MODALIDADE`.
    TQuery Q_LocalizaPagamento{this};
    /// 1 when the file confirms schedulings rather than payments.
    int ConfirmacaoAgendamento = 0;

protected:
    using TForm::TForm;
};

using F_Processar_Retorno_Var = FormVar<TF_Processar_Retorno>;
