/*
 * Arranges the controls of the item form on five tabbed pages and defines the columns of the
 * export grid. It reads no data and sets no handlers; it fixes positions and captions, while the
 * other methods of the class decide later what is shown or enabled. Controls that come and go
 * together share a panel or group, so that one call can hide them with their captions.
 */
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

#include "platform/ui/Layout.h"

// The order of the pages here is the order of the tabs. pnlTabelaPreco is switched by
// CarregaTabelasPreco, TabSheetExport and GroupBoxExp by ConfiguraExportacao, so those controls
// must keep their own containers when the page is rearranged. Where a label object stands in place
// of a caption text, as with lblpesoexpr, other code can change the wording:
// MostraQuantidadeExportacao sets that one to Quilos or Unidade.
void TF_DigitacaoPedidoDetalheProduto::Arrange()
{
    SetSize(120, 26);
    SetBody(Tabs{
        PageControl1,
        Page{TabSheet1,
             Form{
                 {"Produto", Row{Codigo_Produto, B_Produto, DBText1}},
                 {"", Row{dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, lblTipoVenda, rgTipoVenda, Stretch}},
                 {"Quantidade", Row{DBEdit2, DBText5, Panel{pnlRefaturamento, Row{"Unidade", edtQtdeExpedido}},
                                    lbDescMedia, lbMedia, Stretch}},
                 {"Unitário", Row{DBEdit3, lb_descricao_preco}},
                 {"", Row{Label9, DBEdit1, Label12, Stretch}},
             },
             Panel{pnlTabelaPreco, Form{{"Tabela Preço", cmbTabelaPreco}}},
             Panel{PnlItemPedidoCampanhaFIFO, Form{{"Campanha", Row{edtI_CamanhaFIFO, B_Campanha, DBText13}}}},
             Panel{pnlItemPedidoQtdeAuxiliar, Form{{"Quantidade Auxiliar", Row{DBEdit10, DBText12}}}},
             Panel{pnlProdutoCliente, Form{{"Item Pedido Cliente", edtItemPedidoCliente, "Código Produto Cliente",
                                            edtCodigoProdutoCliente}}},
             Row{Group{gbEstoqueVirtual,
                       Form{{"Volumes", txtEstoqueCaixas}, {"Quantidade", Row{txtEstoquePeso, txtEstoqueUnidade}}},
                       Row{Stretch, btnAtualizaEstoque}},
                 Group{gbEstoqueDisponibilidade,
                       Form{{"Volumes", txtCotaCaixas}, {"Quantidade", Row{txtCotaPeso, txtCotaUnidade}}},
                       Row{Stretch, SpeedButton1}},
                 Stretch, Form{{"Total do Item", DBText3}, {"Total do Pedido", DBText4}}}},
        Page{
            TabSheet2,
            Column{
                Row{DBCheckBox1, Panel{pnlDesativarValidacaoOrdemVenda, DBCheckBox2}, Stretch},
                Form{
                    {Label18, Row{DBEdit9, b_OrdemVenda, DBText9}},
                    {Label28, Row{dbedtDestinoAbate, btnDestinoAbate, DBText15}},
                },
                Row{Grow{Group{gbCriterio,
                               Row{"Critério", RBDataProducao, RbDataValidade, Stretch, B_Adiciona, B_Altera, B_Exclui},
                               DBGrid1}},
                    Grow{Group{gbReservas, Row{"Pallets", Stretch, btnReservaPallet, btnExcluiReservaPallet},
                               DBGridResrvaPallet, Row{"Caixas", Stretch, btnReservaCaixa, btnExcluiReservaCaixa},
                               DBGridReservaCaixas,
                               Row{"Total do Ítem:", lblTotalDoITemValor, "Faltam:", lblFaltamValor, Stretch}}}},
            }},
        Page{TabSheet3,
             Form{
                 {"Produto Faturamento", Row{DBEdit4, b_DescFaturamento, txtProdutoFaturamento}},
                 {"Código Unidade Medida", Row{DBEdit6, btnUnidade, txtUnidadeFaturamento}},
                 {"Quantidade", DBEdit7},
                 {"Valor Unitário", DBEdit8},
                 {"Total Pedido", DBText8},
             }},
        Page{tabObs, DBMemo1},
        Page{TabSheetExport,
             Form{
                 {"Produto", DBTextProdExpo},
                 {lblpesoexpr, lblQuantExpt},
                 {"Drawnback", DBEditdrAWN},
             },
             Group{GroupBoxExp,
                   Panel{Panel5expindireta, Row{btnincluiNEEXP, btnAlteraItemExp, btnexcluiItemExp, Stretch}},
                   cxGridExportacao}},
    });
    // The two quantity columns carry no format here because the AfterOpen handler of
    // Q_ItemPedidoExportacao sets it on the fields. The names must match the columns of that
    // query, and a width is given only for the supplier.
    cxGridExportacao.SetColumns({
        {"ESPECIE", "Espécie"},
        {"SERIE", "Série"},
        {"NOTA_ENTRADA", "Documento"},
        {"FORNECEDOR", "Fornecedor", Col::Width{30}},
        {"DATA_ENTRADA", "Emissão"},
        {"QUANTIDADE", "Qtd. Compra"},
        {"QUANTIDADE_EXPORTADA", "Qtd. Exportada"},
        {"NUMERO_RE", "Nro. RE"},
    });
}
