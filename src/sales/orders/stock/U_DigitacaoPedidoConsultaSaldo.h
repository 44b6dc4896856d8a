// What is allocated, sold and left to sell of each product for the sales region or team searched in the order list.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoConsultaSaldo();

    void FormShow() override;

    QString vFiltro_digitacao_pedido;
    TQuery Q_ConsultaEstoqueR{this};
    TQuery Q_ConsultaEstoqueE{this};
    TDBGrid DBGrid1{this, {.lines = 16}};
    TSpeedButton SpeedButton1{this, "&Imprime", Icon::Print, {.hint = "Imprimir"}};

private:
    void SpeedButton1Click();
};

inline FormVar<TF_DigitacaoPedidoConsultaSaldo> F_DigitacaoPedidoConsultaSaldo;
