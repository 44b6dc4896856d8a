// The list of the cheques issued, grouped by supplier, and the payee's receipt of each chosen cheque.
#pragma once

#include "frame/Frame.h"
#include "frame/Relatorios.h"

/// Of the movements in key list 5.
class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
public:
    explicit TF_Rel_Cheque_Emitido(const QString& banco);

    TQuery Q_Relatorio;
};

class TF_Recibo_Cheque : public Report {
public:
    /// Of the movements in key list 5, drawn on that account.
    TF_Recibo_Cheque(const Variant& empresa, const Variant& conta);

    TQuery Q_Recibo;
};

class TF_Relatorio_Recibo : public TF_Print_Form {
public:
    TF_Relatorio_Recibo();

    void B_ImprimeClick() override;
};

inline FormVar<TF_Relatorio_Recibo> F_Relatorio_Recibo;
