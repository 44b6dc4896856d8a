// The files attached to an incoming invoice that a payable title pays, with those of the invoice's titles: listed,
// and opened from their name.
#pragma once

#include "frame/Frame.h"
#include "frame/dialogs/U_Anexo.h"

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
public:
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada();

    /// Opened by the caller with the invoice's `SEQUENCIAL_NOTA_ENTRADA`.
    TQuery Q_NotaEntradaAnexos{this, U_Anexo_sql::Q_NotaEntradaAnexos};
    TDBGrid cxGridAnexos{this, Q_NotaEntradaAnexos, {.lines = 8}};

private:
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
