#include "logistics/fretes/U_MultiCTeMotivoCancelamento.h"

#include "platform/ui/Layout.h"

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento() : TF_Single_Form5("Motivo Cancelamento Carga MultiCTe")
{
    AddButtons({B_Confirmar});
    SetBody(Titled{"Motivo Cancelamento", edtMotivo});
    B_Confirmar.OnClick = {this, &TF_MultiCTeMotivoCancelamento::B_ConfirmarClick};
}

void TF_MultiCTeMotivoCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    edtMotivo.Clear();
}

QString TF_MultiCTeMotivoCancelamento::Motivo() const
{
    QString motivo;
    for (const QString& linha : edtMotivo.Lines())
        motivo += linha + "\r\n";
    return motivo;
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick()
{
    // The line breaks count, as the platform counts them.
    if (Motivo().size() < 20)
        Refuse("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.", edtMotivo, Msg::Error);
    SetModalResult(ModalResult::Ok);
}

void TF_MultiCTeMotivoCancelamento::B_SairClick()
{
    SetModalResult(ModalResult::Close);
}
