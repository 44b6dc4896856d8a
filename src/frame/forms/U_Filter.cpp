#include "frame/forms/U_Filter.h"

#include "platform/ui/Layout.h"

TFilter::TFilter(const QString& caption) : TForm(caption)
{
    SetFooter(Row{Stretch, B_OK, B_Cancela});
    B_OK.OnClick = {this, &TFilter::B_OKClick};
    B_Cancela.OnClick = {this, &TFilter::B_CancelaClick};
    B_Cancela.IsCancel = true;
}

void TFilter::B_OKClick()
{
    SetActiveControl(nullptr);
    SetModalResult(ModalResult::Ok);
    Close();
}

void TFilter::B_CancelaClick()
{
    SetModalResult(ModalResult::Cancel);
    Close();
}

bool TFilter::Execute()
{
    return ShowModal() == ModalResult::Ok;
}
