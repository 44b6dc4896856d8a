// Asks why an order whose customer could not be consulted at the tax authority is enabled all the same.
#pragma once

#include "frame/Frame.h"

class TF_MotivoSintegra : public TF_Single_Form5 {
public:
    TF_MotivoSintegra();

    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

    /// The reason was confirmed.
    bool ok = false;

    TMemo Memo1{this, {.chars = 60, .column = "TALVO_FIN.OCORRENCIA_CLIENTE.HISTORICO", .lines = 6}};
    TSpeedButton SpeedButton1{this, "&Cancelar", Icon::Cancel, {.hint = "Cancelar"}};
};

inline FormVar<TF_MotivoSintegra> F_MotivoSintegra;
