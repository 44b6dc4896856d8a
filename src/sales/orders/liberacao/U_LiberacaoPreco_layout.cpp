/*
 * Places the controls of the four price-release forms and describes the columns of their grids.
 * Each Arrange only lays out members that its form has already built; the queries and handlers are
 * attached by the form's own code. The column names are field names of the grid's query, and the
 * form's code finds columns by the same names, so a renamed column has to change in both places.
 */
#include "platform/ui/Layout.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoProduto.h"

void TF_LiberacaoPreco::Arrange()
{
    SetSize(135, 24);
    SetBody(Column{
        Form{{"Empresa", Row{DBLookupComboBox1, Stretch}}},
        DBGrid1,
        Row{SpeedButton1, Stretch},
    });
    // None of these columns is marked editable: the list only shows releases, which are entered in
    // the detail form.
    DBGrid1.SetColumns({
        {"DATA", "Data", Col::Width{10}},
        {"CLIENTE", "Cliente", Col::Width{28}},
        {"PRODUTO", "Produto", Col::Width{34}},
        {"PRECO_ANTERIOR", "Anterior", Col::Width{10}},
        {"PRECO_LIBERADO", "Liberado", Col::Width{10}},
        {"REPRESENTANTE", "Representante", Col::Width{36}},
    });
}

void TF_LiberacaoPrecoDetalhe::Arrange()
{
    SetBody(Column{
        Panel{Panel1,
              Form{
                  {"Representante", Row{DBEdit3, SpeedButton2, DBText3}},
                  {"Cliente", Row{DBEdit1, SpeedButton8, DBText1, ckhLiberarRede}},
                  {"Tabela de Preço", Row{DBEdit5, SpeedButton3, DBText5}},
                  {"Condição", Row{DBEdit6, SpeedButton4, DBText6}},
                  {"Produto", Row{DBEdit2, SpeedButton1, DBText2}},
                  {"Data", Row{AdrockDBDateTimeEdit1, Stretch}},
              }},
        Panel{Panel2, Form{{"Quantidade Prevista", Row{DBEdit9, Stretch}}}},
        Row{
            Panel{Panel3,
                  Form{
                      {"Preço Anterior", DBText4},
                      {"Preço Liberado", Row{DBEdit4, DBChk_VendaLiberada}},
                      {"Preço Custo Anterior", DBText8},
                      {"Preço Custo Liberado", Row{DBEdit8, cxDBCheckBox1}},
                      {"Comissão", Row{DBEdit7, AdrockDBCheckBox1}},
                      {"Usuário Liberação", DBText7},
                  }},
            Group{gbAcordoComercial,
                  Form{
                      {"Desconto Fixo", Row{dblblDescontoFixo, "%"}},
                      {"Valor Tabela", lblVlrValorTabela},
                      {"", chkDescontoAcrescido},
                  }},
            Stretch,
        },
    });
}

// Called first in the constructor, before handlers are attached to columns such as CODIGO_PRODUTO,
// so the columns exist by then.
void TF_LiberacaoPrecoProduto::Arrange()
{
    // Pale tones of the teal and the yellow that mark the columns the user types in.
    constexpr Color Digitado = Rgb(206, 236, 236), Comissao = Color::LightYellow;
    SetSize(150, 30);
    AddButtons({b_execute});
    SetBody(Column{
        Form{
            {"Empresa", Row{dblEmpresa, Stretch}},
            {"Cliente", Row{NumEdit2, SpeedButton8, Label5}},
            {"Representante", Row{NumEdit1, SpeedButton2, Label2}},
            {"Tabela de Preço", Row{NumEdit3, SpeedButton3, Label6}},
            {"Condição", Row{NumEdit4, SpeedButton4, Label9}},
            {"Data", Row{AdrockDateTimeEdit1, "a", AdrockDateTimeEdit2, CheckBox1, Stretch}},
        },
        Group{GroupBox1, Row{DTVProduto, Column{B_Adiciona, B_Exclui, b_produtos, Stretch}}},
        Panel1,
    });
    // The order matters to the keyboard: COMISSAO comes last, and FormKeyUp takes Tab or Enter
    // there as the end of a new row. The table price and the description are not editable, because
    // CarregaProduto fills them from the product code. The caption and format of
    // PESO_MINIMO_LIBERACAO are only the starting ones; ExibeQuantidade replaces them with "Qtde
    // Prevista" and whole numbers when the table is priced by quantity.
    DTVProduto.SetColumns({
        {"CODIGO_PRODUTO", "Código", Col::Editable, Col::Button, Col::Width{8}},
        {"DESCRICAO", "Descrição", Col::Width{28}},
        {"PESO_MINIMO_LIBERACAO", "Peso Mínimo", "###,##0.000", Col::Editable, Digitado, Col::Width{11}},
        {"PRECO_ANTERIOR", "Preço Tabela", Col::Width{11}},
        {"PRECO_LIBERADO", "Preço Liberado", Col::Editable, Digitado, Col::Width{11}},
        {"VENDA_LIBERADA", "Forçar Venda Liberada", Col::Check, Col::Editable, Digitado},
        {"ALTERA_COMISSAO", "", Col::Check, Col::Editable, Comissao},
        {"COMISSAO", "Comissão", Col::Editable, Comissao, Col::Width{9}},
    });
}

// Read-only grid with the buttons beside it: a product is added through the search and not typed
// in a row.
void TF_LiberacaoPrecoProdutoPadrao::Arrange()
{
    SetSize(70, 20);
    SetBody(Row{DBGrid1, Column{B_Adiciona, B_Exclui, Stretch}});
    DBGrid1.SetColumns({
        {"CODIGO_PRODUTO", "Produto", Col::Width{10}},
        {"DESCRICAO", "Descrição", Col::Width{50}},
    });
}
