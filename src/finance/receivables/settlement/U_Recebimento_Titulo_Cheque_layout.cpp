/*
 * Places the controls of the cheque settlement dialog and of its one-cheque editor, and names the
 * grid columns. Each constructor calls its Arrange before it ties data sources and handlers to the
 * controls.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "platform/ui/Layout.h"

void TF_Recebimento_Titulo_Cheque::Arrange()
{
    SetBody(Column{
        Group{"Recebimentos", Column{DBGrid1, Row{b_modifica, b_exclui, Stretch, Form{{"Total", Label_Total}}}}},
        Form{
            {"Conta", Row{Edit3, b_conta, Label_NomeConta, Stretch}},
            {"Banco", Row{Label_Banco, Label_NomeBanco, Stretch}},
            {"Agência", Row{Label_Agencia, Label_NomeAgencia, Stretch}},
        },
        Group{"Cheques",
              Column{DBGrid2, Row{SpeedButton1, SpeedButton2, SpeedButton3, Stretch, Form{{"Total", lbTotalCheque}}}}},
    });
    // The names must match fields of the query behind the grid. Additions and discounts appear as
    // one combined column each, while the title's editor splits them in two.
    DBGrid1.SetColumns({
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Título"},
        {"VALOR_BRUTO", "Valor"},
        {"ACRESCIMOS", "Acréscimos"},
        {"DESCONTOS", "Descontos"},
        {"VALOR_LIQUIDO", "Líquido"},
    });
    // PORTADOR is headed "Sacado" here and "Portador" in the cheque's editor; both show the same
    // field.
    DBGrid2.SetColumns({
        {"CODIGO_BANCO", "Banco"},
        {"CODIGO_AGENCIA", "Agência"},
        {"NUMERO_CONTA", "Conta"},
        {"NUMERO_CHEQUE", "Cheque"},
        {"PORTADOR", "Sacado", Col::Width{30}},
        {"VALOR", "Valor"},
    });
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Arrange()
{
    // The row of Label_Empenho takes the label itself and not a fixed text, because FormShow
    // changes its caption.
    SetBody(Column{
        Form{
            {"Banco", Row{DBEdit1, b_banco, Label_Banco, Stretch}},
            {"Agência", DBEdit7},
            {"Conta", DBEdit2},
            {"Cheque", DBEdit3},
            {"Valor", DBEdit9},
            {"Portador", DBEdit5},
            {"Espécie", Row{DBEdit12, B_Especie, T_Especie, Stretch}},
            {"Código de Barras", Row{DBEdit4, B_CodigoBarra, ComLed1, Stretch}},
            {"Vencimento Original", DBDateEdit1},
            {"Vencimento", DBDateEdit2},
            {"Cliente", Row{T_Cliente, Label_Cliente, Stretch}},
            {Label_Empenho, Row{T_Empenho, Label_DescricaoEmpenho, Stretch}},
        },
    });
}
