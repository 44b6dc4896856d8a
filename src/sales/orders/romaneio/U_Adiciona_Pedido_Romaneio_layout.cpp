/*
 * Builds one window for two screens, with `carregamento` choosing the filter shown and the grid
 * columns. Orders still to be joined stand on the left and the load list on the right, with the
 * buttons that move orders between them in the middle and those that change the loading order at
 * the far right. The flag is read while arranging, so it must be set before Arrange runs.
 */
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "platform/ui/Layout.h"

void TF_AdicionaPedidoRomaneio::Arrange()
{
    SetSize(180, 32);
    AddButtons({b_enviar, b_Romaneio});
    // It starts hidden and appears only when HabilitaBotaoRomaneio finds open load lists.
    b_Romaneio.SetVisible(false);
    chkMeusPedidos.SetVisible(!carregamento);

    // The two grids share the width, and the observation lines up with the load list.
    SetBody(Column{
        Row{Grow{Row{chkMeusPedidos, CHK_FiltroData, EDT_DataInicial, Label3, EDT_DataFinal, B_Filtrar,
                     rdgNomeSocialRazaoSocial, Stretch}},
            Grow{Row{Label1, Edit1}}},
        Row{Grow{Group{GroupBox1, DBGrid1}},
            Column{Stretch, b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, Stretch},
            Grow{Group{GroupBox2, DBGrid2}}, Column{Stretch, b_Sobe, b_Desce, Stretch}},
        Row{Stretch, "Quantidade Pedidos", Label4, "Peso", Label5},
    });

    // The two column sets differ in more than order: this one reads the freight from FRETE and has
    // no commission type, while the other reads CODIGO_MODALIDADE_FRETE. Each field named here
    // must exist in the query of its own screen. DATA_ENTREGA appears twice on purpose of display,
    // once as delivery and once as expected shipment.
    if (carregamento)
        DBGrid1.SetColumns({
            {"NUMERO_PEDIDO", "Pedido"},
            {"DATA_ENTREGA", "Entrega"},
            {"DATA_EMISSAO", "Emissão"},
            {"VALOR_TOTAL", "Valor", ",0.00"},
            {"CODIGO_CLIENTE", "Código"},
            {"FANTASIA", "Nome Fantasia Cliente", Col::Width{30}},
            {"LOCAL_ENTREGA", "Local de Entrega", Col::Width{30}},
            {"FRETE", "Frete"},
            {"CEP", "CEP"},
            {"CIDADE", "Cidade"},
            {"UF", "UF"},
            {"BAIRRO", "Bairro"},
            {"DATA_ENTREGA", "Previsão Embarque"},
            {"PESO_TOTAL_PEDIDO", "Peso Pedido", "###,###0.000"},
        });
    else
        DBGrid1.SetColumns({
            {"NUMERO_PEDIDO", "Pedido"},
            {"DATA_EMISSAO", "Emissão"},
            {"DATA_ENTREGA", "Entrega"},
            {"VALOR_TOTAL", "Valor", ",0.00"},
            {"CODIGO_CLIENTE", "Código"},
            {"FANTASIA", "Nome Fantasia Cliente", Col::Width{30}},
            {"LOCAL_ENTREGA", "Local de Entrega", Col::Width{30}},
            {"CODIGO_MODALIDADE_FRETE", "Frete"},
            {"CEP", "CEP"},
            {"CIDADE", "Cidade"},
            {"UF", "UF"},
            {"BAIRRO", "Bairro"},
            {"DESCRICAO_COMPOSICAO", "Tipo Comissão"},
            {"DATA_ENTREGA", "Previsão Embarque"},
            {"PESO_TOTAL_PEDIDO", "Peso Pedido", "###,###0.000"},
        });

    // Both screens get the same number of columns. After the freight, the loading-order screen
    // shows city, state, district and shipment date; the other puts the date first and shifts the
    // three address columns one place to the right.
    DBGrid2.SetColumns({
        {"ORDEM_CARREGAMENTO", "Ord."},
        {"NUMERO_PEDIDO", "Pedido"},
        {"DATA_EMISSAO", "Emissão"},
        {"VALOR_TOTAL", "Valor", ",0.00"},
        {"CODIGO_CLIENTE", "Código"},
        {"FANTASIA", "Nome Fantasia Cliente", Col::Width{30}},
        {"LOCAL_ENTREGA", "Local de Entrega", Col::Width{30}},
        carregamento ? ColumnDef{"FRETE", "Frete"} : ColumnDef{"CODIGO_MODALIDADE_FRETE", "Frete"},
        carregamento ? ColumnDef{"CIDADE", "Cidade"} : ColumnDef{"DATA_ENTREGA", "Previsão Embarque"},
        carregamento ? ColumnDef{"UF", "UF"} : ColumnDef{"CIDADE", "Cidade"},
        carregamento ? ColumnDef{"BAIRRO", "Bairro"} : ColumnDef{"UF", "UF"},
        carregamento ? ColumnDef{"DATA_ENTREGA", "Previsão Embarque"} : ColumnDef{"BAIRRO", "Bairro"},
        {"PESO_TOTAL_PEDIDO", "Peso Pedido", "###,###0.000"},
    });

    // The order list values a box of a product sold by the kilo at its net weight, and these lists at its gross
    // weight: the value says so, lest the two be taken for the same.
    for (TDBGrid* grade : {&DBGrid1, &DBGrid2})
        grade->OnDrawCell = [](GridCell& cell) {
            // The cell is recognised by its field and not by its position, so one handler serves
            // both grids and survives a change in column order. Renaming the field in the column
            // sets would silently drop the hint.
            if (cell.column.FieldName() == "VALOR_TOTAL")
                cell.hint = "Valor dos itens, com as caixas de produto vendido por kg pelo peso bruto (com a "
                            "embalagem); a lista de pedidos as conta pelo peso líquido.";
        };
}
