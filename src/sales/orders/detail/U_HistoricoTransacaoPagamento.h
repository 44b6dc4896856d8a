// What the card checkout answered about an order's payment, in order of time.
#pragma once

#include "frame/Frame.h"

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
public:
    TF_HistoricoTransacaoPagamento();

    void FormShow() override;
    /// Before the dialog is shown.
    void SetSequencialPedido(double pedido) { VSequencialPedido = pedido; }

    TQuery Q_HistoricoTransacaoPagamento{this};
    TDBGrid cxGridTransacao{this, Q_HistoricoTransacaoPagamento, {.lines = 10}};

private:
    double VSequencialPedido = 0;
};

inline FormVar<TF_HistoricoTransacaoPagamento> F_HistoricoTransacaoPagamento;
