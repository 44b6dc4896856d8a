/*
 * Arranges the controls of the load screen in one pass: window size, search button, grid columns,
 * then a body that stacks the load data, its MDF-e, the invoice grid, the selection buttons and
 * the operations beside the progress text. It reads no data; the grid columns name fields such as
 * CTE_NUMERO, so a field renamed in the rows has to be renamed here too.
 */
#include "logistics/fretes/U_MultiCTe.h"

#include "platform/ui/Layout.h"

void TF_MultiCTe::Arrange()
{
    SetSize(140, 40);
    AddButtons({B_Localiza});
    // A Band has a title but no field and heads the columns listed after it, so the order of this
    // list also decides the group a column falls in.
    GridNotas.SetColumns({
        Col::Band{"Notas Fiscais Emitidas"},
        {"MODELO", "Mod.", Col::NoSort},
        {"ESPECIE", "Esp", Col::NoSort},
        {"SERIE", "Série", Col::NoSort},
        {"NUMERO_DOCUMENTO", "Documento", Col::NoSort},
        {"SITUACAO_NOTA", "Situação", Col::NoSort},
        {"DESTINATARIO", "Destinatário", Col::NoSort},
        {"RAZAO_SOCIAL", "Razão Social", Col::NoSort, Col::Width{30}},
        {"SEQUENCIAL_PEDIDO", "Pedido", Col::NoSort},
        Col::Band{"MultiCTe"},
        {"INTEGRADO", "Integrado", Col::Check, Col::NoSort},
        {"SEL", "", Col::Mark, Col::NoSort},
        {"CTE_NUMERO", "CTe", Col::NoSort},
        {"DESCRICAO_SITUACAO_CTE", "Situação CTe", Col::NoSort},
    });
    SetBody(Column{
        Form{
            {"Romaneio", T_Romaneio, "Transportador", T_Transportador},
            {"Placa", T_Placa, "Sitação Carga", T_SituacaoCarga},
        },
        Group{"MDFe", Form{{"Número", T_NumeroMDFe, "Situação", T_SituacaoMDFe}}},
        GridNotas,
        Row{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao, Stretch},
        Row{
            Column{
                Group{"Operações", Row{btnEnviarNFe, btnResolveNFe, btnCancelaNFe}},
                Group{"CTe", Row{btnVisualizaCTe, btnImprimeCTe}},
                Group{"MDFe", Row{btnVisualizaMDFe, btnImprimeMDFe}},
            },
            Group{"Progresso", RichProgresso},
        },
    });
}
