// The receipt of the materials of an incoming invoice, with the purchase orders it delivers, the users who authorised
// and executed the purchase and the user who receives the goods.
#pragma once

#include "frame/Frame.h"
#include "frame/Relatorios.h"

class TF_Relatorio_Recibo_Nota : public TF_Relatorio_Default {
public:
    TF_Relatorio_Recibo_Nota();

    /// Opens the four statements for the invoice.
    void Abre(qint64 sequencial_nota);

    TQuery Q_Recibo;
    TQuery Q_Ordem_Compra;
    TQuery Q_Autorizante;
    TQuery Q_Executor;
    ReportBand& QRBand1;
    ReportItem& QRLabel9;
    ReportItem& QRLabel20;
    ReportItem& QRLabel21;
    ReportItem& QRLabel22;

private:
    void QRBand1BeforePrint();
};
