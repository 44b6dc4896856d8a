// The base of the dialogs that ask for a report's parameters.
#pragma once

#include "frame/forms/U_Global_Form.h"
#include "platform/print/Printer.h"

class Report;

class TF_Print_Form : public TF_Single_Form {
public:
    explicit TF_Print_Form(const QString& caption = {});

    /// Override both, or only the second, which the first calls; Visualizando() tells them apart. The pending edit has
    /// ended by then, and a second click is dropped while one runs.
    virtual void B_VisualizaClick() { B_ImprimeClick(); }
    virtual void B_ImprimeClick() = 0;
    void B_ConfiguraClick();

    bool Visualizando() const { return botaoClicado == &B_Visualiza; }
    /// Previews the report, or prints it after the printer dialog, as the clicked button asks. True when the report
    /// left: printed (from the dialog, or from the window that shows it) or saved as PDF; false when it was only shown
    /// or the dialog was cancelled.
    bool Emite(Report& report);

    void FormShow() override;

    TSpeedButton B_Visualiza{this, "&Visualiza", Icon::Preview, {.hint = "Exibir o relatório em vídeo"}};
    TSpeedButton B_Imprime{this, "&Imprime", Icon::Print, {.hint = "Imprimir o relatório"}};
    TSpeedButton B_Exporta{this, "&Exporta", Icon::Export, {.visible = false}};
    TSpeedButton B_Email{this, "E-&mail", Icon::Mail, {.visible = false}};
    TMenuItem Visualiza1{this, B_Visualiza};
    TMenuItem Imprime1{this, B_Imprime};
    TMenuItem Configura1{this, "&Configura impressora", {}, Icon::Settings};
    TPrintDialog PrintDialog1;

private:
    void BotaoClicado(const TControl& button, void (TF_Print_Form::*handler)());

    const TControl* botaoClicado = nullptr;
};

using TF_Print_Form5 = TF_Print_Form;
