// Moves the order list's current order to another company.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoMover();

    void FormShow() override;

    // Has to stay above ComboEmpresa, which takes it in its initializer: members are built in the
    // order of their declaration.
    TQuery Q_Empresa{this};
    TGroupBox gbPedidoOrigem{this, "Pedido Origem"};
    // The labels start empty and are filled by FormShow at each showing, so they follow the list's
    // current order.
    TLabel txtEmpresa{this, "", {.bold = true}};
    TLabel txtPedido{this, "", {.bold = true}};
    TLabel txtAgente{this, "", {.bold = true}};
    TLabel txtCliente{this, "", {.bold = true}};
    TLabel txtCategoria{this, "", {.bold = true}};
    TLabel txtTotalPedido{this, "", {.bold = true}};
    TLookupCombo ComboEmpresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 44}};
    TSpeedButton B_Confirmar{this, "&Confirmar", Icon::Ok, {.hint = "Confirmar"}};

private:
    void B_ConfirmarClick();
};

inline FormVar<TF_DigitacaoPedidoMover> F_DigitacaoPedidoMover;
