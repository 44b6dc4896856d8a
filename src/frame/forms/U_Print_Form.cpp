#include "frame/forms/U_Print_Form.h"

#include "frame/U_TALVO.h"
#include "platform/core/Event.h"
#include "platform/print/Report.h"

TF_Print_Form::TF_Print_Form(const QString& caption) : TF_Single_Form(caption)
{
    AddButtons({B_Visualiza, B_Imprime, B_Exporta, B_Email});
    AddMenuItems({&Visualiza1, &Imprime1, &Configura1});
    PrintDialog1.PageNumbers = true;

    B_Visualiza.OnClick = [this] { BotaoClicado(B_Visualiza, &TF_Print_Form::B_VisualizaClick); };
    B_Imprime.OnClick = [this] { BotaoClicado(B_Imprime, &TF_Print_Form::B_ImprimeClick); };
    Configura1.OnClick = {this, &TF_Print_Form::B_ConfiguraClick};
}

void TF_Print_Form::FormShow()
{
    TF_Single_Form::FormShow();
    const bool permitido = VerificaPermissao("print", FormName());
    B_Visualiza.SetEnabled(permitido);
    B_Imprime.SetEnabled(permitido);
}

// The field being typed in is left, so that its rules run before the print, and has the focus again after it: a
// warning, a preview or a failure must not leave the form with no control that keys reach.
void TF_Print_Form::BotaoClicado(const TControl& button, void (TF_Print_Form::*handler)())
{
    const Watched atual = ActiveControl();
    SetActiveControl(nullptr);
    if (botaoClicado)
        Abort();
    const Finally volta{[&] {
        if (atual && !ActiveControl() && atual->CanFocus())
            atual->SetFocus();
    }};
    Temporarily running{botaoClicado, &button};
    (this->*handler)();
}

void TF_Print_Form::B_ConfiguraClick()
{
    PrintDialog1.Execute();
}

bool TF_Print_Form::Emite(Report& report)
{
    if (Visualizando())
        return report.Preview();
    return PrintDialog1.Execute() && report.Print(PrintDialog1);
}
