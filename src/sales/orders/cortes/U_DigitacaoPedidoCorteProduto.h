// Cuts part of the current line of the order detail screen, which stock cannot serve. The cut waits to be reclaimed.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoCorteProduto();

    void FormShow() override;
    void btnCortarProdutoClick();

    TLabel lbProduto{this, "", {.bold = true, .stretch = true}};
    TLabel lbQuantidade{this}, lbValorUnitario{this}, lbQuantidadeOriginal{this}, lbQuantidadeCortada{this};
    TNumEdit nedtQtdeCortar{this, {.chars = 12}};
    TMemo mmJustificativa{this, {.lines = 3, .maxLength = 100}};
    TSpeedButton btnCortarProduto{this, "&Cortar Produto", Icon::Cut};
    TMenuItem CortarProduto1{this, btnCortarProduto};
    TPopupMenu PopupCorte{this, {&CortarProduto1}};

private:
    void Arrange();
    /// Enter or Tab, once both are filled, cuts.
    void EntradaKeyDown(KeyEvent& key);
};

inline FormVar<TF_DigitacaoPedidoCorteProduto> F_DigitacaoPedidoCorteProduto;
