#include "frame/forms/U_Global_Form.h"

#include "frame/U_TALVO.h"
#include "platform/ui/Layout.h"

TF_Global_Form::TF_Global_Form(const QString& caption) : TForm(caption)
{
    SetHeader(ToolBar);
    SetPopupMenu(&PopupMenu1);
}

void TF_Global_Form::FormShow()
{
    FormAtual = FormName();
}

TF_Single_Form::TF_Single_Form(const QString& caption) : TF_Global_Form(caption)
{
    ToolBar.Add({B_Sair});
    PopupMenu1.Add({&Sair1});
    B_Sair.OnClick = {this, &TF_Single_Form::B_SairClick};
}

void TF_Single_Form::B_SairClick()
{
    Close();
}

void TF_Single_Form::AddButtons(TToolBar::Items buttons)
{
    ToolBar.InsertBefore(B_Sair, buttons);
}

void TF_Single_Form::AddMenuItems(const std::vector<TMenuItem*>& items)
{
    for (TMenuItem* item : items)
        PopupMenu1.Insert(static_cast<int>(PopupMenu1.Items().size()) - 1, item);
}

TF_Consult_Form::TF_Consult_Form(const QString& caption) : TF_Single_Form(caption)
{
    AddButtons({B_Localiza, b_detalhe, b_imprime});
}
