// The entry of one file attached to a payable title, over the title editor's attachment query.
#pragma once

#include "frame/Frame.h"
#include "frame/dialogs/U_Anexo.h"

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_Anexo {
public:
    TF_Titulo_Pagar_Detalhe_Anexos() : TF_Anexo("Título Pagar Detalhe Anexos") {}
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;
