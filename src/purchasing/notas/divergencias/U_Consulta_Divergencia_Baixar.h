// Asks for the justification with which the divergences of an incoming invoice are written off or sent for approval.
#pragma once

#include "frame/forms/U_Filter.h"

class TF_Consulta_Divergencia_Baixar : public TFilter {
public:
    TF_Consulta_Divergencia_Baixar();

    void B_OKClick() override;

    /// Read by the caller after OK.
    TMemo Memo1{this, {.chars = 60, .lines = 5, .maxLength = 250}};
};

inline FormVar<TF_Consulta_Divergencia_Baixar> F_Consulta_Divergencia_Baixar;
