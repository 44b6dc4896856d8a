// The base forms with a tool bar. The two generations of each are the same form.
#pragma once

#include "platform/ui/Controls.h"

class TF_Global_Form : public TForm {
public:
    explicit TF_Global_Form(const QString& caption = {});

    void FormShow() override;

    TToolBar ToolBar{this};
    TPopupMenu PopupMenu1{this};
};

/// Has the exit button, which Esc presses.
class TF_Single_Form : public TF_Global_Form {
public:
    explicit TF_Single_Form(const QString& caption = {});

    virtual void B_SairClick();

    /// These go before "Sair".
    void AddButtons(TToolBar::Items buttons);
    void AddMenuItems(const std::vector<TMenuItem*>& items);

    TSpeedButton B_Sair{this, "&Sair", Icon::Exit, {.hint = "Fechar a tela"}};
    TMenuItem Sair1{this, B_Sair, "Esc"};
};

/// The derived form gives the three buttons their handlers, and hides those that it has no use for.
class TF_Consult_Form : public TF_Single_Form {
public:
    explicit TF_Consult_Form(const QString& caption = {});

    TSpeedButton B_Localiza{this, "&Localiza", Icon::Search};
    TSpeedButton b_detalhe{this, "&Detalhe", Icon::Details};
    TSpeedButton b_imprime{this, "&Imprime", Icon::Print};
};

using TF_Global_Form5 = TF_Global_Form;
using TF_Single_Form5 = TF_Single_Form;
using TF_Consult_Form5 = TF_Consult_Form;
