/*
 * Prepares the sector lookup and the weight-break lock when the editor is shown, and refreshes the
 * reason list once it has closed.
 */
#include "sales/returns/reasons/U_MotivoDevolucaoDetalhe.h"

#include "sales/returns/reasons/U_MotivoDevolucao.h"

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe() : TF_DetailGrid2("Motivo Devolução Detalhe")
{
    Arrange();
    FirstTabField = &E_Descricao;
    CB_Setor.AllowsEmpty = true;
}

void TF_MotivoDevolucaoDetalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    // A weight-break reason stays one.
    CK_QuebraPeso.SetReadOnly(!MainTable->Inserting() && MainTable["QUEBRA_PESO"].AsInteger() == 1);
    Q_Setor.Reopen();
}

void TF_MotivoDevolucaoDetalhe::FormClose(CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    // A refused close leaves the editor on screen, so its lookup must stay open.
    if (action == CloseAction::None)
        return;
    Q_Setor.Close();
    F_MotivoDevolucao->Atualiza();
}
