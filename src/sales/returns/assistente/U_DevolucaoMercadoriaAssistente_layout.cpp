/*
 * Builds the window of the return assistant as one column of ten panels, one for each page, and
 * then shows the page that asks for the reason. A panel holds its texts, the controls of that step
 * and a closing row of buttons. The buttons get their behaviour elsewhere; here they are merely
 * placed, so moving one to another panel changes the page on which the user meets it.
 */
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

#include "platform/ui/Layout.h"

// Two Stretch items do the aligning in each panel: the one between the content and the last row
// takes the free height, and the one that opens that last row takes the free width. A new page
// needs both to line up with the others.
void TF_DevolucaoMercadoriaAssistente::Arrange()
{
    SetSize(64, 14);
    // Only the page shown takes room, and its buttons stand at the foot of the window.
    SetBody(Column{
        Grow{Panel{Pagina6, "Informe o motivo da Devolução:",
                   Form{{"Motivo", Row{CurrencyEdit1, SpeedButton17, Label16, SpeedButton21}}}, Stretch,
                   Row{Stretch, SpeedButton13, SpeedButton14}}},
        Grow{Panel{Pagina10,
                   "Informe o Pedido de Venda para Abatimento:", Form{{"Pedido", Row{CurrencyEdit2, SpeedButton38}}},
                   Stretch, Row{Stretch, SpeedButton41, SpeedButton40, SpeedButton39}}},
        Grow{Panel{Pagina0, "Clique no Botão Atualiza Pedido Devolvido para atualizar",
                   "os Valores de Desconto e quantidade devolvida no ", "Pedido que está sendo devolvido.",
                   "Clique em Avançar  para continuar, e Cancelar para encerrar.", Row{B_GerarPedido, Stretch}, Stretch,
                   Row{Stretch, SpeedButton25, SpeedButton1, SpeedButton2}}},
        Grow{Panel{Pagina1, "Clique no Botão Instrução para realizar o a Concessão de ", "Abatimento.",
                   Row{B_Instrucao, Stretch}, Stretch, Row{Stretch, SpeedButton6, SpeedButton5, SpeedButton3}}},
        Grow{Panel{Pagina7, "Clique no botão abaixo para lançar o Título a Receber:", Row{SpeedButton20, Stretch},
                   Stretch, Row{Stretch, SpeedButton26, SpeedButton19, SpeedButton18}}},
        Grow{Panel{Pagina4, "Clique no Botão Gerar Pedido para Gerar um Novo Pedido", "para os produtos devolvidos.",
                   Row{b_Pedido, Stretch}, Stretch, Row{Stretch, SpeedButton27, SpeedButton16, SpeedButton15}}},
        Grow{Panel{Pagina8, "Se desejar tranportar os Produtos Expedidos do Pedido",
                   "Devolvido para o Pedido a ser Refaturado, clique no", "botão abaixo.",
                   Row{SpeedButton22, b_ExpManual, Stretch}, Stretch,
                   Row{Stretch, SpeedButton28, SpeedButton24, SpeedButton23}}},
        Grow{Panel{Pagina11, cxRadioGroup1, Stretch, Row{Stretch, SpeedButton44, SpeedButton43, SpeedButton42}}},
        Grow{Panel{Pagina5, "Clique no Botão Instrução para realizar a Instrução desejada.", Row{SpeedButton4, Stretch},
                   Stretch, Row{Stretch, SpeedButton12, SpeedButton11, SpeedButton8}}},
        Grow{Panel{Pagina9, "Clique no Botão Instrução para realizar a Concessão de ",
                   "Abatimento, ou no Botão Titulo Pagar para fazer um ", "lançamento no valor do desconto.",
                   Row{SpeedButton33, SpeedButton37, Stretch}, Stretch,
                   Row{Stretch, SpeedButton36, SpeedButton35, SpeedButton34}}},
    });
    // Comes after SetBody, when the pages are already in place. The position of a panel in the
    // column does not decide which page is seen; this call does.
    MostraPagina(Pagina6);
}
