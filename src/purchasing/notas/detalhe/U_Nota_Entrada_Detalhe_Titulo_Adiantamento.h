// The open advance and contract titles of an incoming invoice's supplier family and company group: the settled ones
// that the user selects are attached to the note, and count among its due dates.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
public:
    TF_Nota_Entrada_Detalhe_Titulo_Adiantamento();

    void FormShow() override;
    /// "Adiciona no Vencimento": attaches the selected titles, up to the first that is not settled.
    void SpeedButton1Click();

    /// Parameters CGC_FORNECEDOR and CODIGO_EMPRESA: the header's.
    TQuery Q_Titulo_Adiantamento{this};
    TDBGrid DBGrid1{this, Q_Titulo_Adiantamento, {.lines = 10}};
    TSpeedButton SpeedButton1{this, "Adiciona no Vencimento", Icon::Add, {.shortcut = "Ins"}};

private:
    void Arrange();
    void Q_Titulo_AdiantamentoAfterOpen();
};

inline FormVar<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

/// The columns of a list of open advance titles, and the order column only where some title was paid on an order.
void ColunasTitulosAdiantamento(TDBGrid& grid);
void MostraOrdemCompraAdiantamento(TDBGrid& grid);
