// The print of the orders chosen in the order list, in one of its layouts.
#pragma once

#include "frame/Frame.h"
#include "platform/print/RDprint.h"

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
public:
    TF_DigitacaoPedidoParametroRelatorio();

    void FormShow() override;
    void B_ImprimeClick() override;
    /// Restricts Q_Pedidos to the orders of key list 2.
    void SelecionaPedidosMarcados();
    /// Prints the current order of Q_Pedidos in the dot-matrix layout, from that line.
    void ImprimePedidoMatricial(qint16 inicio);

    TQuery Q_Pedidos{this};
    TQuery Q_ItemPedido{this};
    TLabel Label2{this, "", {.bold = true, .fontColor = Color::Navy}};
    TRadioGroup RadioGroup1{this, "Layout", {"Venda", "Venda (Matricial)", "Distribuição"}, {.columns = 1}};
    TRadioGroup RadioGroup2{this, "Formato Página", {"Contínuo", "Um por Página", "Dois por Página"}, {.columns = 1}};
    TCheckBox CheckBox2{this, "Somente Pedidos não Impressos", {.enabled = false}};
    TRDprint RDprint1{this, 33, 80};

    int vQtdePedidos = 0;

private:
    bool filtroNaoImpressos = false;

    enum Layout { Venda, Matricial, Distribuicao, ModeloB };

    void ImprimeRelatorio(Layout layout);
    void ImprimeMatricial();
    /// The orders of this print are marked as printed, which "Somente Pedidos não Impressos" reads: only once the
    /// report has left (printed, or saved as PDF), not when it was only looked at.
    void MarcaImpressos();
    QString ModeloImpressao() const;
};

inline FormVar<TF_DigitacaoPedidoParametroRelatorio> F_DigitacaoPedidoParametroRelatorio;
