/*
 * Runs a modal dialog over one row of a data set that the caller lends. Abre stores the data set
 * and the mode, and ShowModal leads to FormShow, which puts the row into edit or insert or locks
 * the controls. The buttons post or cancel the row, and press_ok tells FormClose whether one of
 * them was used.
 */
#include "finance/collection/cheques/C_Detail_Grid.h"

#include "platform/core/Errors.h"
#include "platform/ui/ClassName.h"
#include "platform/ui/Layout.h"

TF_Detail_Grid::TF_Detail_Grid(const QString& caption) : TForm(caption)
{
    SetHeader(ToolBar1);
    ToolBar1.Add({B_OK, B_Cancela});
    B_OK.OnClick = {this, &TF_Detail_Grid::B_OKClick};
    B_Cancela.OnClick = {this, &TF_Detail_Grid::B_CancelaClick};
}

void TF_Detail_Grid::Abre(TDataSet& dataSet, char modo)
{
    MainTable = &dataSet;
    operation = modo;
    ShowModal();
}

void TF_Detail_Grid::FormShow()
{
    // Reset at each showing, since the same dialog object may be opened many times.
    press_ok = false;
    // A dialog opened without its rows is the caller's fault: it is refused, and the host application goes on.
    if (!MainTable)
        Raise("Procedimento inválido de ativação do formulário.");
    if (operation == 'A') {
        MainTable->Edit();
        if (FirstTabField)
            FirstTabField->SetFocus();
    } else if (operation == 'N') {
        MainTable->Insert();
        if (FirstTabField)
            FirstTabField->SetFocus();
    } else {
        // Only to be seen: every control that could take the focus is locked, but OK.
        for (TControl* control : AllControls())
            if (control->CanFocus() && control != &B_OK) {
                ObjectField = control;
                ObjectFieldClass = ClassNameOf(typeid(*control));
                control->SetEnabled(false);
            }
        B_OK.SetEnabled(true);
    }
}

void TF_Detail_Grid::B_OKClick()
{
    press_ok = true;
    // In 'C' nothing was put into edit, so there is nothing to post.
    if (operation == 'C') {
        Close();
        return;
    }
    MainTable->Post();
    if (operation == 'A') {
        Close();
        return;
    }
    // After an insertion the dialog stays open on a fresh row, so records can be entered one after
    // another until Cancel.
    MainTable->Insert();
    if (FirstTabField)
        FirstTabField->SetFocus();
}

void TF_Detail_Grid::B_CancelaClick()
{
    if (MainTable)
        MainTable->Cancel();
    press_ok = true;
    Close();
}

void TF_Detail_Grid::FormClose(CloseAction& action)
{
    // Closed by neither button, the row is still in edit or insert and is given up here.
    if (!press_ok && MainTable)
        MainTable->Cancel();
    TForm::FormClose(action);
}
