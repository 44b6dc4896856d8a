/*
 * Places the order number with its button and label above a product grid, and opens only the
 * quantity and weight columns of that grid for typing.
 */
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.h"

#include "platform/ui/Layout.h"

void TF_DevolucaoExportacaoProdutosManual::Arrange()
{
    SetSize(90, 20);
    SetBody(Column{Form{{"Pedido", Row{EditPedido, b_pedido, Label4}}}, DBGrid1});
    DBGrid1.SetColumns({
        {"CODIGO_PRODUTO", "Código"},
        {"DESCRICAO", "Produto", Col::Width{40}},
        {"QUANTIDADE_EXPEDIDO", "Quantidade", ",0.00", Col::Editable},
        {"QUANTIDADE_PESO", "Peso", ",0.00", Col::Editable},
    });
}
