/*
 * Places the controls of the list and of its editor. Both constructors call their Arrange first,
 * before any further set-up of the controls.
 */
#include "sales/returns/reasons/U_MotivoDevolucao.h"
#include "sales/returns/reasons/U_MotivoDevolucaoDetalhe.h"

#include "platform/ui/Layout.h"

void TF_MotivoDevolucao::Arrange()
{
    SetSize(110, 18);
    SetBody(Column{Row{rdgAtivos, Stretch}, DBGrid1});
    // The flag columns show the "Sim" and "Não" texts of DescreveMarcas, not the stored 1 and 0.
    DBGrid1.SetColumns({
        {"CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código"},
        {"DESCRICAO", "Descrição", Col::Width{55}},
        {"DESCRICAO_QUEBRA_PESO", "Quebra de Peso", Col::Center},
        {"DESCRICAO_CONFIRMAR", "Confirmar Motivo", Col::Center},
    });
}

void TF_MotivoDevolucaoDetalhe::Arrange()
{
    SetBody(Form{
        {"Código", E_Codigo},
        {"Descrição", E_Descricao},
        {"Setor Ocorrência", CB_Setor},
        {"", CK_QuebraPeso},
        {"", CK_Confirmar},
        {"", CK_Ativo},
    });
}
