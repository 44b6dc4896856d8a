// The manual entry of the quantities already shipped, on a replacement order saved during the return.
#pragma once

#include "frame/Frame.h"
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.sql.h"

// Relies on the orders recorded for the return: FormShow proposes the first one, and the user may
// search for another with b_pedido.
class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    using sql = U_DevolucaoExportacaoProdutosManual_sql;

public:
    TF_DevolucaoExportacaoProdutosManual();

    void FormShow() override;
    void FormClose(CloseAction& action) override;

    // Holds the lines of the order in EditPedido, and is reopened when that edit is left.
    TQuery Q_Item_Pedido{this, sql::Q_Item_Pedido};
    TNumEdit EditPedido{this, {.chars = 10, .format = "0"}};
    TSpeedButton b_pedido{this, Icon::Search};
    TLabel Label4{this, "", {.stretch = true}};
    TDBGrid DBGrid1{this, Q_Item_Pedido};

private:
    void Arrange();
    void EditPedidoExit();
    // Does nothing unless a line is being edited, so it can be called at any time.
    void PostaEdicao();
};

inline FormVar<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;
