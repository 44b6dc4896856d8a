/*
 * The body holds a fixed question above one label, which FormShow fills from v_numero_nota, so the
 * caller sets the number before showing the dialog.
 */
#include "fiscal/edoc/U_eDocValidaNumeroNota.h"

#include "platform/ui/Layout.h"

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota() : TFilter("Confirmação do Formulário")
{
    SetBody(Column{
        "Confirme se o formulário posicionado na impressora é o da nota:",
        lblNumeroNota,
    });
}

void TF_eDocValidaNumeroNota::FormShow()
{
    TFilter::FormShow();
    // Without the integer cast, QString::number would turn 1234567 into 1.23457e+06.
    lblNumeroNota.SetCaption(QString::number(static_cast<qint64>(v_numero_nota)));
}
