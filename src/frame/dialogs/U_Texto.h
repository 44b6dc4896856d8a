// Shows the whole of a long text that a grid's cell holds, read-only: the cell shows only its start.
#pragma once

#include "frame/forms/U_Filter.h"

class TF_Texto : public TFilter {
public:
    TF_Texto();

    TMemo Memo1{this, {.chars = 60, .lines = 10, .readOnly = true}};
};

inline FormVar<TF_Texto> F_Texto;

/// Shows `texto` under the caption `titulo` until the user closes the dialog.
void MostraTexto(const QString& titulo, const QString& texto);
