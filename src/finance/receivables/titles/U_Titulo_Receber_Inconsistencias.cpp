/*
 * Lists the messages recorded for one title. The caller sets SequencialTitulo before showing the
 * form, because FormShow runs the query with it at each showing.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"

#include "platform/ui/Layout.h"

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias() : TF_Single_Form("Detalhes Inconsistência")
{
    Arrange();
}

void TF_Titulo_Receber_Inconsistencias::Arrange()
{
    SetSize(90, 20);
    SetBody(Column{grdInconsistencia});
    grdInconsistencia.SetColumns({{"MENSAGEM", "Inconsistência", Col::Width{80}}});
}

void TF_Titulo_Receber_Inconsistencias::FormShow()
{
    TF_Single_Form::FormShow();
    Q_Inconsistencia.Reopen({{"TITULO", SequencialTitulo}});
}
