/*
 * Places the controls of the two cut dialogs, apart from their behaviour. Each Arrange runs from
 * its form's constructor and only arranges controls that the class already holds as members. The
 * column names are the field names of the query behind each grid, so a field renamed in the SQL
 * has to be renamed here too.
 */
#include "sales/orders/cortes/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/cortes/U_DigitacaoPedidoListaCortesProdutos.h"

#include "platform/ui/Layout.h"

void TF_DigitacaoPedidoCorteProduto::Arrange()
{
    AddButtons({btnCortarProduto});
    SetBody(Form{
        {"Produto", lbProduto},
        {"Quantidade", lbQuantidade, "Valor Unitário", lbValorUnitario},
        {"Quantidade Original", lbQuantidadeOriginal, "Quantidade Já Cortada", lbQuantidadeCortada},
        {"Quantidade à Cortar", nedtQtdeCortar},
        {"Justificativa", mmJustificativa},
    });
}

// The two buttons that act on the selection are added to the form itself, while the three that
// only change marks sit on the pending page, beside the grid they affect.
void TF_DigitacaoPedidoListaCortesProdutos::Arrange()
{
    SetSize(160, 24);
    AddButtons({btnRecuperar, btnDescartar});
    SetBody(Column{
        Row{rdgTipoFiltro, Stretch},
        Tabs{
            pgcCortes,
            Page{tabPendentes, Row{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao, Stretch},
                 cxGridPendentes},
            Page{tabDescartados, cxGridDescartados},
        },
    });
    cxGridPendentes.SetPopupMenu(&PopupCortes);
    // FLAG is the mark that the selection buttons, the discard and the reclaim all work on. A Band
    // heads the columns after it until the next Band, so the empty ones end a group: "Corte"
    // covers only QTDE_CORTE and PESO_CORTE.
    cxGridPendentes.SetColumns({
        {"FLAG", "...", Col::Mark},
        {"CODIGO_PRODUTO", "Produto"},
        {"DESCRICAO_PRODUTO", "Descrição", Col::Width{30}},
        {"NUMERO_PEDIDO", "Pedido"},
        Col::Band{"Corte"},
        {"QTDE_CORTE", "Qtde", Col::Sum},
        {"PESO_CORTE", "KG", Col::Sum},
        Col::Band{""},
        {"CODIGO_UNIDADE_MEDIDO", "Unid.", Col::Center},
        {"VALOR_UNITARIO", "Vlr. Unit."},
        {"VALOR_TOTAL_ITEM", "Vlr. Total Item"},
        Col::Band{"Estoque Diponível"},
        {"DISPONIVEL_CAIXA", "Qtde"},
        {"DISPONIVEL_PESO", "KG"},
        Col::Band{""},
        {"DATA_CORTE", "Data Corte"},
        {"USUARIO_CORTE", "Usuário Corte"},
        {"JUSTIFICATIVA_CORTE", "Justificativa Corte", Col::Width{30}},
    });
    // Discarded cuts can't be selected, so this grid has no mark column, and it shows who
    // discarded the cut in place of who made it.
    cxGridDescartados.SetColumns({
        {"CODIGO_PRODUTO", "Produto"},
        {"DESCRICAO_PRODUTO", "Descrição", Col::Width{30}},
        {"NUMERO_PEDIDO", "Pedido"},
        {"QTDE_CORTE", "Qtde"},
        {"PESO_CORTE", "KG"},
        {"CODIGO_UNIDADE_MEDIDO", "Unid.", Col::Center},
        {"VALOR_UNITARIO", "Vlr. Unit."},
        {"DATA_DESCARTE", "Data Descarte"},
        {"USUARIO_DESCARTE", "Usuário Descarte"},
    });
}
