/*
 * Places the controls of the replacement order's screen: the header fields on top, the customer's
 * credit beside the commercial terms, and tabs for products, observations and discounts. Region,
 * sales team and section each sit in a panel of their own, so that the field, its button and its
 * label can be shown or hidden together. The grid's columns are bound by field name, and the
 * grid's event handlers rely on those same names.
 */
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

#include "platform/ui/Layout.h"

void TF_DevolucaoDigitacaoPedido::Arrange()
{
    SetSize(120, 32);
    SetBody(Column{
        Form{{"Empresa", Row{DBEdit2, SpeedButton1, DBText14}, "Pedido", DBText13}},
        Panel{Panel_RegiaoVenda, Form{{"Região de Venda", Row{DBEdit7, SpeedButton2, DBText17}}}},
        Form{{"Data", DBText15, "", Row{CheckBox1, AdrockDBDateTimeEdit1}}},
        Panel{Panel_EquipeVenda, Form{{"Equipe de Venda", Row{dbEquipeVenda, b_EquipeVenda, DBText31}}}},
        Form{
            {"Agente", Row{DBEdit1, b_representante, DBText19}},
            {"Cliente", Row{DBEdit4, b_Cliente, DBText18}},
        },
        Panel{Panel_Secao, Form{{"Seção", Row{DBEdit9, b_secao, DBText30}}}},
        Row{Grow{Form{
                {"Categoria", Row{DBEdit3, B_Categoria, DBText1}},
                {"Tabela Preço", Row{DBEdit5, B_TabelaPreco, DBText3}},
                {"Condição Pagamento", Row{DBEdit6, B_CondicaoPagamento, DBText4}},
                {"Espécie Pagamento", Row{DBEdit11, B_EspeciePagamento, DBText5}},
            }},
            Group{GroupBox4, T_Situacao,
                  Form{{"Limite p/ Pedido", T_LimitePedido, "Limite Crédito", T_LimiteCredito},
                       {"Débito", T_Debito, "Saldo", T_Saldo}}}},
        Tabs{PageControl1,
             Page{TabProdutos, Row{DBGrid1, Column{SpeedButton4, Stretch}},
                  Row{b_adiciona, b_Composicao, Stretch, "Valor Total Pedido", T_ValorTotal, "Peso Total Pedido",
                      T_PesoTotal}},
             Page{TabObservacoes, Group{" Obs. Faturamento ", DBMemo1}, Group{" Obs. Expedição ", DBMemo2},
                  Group{" Obs. Romaneio ", Memo1}},
             Page{TabSheet3, Form{{"Desconto Promocional (%)", AdrockDBSpinEdit1},
                                  {"Desconto Especial (%)", AdrockDBSpinEdit2},
                                  {"Desconto Financeiro (%)", AdrockDBSpinEdit3}}}},
    });
    // DBGrid1ColExit and DBGrid1KeyPress compare the focused column with these field names, so
    // renaming one here silently stops its handler. The unit is not marked editable because its
    // value is set by DBGrid1KeyPress, which turns a letter into "KG" or "UN". The total is
    // calculated and so is not editable either.
    DBGrid1.SetColumns({
        {"CODIGO_PRODUTO", "Produto"},
        {"NOME", "Descrição", Col::Width{30}},
        {"DATA_VALIDADE", "Validade"},
        {"QUANTIDADE", "Quantidade", Col::Editable, Color(0xFDF9E3)},
        {"TIPO_UNIDADE_MEDIDA", "Und", Color(0xFFE3D7)},
        {"VALOR_UNITARIO", "Unitário", Col::Editable, Color(0xFCF5CF)},
        {"VALOR_TOTAL", "Total", Color::White},
        {"UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento", Col::Editable, Color(0xE0FED8)},
        {"QUANTIDADE_FATURAMENTO", "Quantidade Faturamento", Col::Editable, Color(0xE0FED8)},
        {"VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento", Col::Editable, Color(0xE0FED8)},
    });
}
