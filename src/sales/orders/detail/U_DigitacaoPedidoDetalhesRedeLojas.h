// Chooses the stores of the customer's network over which the order detail screen's order is split.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoDetalhesRedeLojas();

    void FormShow() override;

    TQuery Q_RedesLojas{this};
    TDBGrid cxGridRedesLojas{this, Q_RedesLojas, {.lines = 14}};
    TSpeedButton B_Adicionar{this, "&Confirmar", Icon::Approve, {.hint = "Adicionar Lojas Selecionadas"}};

private:
    void Arrange();
    void SELECIONADOChange();
    /// Removed stores leave their columns first, so that the added ones take the lowest free columns.
    void GravaLojasSelecionadas();

    /// The stores ticked.
    int qtdeAdicionada = 0;
};

inline FormVar<TF_DigitacaoPedidoDetalhesRedeLojas> F_DigitacaoPedidoDetalhesRedeLojas;
