/*
 * Arranges the boleto screen from top to bottom: the invoice grid, the select-all box, the bank
 * and date beside the first number and its confirmation, and the buttons pushed to the right.
 */
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"

#include "platform/ui/Layout.h"

void TF_Nota_Faturada_Detalhe_Impressao::Arrange()
{
    SetSize(120, 26);
    SetBody(Column{
        DBGrid1,
        Row{CheckBox1, Stretch},
        Row{Form{{"Banco", Row{CurrencyEdit1, b_banco, Label5}}, {"Data Base", AdrockDateTimeEdit1}},
            Form{{"Nro. 1º Boleto", boleto_1}, {"Confirme Nro. 1º Boleto", boleto_2}}, Stretch},
        Row{Stretch, b_imprime, B_ImpressaoLaser, b_Sair},
    });
    // These are field names of Q_Nota, so both statements that it can carry have to supply them.
    DBGrid1.SetColumns({
        {"CODIGO_BANCO", "Banco", Col::CenteredTitle},
        {"NOTA_SAIDA", "Nota Fiscal", Col::CenteredTitle},
        {"DATA_EMISSAO", "Data Emissão", Col::CenteredTitle},
        {"VALOR_TOTAL", "Valor Total", Col::CenteredTitle},
        {"CGC", "CNPJ", Col::CenteredTitle},
        {"RAZAO_SOCIAL", "Razão Social", Col::Width{40}, Col::CenteredTitle},
        {"SITUACAO", "Situação Título", Col::Center, Col::CenteredTitle},
    });
}
