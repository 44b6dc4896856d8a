// Asks why a load sent to the freight platform is withdrawn; the platform takes a reason of some length.
#pragma once

#include "frame/Frame.h"

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
public:
    TF_MultiCTeMotivoCancelamento();

    void FormShow() override;
    void B_SairClick() override;
    void B_ConfirmarClick();

    /// The memo's lines, each ended by a line break, as the platform receives them.
    QString Motivo() const;

    TMemo edtMotivo{this, {.chars = 60, .column = "TALVO_VEN.ROMANEIO_MULTICTE.MOTIVO_CANCELAMENTO", .lines = 6}};
    TSpeedButton B_Confirmar{this, "&Confirmar", Icon::Approve, {.hint = "Fechar a tela"}};
};

inline FormVar<TF_MultiCTeMotivoCancelamento> F_MultiCTeMotivoCancelamento;
