/*
 * Places the controls of the cheque screen and its three dialogs, and gives the two grids their
 * columns. The controls are members that exist before Arrange runs; here they only get their
 * position, their row labels and the window its size. Actions on the list as a whole go to
 * AddButtons, while those on a single row stand beside the grid.
 */
#include "finance/collection/cheques/U_Impressao_Cheque_Dialogos.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"
#include "platform/ui/Layout.h"

void TF_Impressao_Cheque_Pellaston::Arrange()
{
    SetSize(96, 26);
    AddButtons({B_Print, b_verso, SpeedButton1, b_relacao, SpeedButton2, B_selecionar});
    SetBody(Column{
        Row{
            Form{
                {"Banco", Row{AdrockSpinEdit1, b_conta, Edit2}},
                {"Agência", Row{Edit1, SpeedButton3, Edit3}},
                {"Conta", Row{AdrockSpinEdit2, SpeedButton4, Edit4}},
            },
            Group{GroupBox1, Form{{"Inicial", AdrockSpinEdit3}, {"Final", AdrockSpinEdit4}}},
            Column{b_executa, Stretch},
        },
        Row{DBGrid1, Column{b_adiciona, b_modifica, b_exclui, Stretch}},
        Row{Stretch, "Valor Total", E_ValorTotal},
    });
    // The first name of each entry is a field of TB_Work_Cheque, reached through DS_Work_Cheque: a
    // field renamed in that query must be renamed here.
    DBGrid1.SetColumns({
        {"DOCUMENTO", "Documento", Col::Width{10}},
        {"NOMINAL", "Nominal", Col::Width{40}},
        {"VALOR", "Valor", "###,###,##0.00", Col::Width{14}},
    });
}

void TF_Impressao_Cheque_Modifica_Pellaston::Arrange()
{
    SetBody(Form{{"Nº", DBEdit1}, {"Nominal", DBEdit2}, {"Valor", DBEdit3}});
}

void TF_Impressao_Cheque_Adiciona_Pellaston::Arrange()
{
    SetSize(80, 20);
    AddButtons({b_cancela});
    SetBody(Column{
        Row{AdrockRadioGroup1, AdrockDateTimeEdit1, "a", AdrockDateTimeEdit2, b_executa, Stretch},
        DBGrid1,
    });
    // Same fields, widths and mask as the main screen's grid.
    DBGrid1.SetColumns({
        {"DOCUMENTO", "Nº", Col::Width{10}},
        {"NOMINAL", "Nominal", Col::Width{40}},
        {"VALOR", "Valor", "###,###,##0.00", Col::Width{14}},
    });
}

void TF_Impressao_Cheque_Pellaston_Numero::Arrange()
{
    // Wide enough for the whole of its caption.
    SetSize(64, 4);
    SetBody(Form{{"Cópia", AdrockSpinEdit1}});
}
