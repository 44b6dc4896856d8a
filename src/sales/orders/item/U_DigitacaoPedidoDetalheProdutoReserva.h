// The dialogs of the shipping-criterion page: a criterion of the line, and the choice of pallets or boxes to reserve.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
public:
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao();

    void FormShow() override;
    /// Both ways to save, the button and "Yes" on closing, check the dates or the batch number first.
    void Grava() override;

    TF_DigitacaoPedidoDetalheProduto& Item;
    TPanel pnlData{this};
    TDBDateEdit AdrockDBDateTimeEdit1{this, "DATA_INICIAL"};
    TDBDateEdit AdrockDBDateTimeEdit2{this, "DATA_FINAL"};
    TPanel pnlNumeroLote{this};
    TDBEdit DBEdit1{this, "NUMERO_LOTE", {.chars = 20}};
    TDBEdit DBEdit4{this, "QUANTIDADE", {.chars = 12}};

private:
    void Arrange();
};

/// The choice of stock to reserve for the line. The pallet and the box dialogs differ in what a row is.
class TF_DigitacaoPedidoDetalheReserva : public TF_DetailGrid5 {
public:
    void FormShow() override;
    void B_GravaClick() override;

    TF_DigitacaoPedidoDetalheProduto& Item;
    /// The candidates; what is marked stays in memory.
    TQuery Q_Selecao{this};
    TEdit Word_Search{this, {.chars = 20}};
    TSpeedButton B_Pesquisa;
    TSpeedButton b_SelecionarTodos{this, "Selecionar &Todos", Icon::SelectAll};
    TSpeedButton b_DesmarcarTodos{this, "Des&marcar Todos", Icon::SelectNone};
    TDBGrid Grid{this, Q_Selecao, {.lines = 12}};

protected:
    TF_DigitacaoPedidoDetalheReserva(const QString& caption, const QString& pesquisa, const QString& chave,
                                     const QString& pergunta);

    /// Writes the reservations of the marked rows.
    virtual void Reserva() = 0;
    /// The statement of the candidates, narrowed by the search when it has text.
    virtual QString Selecao(bool pesquisa) const = 0;

private:
    void Pesquisa();
    void MarcaTodos(int valor);

    const QString chave, pergunta;
};

class TF_DigitacaoPedidoDetalheReservaPallet : public TF_DigitacaoPedidoDetalheReserva {
public:
    TF_DigitacaoPedidoDetalheReservaPallet();

protected:
    void Reserva() override;
    QString Selecao(bool pesquisa) const override;
};

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DigitacaoPedidoDetalheReserva {
public:
    TF_DigitacaoPedidoDetalheReservaCaixa();

protected:
    void Reserva() override;
    QString Selecao(bool pesquisa) const override;
};

inline FormVar<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
inline FormVar<TF_DigitacaoPedidoDetalheReservaPallet> F_DigitacaoPedidoDetalheReservaPallet;
inline FormVar<TF_DigitacaoPedidoDetalheReservaCaixa> F_DigitacaoPedidoDetalheReservaCaixa;
