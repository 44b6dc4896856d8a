/*
 * Lays out the transfer screen as two mirrored columns, origin and destination, with the button
 * that moves everything between them. One loop gives both grids the same columns, so they cannot
 * drift apart.
 */
#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"

#include "platform/ui/Layout.h"

void TF_ExportacaoProdutosExpedidos::Arrange()
{
    SetSize(120, 22);
    SetBody(Row{
        Column{Form{{"Pedido Origem", Row{nedtPedOrigem, lblClienteOrigem}}}, gridOrigem},
        Column{btnOrigemDestinoTodos, Stretch},
        Column{Form{{"Pedido Destino", Row{nedtPedDestino, lblClienteDestino}}}, gridDestino},
    });
    for (TDBGrid* grid : {&gridOrigem, &gridDestino})
        grid->SetColumns({
            {"CODIGO_PRODUTO", "Produto"},
            {"DESCRICAO", "Descrição", Col::Width{25}},
            {"PESO", "Peso", ",0.000", Col::Sum},
        });
}
