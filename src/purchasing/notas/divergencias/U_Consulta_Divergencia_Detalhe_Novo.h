// The open divergences of an incoming invoice, which closing it found: the blocking ones in red. The editor keeps one
// for its lifetime and reopens its list for the note before each showing.
#pragma once

#include "frame/Frame.h"

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
public:
    TF_Consulta_Divergencia_Detalhe_Novo();

    void FormShow() override;

    /// Parameter SEQUENCIAL_NOTA_ENTRADA: the note. Resolved divergences and those that an occurrence took up are
    /// left out.
    TQuery Q_Compra{this};
    TDBGrid grdDivergencias{this, Q_Compra, {.lines = 12}};
};

inline FormVar<TF_Consulta_Divergencia_Detalhe_Novo> F_Consulta_Divergencia_Detalhe_Novo;
