/*
 * Lists the return reasons of one state and sends their editing to F_MotivoDevolucaoDetalhe.
 * Atualiza reads the list again when the form is shown, when the radio group is clicked and when
 * the editor closes.
 */
#include "sales/returns/reasons/U_MotivoDevolucao.h"

#include "sales/returns/reasons/U_MotivoDevolucao.sql.h"
#include "sales/returns/reasons/U_MotivoDevolucaoDetalhe.h"

using sql = U_MotivoDevolucao_sql;

TF_MotivoDevolucao::TF_MotivoDevolucao() : TF_EntryGrid2("Motivo Devolução", sql::Q_MotivoDevolucao)
{
    Arrange();
    SetGrid(DBGrid1);
    SetEditor(F_MotivoDevolucaoDetalhe.Create(*this));

    // The two DESCRICAO_ display texts filled by DescreveMarcas are left out of this list, so they
    // are not written to the table.
    Q_MotivoDevolucao.UpdateObject =
        UpdateTable("TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA", {"CODIGO_MOTIVO_DEVOLUCAO_VENDA"},
                    {"DESCRICAO", "QUEBRA_PESO", "CONFIRMAR_MOTIVO", "ID_SETOR_OCORRENCIA_DEVOLUCAO", "ATIVO"});
    Q_MotivoDevolucao.AfterInsert = {this, &TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert};
    Q_MotivoDevolucao.BeforePost = {this, &TF_MotivoDevolucao::DescreveMarcas};
    rdgAtivos.SetItemIndex(0);
    rdgAtivos.OnClick = {this, &TF_MotivoDevolucao::Atualiza};
}

void TF_MotivoDevolucao::FormShow()
{
    Atualiza();
    TF_EntryGrid2::FormShow();
}

void TF_MotivoDevolucao::Atualiza()
{
    Q_MotivoDevolucao.Reopen({{"ATIVO", rdgAtivos.Value()}});
    DBGrid1.SetFocus();
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert()
{
    MainTable["CODIGO_MOTIVO_DEVOLUCAO_VENDA"] = ProximoSequencial("Talvo_Ven.Sq_Motivo_Devolucao_Venda");
    MainTable["QUEBRA_PESO"] = 0;
    MainTable["CONFIRMAR_MOTIVO"] = 1;
    MainTable["ATIVO"] = 1;
    // BeforePost comes too late for a record still being typed, so the texts are set here too: 0
    // gives "Não" for the weight break, 1 gives "Sim" for the confirmation.
    DescreveMarcas();
}

void TF_MotivoDevolucao::DescreveMarcas()
{
    MainTable["DESCRICAO_QUEBRA_PESO"] = MainTable["QUEBRA_PESO"].AsBoolean() ? "Sim" : "Não";
    MainTable["DESCRICAO_CONFIRMAR"] = MainTable["CONFIRMAR_MOTIVO"].AsBoolean() ? "Sim" : "Não";
}
