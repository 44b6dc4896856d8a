// Asks why an order is cancelled, undoes its card payment where it has one, and cancels it.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoCancelamento();

    void FormShow() override;
    /// Undoes the card-checkout payment of the order, where there is one; false when the order is to stay.
    bool CancelaPagamentoCartao(const QString& pedidoTexto);

    /// The order to cancel, set before the dialog is shown.
    double pedido = 0;

    TQuery Q_Motivo{this};
    TQuery Q_Pedido{this};
    TLookupCombo cmbMotivo{this, {Q_Motivo, "SEQUENCIAL_MOTIVO_CANCELAMENTO", "DESCRICAO"}, {.chars = 40}};
    TSpeedButton B_Confirmar{this, "&Confirmar", Icon::Ok, {.hint = "Confirmar o Cancelamento"}};

private:
    void B_ConfirmarClick();
};

inline FormVar<TF_DigitacaoPedidoCancelamento> F_DigitacaoPedidoCancelamento;
