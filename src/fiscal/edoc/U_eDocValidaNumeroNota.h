// Before invoices are printed on paper, the user confirms that the form in the printer carries the first one's number.
#pragma once

#include "frame/Frame.h"

class TF_eDocValidaNumeroNota : public TFilter {
public:
    TF_eDocValidaNumeroNota();

    void FormShow() override;

    /// The number of the first invoice to print, which the caller gives.
    double v_numero_nota = 0;

    TLabel lblNumeroNota{this, "", {.align = Align::Center, .bold = true, .fontSize = 14}};
};

inline FormVar<TF_eDocValidaNumeroNota> F_eDocValidaNumeroNota;
