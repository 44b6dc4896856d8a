#include "frame/forms/U_Print_Form.h"

#include "frame/U_TALVO.h"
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

void TF_Print_Form::BotaoClicado(const TControl& button, void (TF_Print_Form::*handler)())
{
    SetActiveControl(nullptr);
    if (botaoClicado)
        Abort();
    Temporarily running{botaoClicado, &button};
    (this->*handler)();
}

void TF_Print_Form::B_ConfiguraClick()
{
    PrintDialog1.Execute();
}

void TF_Print_Form::Emite(Report& report)
{
    if (Visualizando())
        report.Preview();
    else if (PrintDialog1.Execute())
        report.Print(PrintDialog1);
}
