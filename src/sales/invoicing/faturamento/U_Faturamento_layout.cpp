/*
 * Places the controls of the invoicing form, with company and date on top, the load lists in the
 * middle and their orders below. The constructor calls it once, before it attaches the events.
 */
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "platform/ui/Layout.h"

void TF_Faturamento::Arrange()
{
    SetSize(130, 30);
    AddButtons({b_faturar, b_notas, b_edoc, b_mdfe, b_MultiCTe, b_Monitoramento, b_editar_pedido});
    // The menu entry is tied to b_mdfe in its declaration, so it needs no click handler of its
    // own.
    AddMenuItems({&MDFe1});
    SetBody(Column{
        Form{{"Empresa", Row{ComboEmpresa, Stretch}}, {"Data Faturamento", Row{E_DataFaturamento, Stretch}}},
        Group{"Romaneios", GridRomaneio},
        Group{"Pedidos do romaneio", GridPedidos},
    });
    // The first name of each column must match a field of Q_Romaneio.
    GridRomaneio.SetColumns({
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
        {"DATA", "Data"},
        {"PLACA_VEICULO", "Placa"},
        {"NUMERO_LACRE", "Lacre"},
        {"QUANTIDADE_PEDIDOS", "Pedidos"},
        {"QUANTIDADE_VINCULADOS", "Vinculados"},
        {"DESCRICAO_FATURADO", "Faturado", Col::Center},
        {"DESCRICAO_MDFE", "MDF-e"},
        {"USUARIO_VISTO", "Usuário"},
    });
    GridPedidos.SetColumns({
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
        {"ORDEM_CARREGAMENTO", "Ordem"},
        {"NUMERO_PEDIDO", "Pedido"},
        {"DATA_EMISSAO", "Emissão"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"NOME_CLIENTE", "Nome", Col::Width{40}},
        {"DESCRICAO_SITUACAO", "Situação"},
    });
}
