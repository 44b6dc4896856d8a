/*
 * Lists three tax rules side by side, each one turned into rows of field and value. ChamaTela
 * stores the three keys and shows the form modally; FormShow then opens one query per key, so the
 * queries are not run before the form is shown.
 */
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_RegrasImposto_sql;

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto()
    : TF_Single_Form5("Regras de Impostos de Entrada")
{
    B_Sair.SetHint("Fechar a janela");
    Q_ICMS.SetSQL(sql::Q_ICMS);
    Q_IPI.SetSQL(sql::Q_IPI);
    Q_PISCOFINS.SetSQL(sql::Q_PISCOFINS);
    // One column layout serves the three grids, so each statement has to return ORDEM, CAMPO and
    // VALOR under these names.
    for (TDBGrid* grid : {&grdICMS, &grdIPI, &grdPISCOFINS})
        grid->SetColumns({
            {"ORDEM", "", Col::Hidden},
            {"CAMPO", "Campo"},
            {"VALOR", "Valor", Col::Width{24}},
        });
    // The shortened caption of the retained ad rem rate says itself in full when pointed at.
    grdICMS.OnDrawCell = [](GridCell& cell) {
        // The match is on the exact caption that the ICMS statement returns; rewording it there
        // without changing it here loses the hint.
        if (cell["CAMPO"] == "Alíq.ad rem ICMS Retido Ant.")
            cell.hint = "Alíquota ad rem ICMS Retido Anteriormente";
    };
    SetSize(150, 36);
    // The ICMS rule has the longest captions: its box is a little wider than the other two.
    SetBody(Row{Grow{Group{GroupBox3, grdICMS}, 7}, Grow{Group{GroupBox2, grdIPI}, 6},
                Grow{Group{GroupBox1, grdPISCOFINS}, 6}});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                           double ID_ParametroPISCOFINS)
{
    // The keys are stored before ShowModal, because FormShow reads them while the form is opening.
    vID_ParametroICMS = ID_ParametroICMS;
    vID_ParametroIPI = ID_ParametroIPI;
    vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
    ShowModal();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow()
{
    TF_Single_Form5::FormShow();
    // Reopened at each showing, so a form used again lists the rules of its latest keys.
    Q_ICMS.Reopen({{"id_parametro_imp_ent_icms", vID_ParametroICMS}});
    Q_IPI.Reopen({{"id_parametro_imp_ent_ipi", vID_ParametroIPI}});
    Q_PISCOFINS.Reopen({{"id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS}});
}
