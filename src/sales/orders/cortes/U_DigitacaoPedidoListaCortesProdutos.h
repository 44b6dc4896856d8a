// The customer's cuts that wait to be reclaimed, and those that were discarded. Selected cuts are reclaimed into the
// order of the detail screen, or discarded for good.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoListaCortesProdutos();

    void FormShow() override;
    /// Reopens both lists for the filter.
    void AbreListas();

    TQuery Q_Pendentes{this};
    TQuery Q_Descartados{this};

    TRadioGroup rdgTipoFiltro{this, "", {{"Todos", 0}, {"Meu Pedido", 1}}, {.columns = 2}};
    TPageControl pgcCortes{this};
    TTabSheet tabPendentes{this, "Pendentes"};
    TTabSheet tabDescartados{this, "Descartados"};
    TDBGrid cxGridPendentes{this, Q_Pendentes, {.lines = 12}};
    TDBGrid cxGridDescartados{this, Q_Descartados, {.lines = 12}};

    TSpeedButton btnRecuperar{this, "&Recuperar", Icon::Undo, {.hint = "Recuperar os cortes selecionados"}};
    TSpeedButton btnDescartar{this, "&Descartar", Icon::Delete, {.hint = "Descartar os cortes selecionados"}};
    TSpeedButton btnSelecionarTodos{this, "Selecionar &Todos", Icon::Approve};
    TSpeedButton btnDesmarcarTodos{this, "Des&marcar Todos", Icon::Cancel};
    TSpeedButton btnInverterSelecao{this, "&Inverter Seleção", Icon::Refresh};
    TMenuItem Recuperar1{this, btnRecuperar}, Descartar1{this, btnDescartar};
    TPopupMenu PopupCortes{this, {&Recuperar1, &Descartar1}};

private:
    void Arrange();
    void Q_PendentesAfterOpen();
    /// Sets each shown row's mark by the rule, from its present value.
    void Marca(const std::function<int(int)>& regra);
    void btnDescartarClick();
    void btnRecuperarClick();
};

inline FormVar<TF_DigitacaoPedidoListaCortesProdutos> F_DigitacaoPedidoListaCortesProdutos;
