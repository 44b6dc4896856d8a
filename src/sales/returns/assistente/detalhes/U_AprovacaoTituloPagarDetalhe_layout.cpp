/*
 * Places the title's data above three tabs of grids and the commission totals below them, and
 * names the columns of each grid. The column names have to match the fields of the queries in the
 * form's class.
 */
#include "sales/returns/assistente/detalhes/U_AprovacaoTituloPagarDetalhe.h"

#include "platform/ui/Layout.h"

void TF_AprovacaoTituloPagarDetalhe::Arrange()
{
    SetSize(110, 26);
    // The first page uses the TabInstrucoes member because FormShow activates it by that name; the
    // other two need no name. The totals below the tabs belong to the current account and stay in
    // view on every tab.
    SetBody(Column{
        Form{{"Pedido", T_Pedido, "Nota Fiscal", T_Nota}, {"Título", T_Titulo, "Agente", T_Agente}},
        Tabs{PageControl1, Page{TabInstrucoes, GridInstrucao}, Page{"Itens Devolvidos", GridComissao},
             Page{"Conta Corrente", GridContaCorrente}},
        Row{Stretch, "Total Valor Base", T_ValorPedido, "Comissão", T_Comissao, "Extorno Comissão", T_Extorno},
    });
    GridInstrucao.SetColumns({
        {"DATA", "Data"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"},
        {"DESCRICAO", "Descrição", Col::Width{30}},
        {"COMPLEMENTO", "Complemento"},
        {"USUARIO", "Usuário"},
        {"USERNAME", "Criação"},
        {"NUMERO_REMESSA", "Remessa"},
        {"DATA_REMESSA", "Data Remessa"},
        {"DATA_RETORNO", "Data Retorno"},
        {"SEQUENCIAL_RETORNO", "Retorno"},
        {"OBSERVACAO_mostrar", "Observação", Col::Width{30}},
    });
    // FormShow sets number formats on three of these fields by the same spelling, spaces and
    // accents included, so a renamed field has to be changed in both places.
    GridComissao.SetColumns({
        {"Produto", "Produto", Col::Width{30}},
        {"Qtd Devolvida", "Qtd Devolvida"},
        {"Desconto", "Desconto", Col::Sum},
        {"Motivo", "Motivo", Col::Width{25}},
        {"Desc. Comissão", "Desc. Comissão"},
        {"Tipo", "Tipo"},
    });
    GridContaCorrente.SetColumns({
        {"DATA", "Data"},
        {"DOCUMENTO", "Documento"},
        {"TIPO", "Tipo", Col::Center},
        {"VALOR_BASE", "Valor Base"},
        {"ALIQUOTA_COMISSAO", "Alíquota"},
        {"VALOR", "Valor"},
    });
    for (TDBGrid* grid : {&GridInstrucao, &GridComissao, &GridContaCorrente})
        grid->SetPopupMenu(&PopupGrids);
}
