// The payment-date prompt of the payable title list, and the payment receipts that it holds: one receipt for each
// payee of the titles chosen in the list (key 0 of CLAUSULA_IN), or one for each title in the plainest layout.
#pragma once

#include "finance/payables/U_Titulo_Pagar_DataPagamento.sql.h"
#include "frame/Frame.h"

class TF_Titulo_Pagar_DataPagamento : public TFilter {
    using sql = U_Titulo_Pagar_DataPagamento_sql;

public:
    TF_Titulo_Pagar_DataPagamento();

    void B_OKClick() override;

    /// Opens the receipt queries for the company of the list's current title.
    void AbreEmpresa(const Variant& empresa);
    void AbreRecibo();
    /// What was paid to this payee for the chosen titles.
    double ValorPago(const Variant& fornecedor);
    /// The latest paying settlement of a title; Null when it has none.
    Variant UltimoPagamento(const Variant& titulo);
    /// Previews the receipts of the layout that "IMPRIME_RECIBO_PAGAR" names.
    void ImprimeRecibo(const QString& layout);

    TDateEdit data_pagamento{this};
    QString v_lista_valor_liquidado = "N";
    double v_valor_titulo = 0;

    TQuery Q_Empresa_Report{this, sql::Q_Empresa_Report};
    TQuery Q_Firma{this, sql::Q_Firma};
    TQuery Q_Recibo{this, sql::Q_Recibo};
    TQuery Q_Pagamento{this, sql::Q_Pagamento};
    TQuery Q_Recibo_layoutA{this, sql::Q_Recibo_layoutA};
    TQuery Q_HistoricoPagamento{this, sql::Q_HistoricoPagamento};
    TQuery Q_FormaPagamento{this, sql::Q_FormaPagamento};
};

inline FormVar<TF_Titulo_Pagar_DataPagamento> F_Titulo_Pagar_DataPagamento;
