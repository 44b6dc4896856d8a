// The incoming invoices that received one item of a purchase order, under the order item's quantities and totals.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_Single_Form {
public:
    /// `itens`: the caller's purchase-order items of one material, shown as they stand.
    explicit TF_Nota_Entrada_Detalhe_OC_Novo(TQuery& itens);

    /// The amount columns of a purchase-order item, from "Vl. Unitário" to "Total", as every list of them shows them.
    static std::vector<ColumnDef> ColunasDeValores();

    /// Parameters ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA and CODIGO_MATERIAL: the order item's.
    TQuery Q_Notas{this};
    TDBText DBText3;
    TDBGrid DBGrid1;
    TDBGrid DBGrid2{this, Q_Notas, {.lines = 8}};

private:
    void Arrange();
};

inline FormVar<TF_Nota_Entrada_Detalhe_OC_Novo> F_Nota_Entrada_Detalhe_OC_Novo;
