#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.sql.h"

#include "frame/dialogs/U_Texto.h"

#include "platform/ui/Layout.h"

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo() : TF_Single_Form("Detalhes Divergências")
{
    using sql = U_Consulta_Divergencia_Detalhe_Novo_sql;
    Q_Compra.SetSQL(sql::Q_Compra);
    SetSize(120, 24);
    SetBody(grdDivergencias);
    const Color valor = Rgb(196, 255, 255);
    grdDivergencias.SetColumns({
        {"TIPO", "Tipo", Col::Width{6}, Col::Center},
        {"OCORRENCIA", "Ocorrência", Col::Width{64}, Col::CenteredTitle, Col::Button},
        {"VALOR_A", "Valor A", Col::Width{12}, Col::CenteredTitle, valor},
        {"VALOR_B", "Valor B", Col::Width{12}, Col::CenteredTitle, valor},
    });
    grdDivergencias.SetTitleColor(Rgb(255, 255, 204));
    // The selected row is drawn white on dark blue by the grid itself.
    grdDivergencias.OnDrawCell = [](GridCell& cell) { cell.color = cell["TIPO"] == "O" ? Color::Red : Color::Black; };
    // A text longer than its cell is read in full in the memo that the cell drops.
    grdDivergencias["OCORRENCIA"].OnButtonClick = [this] {
        MostraTexto("Ocorrência", Q_Compra["OCORRENCIA"].AsString());
    };
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    grdDivergencias.SetFocus();
}
