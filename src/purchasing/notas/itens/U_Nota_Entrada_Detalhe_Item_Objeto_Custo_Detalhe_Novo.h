// One line of an incoming item's financial distribution: its account, cost object, asset, value, fuel data and
// maintenance order. It has no data of its own: it edits the item editor's lines and shows their balance. What it
// shows decides which of the line's checks apply when the line is stored.
#pragma once

#include "purchasing/notas/detalhe/LinhaDistribuicao.h"

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
public:
    /// The item editor must exist: the dialog shows its balance.
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo();

    void FormShow() override;
    /// Refuses a new line while nothing is left to distribute.
    void B_NovoClick() override;

    /// Unified chart: the cost object that the ledger account of `codigo_empenho` asks for.
    void verifica_conta_contabil(const Variant& codigo_empenho);
    /// The balance again.
    void Atualiza_Valores();
    Variant b_empenhoClick();
    void DBEdit2Exit();
    Variant b_objeto_custoClick();
    void DBEdit1Exit();
    Variant b_equipamentoClick();
    void DBEdit4Exit();
    Variant b_pesquisaOrdemServicoFrotasClick();
    void DBEditNROSExit();
    Variant b_OrdemServicoFrotasClick();
    void DBEdit6Exit();

    /// What the line's checks ask: the rows and groups that the show left visible.
    bool MostraBem() const { return DBEdit4.Visible(); }
    bool MostraFrotas() const { return gpbFrotas.Visible(); }
    bool MostraManutencao() const { return grpManutencaoIndustrial.Visible(); }

    qint64 plano_contas_unificado = 0;
    /// The line came from a trip expense: only its orders may change.
    bool daDespesa = false;

    TQuery Q_INFORMAR_EQUIPAMENTO{this};
    TQuery Q_ObjCusto{this};

    TPanel pnValor{this};
    TDBCurrencyEdit DBEdit3{this, "VALOR", {.chars = 12, .format = ",0.00"}};
    TDBText txtDistribuido;
    TDBText txtADistribuir;
    TGroupBox gbDestino{this, "Destino"};
    TLabel lbBem{this, "Bem"};
    TDBEdit DBEdit4{this, "CODIGO_BEM", {.chars = 10}};
    TSpeedButton b_equipamento{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtBem{this, "DESCRICAO_BEM", {.stretch = true}};
    TDBEdit DBEdit2{this, "CODIGO_EMPENHO", {.chars = 10}};
    TSpeedButton b_empenho{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtEmpenho{this, "DESCRICAO_EMPENHO", {.stretch = true}};
    TDBEdit DBEdit1{this, "CODIGO_OBJETO_CUSTO", {.chars = 10}};
    TSpeedButton b_objeto_custo{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtObjetoCusto{this, "DESCRICAO_OBJETO_CUSTO", {.stretch = true}};
    TGroupBox gpbFrotas{this, "Frotas", {.visible = false}};
    TDBNumEdit edtQuantidadeComb{this, "QUANTIDADE_COMBUSTIVEL", {.chars = 12, .format = "##,###,##0.00"}};
    TDBNumEdit edtKMAtual{this, "KM_ATUAL", {.chars = 10, .format = "##,###,##0"}};
    TGroupBox grpManutencaoIndustrial{this, "Manutenção Industrial", {.visible = false}};
    TDBEdit DBEditNROS{this, "NUM_OS_MANUTENCAO_INDUSTRIAL", {.chars = 10}};
    TSpeedButton b_pesquisaOrdemServicoFrotas{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtOrdemIndustrial{this, "DESC_ORDEM_SERVICO", {.stretch = true}};
    TDBNumEdit DBEditQTOS{this, "QUANTIDADE_OS_MANUTENCAO", {.chars = 12, .format = "###,###,##0.00"}};
    TGroupBox gpOrdemServicoFrotas{this, "Ordem de Serviço Frotas", {.visible = false}};
    TDBEdit DBEdit6{this, "NUM_OS_FROTAS", {.chars = 10}};
    TSpeedButton b_OrdemServicoFrotas{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtOrdemFrotas{this, "DESC_ORDEM_SERVICO", {.stretch = true}};
    TDBNumEdit DBEdit5{this, "QUANTIDADE_OS_MANUTENCAO", {.chars = 12, .format = "###,###,##0.00"}};

    TContaDistribuicao Conta{this, DBEdit1, b_objeto_custo};

private:
    void Arrange();
    NotaDaLinha Nota() const;
    Variant Empresa() const;
    /// Opens or locks the value, account, cost-object, asset and fuel fields; a locked line shows them in bold navy.
    void LiberaCampos(bool livre);
    [[noreturn]] void SemBem();
};

inline FormVar<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
