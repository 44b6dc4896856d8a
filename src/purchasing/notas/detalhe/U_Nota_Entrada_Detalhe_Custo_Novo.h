// One line of an incoming invoice's financial distribution: the value charged to an account (a budget item, or in the
// unified chart a ledger account), a cost object and a ledger account. It edits the editor's Q_DistribuicaoCusto and
// shows the editor's totals.
#pragma once

#include "purchasing/notas/detalhe/LinhaDistribuicao.h"

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
public:
    /// The incoming-invoice editor must exist: the dialog shows its totals.
    TF_Nota_Entrada_Detalhe_Custo_Novo();

    void FormShow() override;

    /// Unified chart: the account and cost object that the ledger account of `codigo_empenho` asks for.
    void verifica_conta_contabil(const Variant& codigo_empenho);
    Variant b_empenhoClick();
    void DBEdit2Exit();
    Variant b_ObjetoCustoClick();
    void DBEdit1Exit();
    Variant b_ContaContabilClick();
    void DBEdit3Exit();

    qint64 plano_contas_unificado = 0;
    /// The show step has run; until then the exits of the code fields do nothing.
    bool vchecaFormShow = false;
    double new_conta = 0, old_conta = 0;
    QString v_ConsultaConta;

    TQuery Q_ConsultaConta{this};

    TPanel Panel2{this};
    TDBCurrencyEdit DBEdit4{this, "VALOR", {.chars = 12, .format = ",0.00"}};
    TDBText txtDistribuido;
    TDBText txtADistribuir;
    TGroupBox GroupBox1{this, "Destino"};
    TLabel lbEmpenho{this, "Empenho"};
    TDBEdit DBEdit2{this, "CODIGO_EMPENHO", {.chars = 10}};
    TSpeedButton b_empenho{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBText2{this, "DESCRICAO_EMPENHO", {.stretch = true}};
    TDBEdit DBEdit1{this, "CODIGO_OBJETO_CUSTO", {.chars = 10}};
    TSpeedButton b_ObjetoCusto{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBText1{this, "DESCRICAO_OBJETO_CUSTO", {.stretch = true}};
    TPanel Panel1{this};
    TDBEdit DBEdit3{this, "CONTA", {.chars = 10}};
    TSpeedButton b_ContaContabil{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBText3{this, "DESCRICAO_CONTA_CONTABIL", {.stretch = true}};

    TContaDistribuicao Conta{this, DBEdit1, b_ObjetoCusto};

private:
    void Arrange();
    /// The ledger account of the line's account code and cost object, which fills the account field.
    void ConsultaContaDaLinha();
    NotaDaLinha Nota() const;
    QString Situacao() const;
};

inline FormVar<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;
