/*
 * Places the controls of two windows: the freight-bill list with its filters above the grid, and
 * the title window with a payable and a receivable group above its buttons. No data is read here,
 * and no event handler is bound.
 */
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"

#include "platform/ui/Layout.h"

void TF_Fretes_CTRC::Arrange()
{
    SetSize(150, 30);
    AddButtons({B_Visualiza, B_Cancelar, B_Liberar, B_Manifesto, B_ImprimeManifesto, B_LiberaEmissao});
    SetBody(Column{
        Row{"Empresa", ComboEmpresa, "Periodo", E_DataInicial, "a", E_DataFinal, Stretch},
        Group{"Situação", Row{CK_Pendentes, CK_Impressos, CK_Cancelados, Stretch}},
        DBGrid1,
    });
    // Several bills can be selected at once, so code acting on the grid must expect a set of rows
    // as well as the current one.
    DBGrid1.SetMultiSelect(true);
    // The first string names a field of the grid's data set, so a field renamed in the query must
    // be renamed here too.
    DBGrid1.SetColumns({
        {"NUMERO_CTRC", "Número"},
        {"DATA_EMISSAO", "Emissão"},
        {"NOME_REMETENTE", "Remetente", Col::Width{30}},
        {"NOME_DESTINATARIO", "Destinatário", Col::Width{30}},
        {"PESO_FRETE", "Peso Frete", ",0.00"},
        {"VALOR_TOTAL", "Valor Total", ",0.00"},
        {"PAGO_PAGAR", "Tipo"},
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
    });
}

void TF_Fretes_CTRC_Titulo::Arrange()
{
    // The payable due date has a panel of its own, so its label and field can be hidden together
    // without touching the rest of the group.
    SetBody(Column{
        Group{Panel1,
              Form{
                  {"Objeto de Custo", Row{Edit1, SpeedButton17, L_ObjetoCustoPagar, Stretch}},
                  {"Observação", Memo1},
              },
              Panel{PanelVencimentoPagar, Form{{"Vencimento", Vencimento_Pagar}}},
              Form{{"Conta Contábil", Row{Edit5, SpeedButton4, L_EmpenhoPagar, Stretch}}}},
        Group{Panel2,
              Form{
                  {"Objeto de Custo", Row{Edit2, SpeedButton1, L_ObjetoCustoReceber, Stretch}},
                  {"Espécie Cobrança", Row{Edit3, SpeedButton2, L_EspecieCobranca, Stretch}},
                  {"Vencimento", Vencimento_Receber},
                  {"Observação", Memo2},
              },
              Row{L_ContaReceber, Edit4, SpeedButton3, L_EmpenhoReceber, Stretch}},
        Row{Stretch, B_OK, B_Cancela},
    });
}
