#include "frame/dialogs/U_Erro.h"

#include "frame/U_TALVO.h"
#include "frame/dialogs/U_Erro.sql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_Erro_sql;

namespace {

/// False when there is nothing to list, and the error itself has to be shown.
bool MostraInconsistenciasContabeis()
{
    try {
        ExecSQL(sql::GravaInconsistencias);
        TF_InconsistenciaContabil lista;
        if (lista.Q_Inconsistencias.Reopen().IsEmpty())
            return false;
        lista.ShowModal();
        ExecSQL(sql::LimpaInconsistencias);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

} // namespace

TF_Erro::TF_Erro() : TForm("Erro")
{
    SetSize(80, 8);
    SetBody(Row{Column{Imagem, Stretch}, Mensagem});
    SetFooter(Row{B_Copiar, Stretch, B_OK});
    SetPopupMenu(&PopupMenu1);
    Mensagem.SetPopupMenu(&PopupMenu1);

    B_OK.Result = ModalResult::Ok;
    B_OK.IsDefault = B_OK.IsCancel = true;
    B_Copiar.OnClick = [this] { Application::SetClipboardText(Mensagem.Text() + "\r\n\r\n" + tecnica); };
}

void TF_Erro::Translate(const std::exception& error)
{
    // The database's own text, which the technical copy keeps, also names the column that the screen may show.
    const auto* database = dynamic_cast<const EDatabaseError*>(&error);
    const QString text = database ? database->DatabaseText() : QString::fromUtf8(error.what());
    if (text.contains("CTB_ONLINE") && MostraInconsistenciasContabeis())
        return;
    // A timer can fail while an earlier error is still on screen.
    if (Visible())
        return ShowError(TraduzMensagemErro(text));

    tecnica = text;
    Mensagem.SetText(TraduzMensagemErro(text));
    B_OK.SetFocus();
    ShowModal();
}

TF_InconsistenciaContabil::TF_InconsistenciaContabil()
    : TF_Single_Form("Inconsistências Contábeis"), Q_Inconsistencias(this, sql::Q_Inconsistencias)
{
    SetSize(110, 14);
    DBGrid1.SetColumns({{"MENSAGEM", "Inconsistência", Col::Width{100}}});
    SetBody(DBGrid1);
}
