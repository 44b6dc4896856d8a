// The entry of one cost line of a payable title, over the title editor's cost query: the amount, the budget item or
// ledger account it is charged to, the cost object and the accounting history.
#pragma once

#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.sql.h"
#include "frame/Frame.h"

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    using sql = U_Titulo_Pagar_Detalhe_Custo_sql;

public:
    TF_Titulo_Pagar_Detalhe_Custo();

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_GravaClick() override;
    /// Every way to save, the button and "Yes" on closing, refuses a line without its commitment first.
    void Grava() override;

    /// Opens the account of the budget item for the title's company and fixes, opens or clears the cost object by it.
    void verifica_conta_contabil(const Variant& codigo_empenho);

    int plano_contas_unificado = 0;
    TQuery Q_ContaContabil{this, sql::Q_ContaContabil};

    TLabel T_Distribuido{this, "", {.align = Align::Right, .chars = 14}};
    TLabel DBText12{this, "", {.align = Align::Right, .chars = 14}};
    TDBCurrencyEdit DBEdit1{this, "VALOR"};
    TGroupBox gbDestino{this, "Destino"};
    TLabel lblEmpenho{this, "Empenho"};
    TDBEdit DBEdit2{this, "CODIGO_EMPENHO", {.chars = 10}};
    TSpeedButton b_Empenho{this, Icon::Search, {.hint = "Pesquisa os empenhos"}};
    TDBText T_Empenho{this, "DESCRICAO_EMPENHO", {.bold = true}};
    TDBEdit DBEdit3{this, "CODIGO_OBJETO_CUSTO", {.chars = 10}};
    TSpeedButton b_Objeto{this, Icon::Search, {.hint = "Pesquisa os objetos de custo"}};
    TDBText T_Objeto{this, "DESCRICAO_OBJETO_CUSTO", {.bold = true}};
    TLabel lblContaContabil{this, ""};
    TDBMemo M_Observacao{this, "OBSERVACAO", {.lines = 3, .maxLength = 500}};
    TPanel pnlHistorico{this};
    TDBEdit edtHistorico{this, "CODIGO_HISTORICO", {.chars = 10}};
    TSpeedButton b_Historico{this, Icon::Search, {.hint = "Pesquisa os históricos contábeis"}};
    TDBText T_Historico{this, "DESCRICAO_HISTORICO", {.bold = true}};

private:
    void VerificaEmpenho();
    /// The save of the sales-return mode, whose line the title editor inserted itself: the button's and that of "Yes"
    /// on closing, each with the exit of the field still in focus and the commitment checked first.
    void GravaDevolucao();
    void Arrange();
    bool Unificado() const { return plano_contas_unificado == 1; }
    /// Opens again what the last show locked for a closed note, as it was before; empty when nothing is.
    std::function<void()> destravaFechado;
    bool ModoDevolucao() const;
    Variant Empresa() const;
    void SaiEmpenho();
    void SaiObjeto();
    void SaiHistorico();
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;
