// The price-release worksheet: the releases of one customer, agent, table and condition in a period, a row for each
// product, stored as soon as a row is left. And the list of the products that it always offers.
#pragma once

#include "frame/Frame.h"

// Members are built in the order of declaration, and several take earlier ones by reference:
// dblEmpresa uses QEmpresa, DTVProduto uses Q_Produtos, and PopupProdutos uses its three menu
// items. Each must stay below what it refers to.
class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
public:
    TF_LiberacaoPrecoProduto();

    void FormShow() override;
    void B_SairClick() override;
    void FormKeyUp(KeyEvent& key) override;

    // The chosen values; 0 is none.
    double v_codigo_representante = 0, v_codigo_cliente = 0, v_sequencial_tabela_preco = 0;
    // v_variacao_unidade_vendida is no choice of the user but a property of the table, read when
    // NumEdit3 is left. v_codigo_empresa is the company that rows are stored for, which differs
    // from the combo's value when that is "<Todas>".
    double v_sequencial_condicao_pagamento = 0, v_codigo_empresa = 0, v_variacao_unidade_vendida = 0;

    TQuery QEmpresa{this};
    TQuery Q_Parametros{this};
    TQuery Q_Produtos{this};
    TLookupCombo dblEmpresa{this, {QEmpresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 40}};
    TNumEdit NumEdit2{this, {.chars = 8}};
    TSpeedButton SpeedButton8{this, Icon::Search, {.hint = "Pesquisa Clientes"}};
    TLabel Label5{this, "", {.stretch = true}};
    TNumEdit NumEdit1{this, {.chars = 8}};
    TSpeedButton SpeedButton2{this, Icon::Search, {.hint = "Pesquisa Representantes"}};
    TLabel Label2{this, "", {.stretch = true}};
    // A plain text field despite its name: the table's number is looked up as text.
    TEdit NumEdit3{this, {.chars = 8}};
    TSpeedButton SpeedButton3{this, Icon::Search, {.hint = "Pesquisa Tabela de Preços"}};
    TLabel Label6{this, "", {.stretch = true}};
    TEdit NumEdit4{this, {.chars = 8}};
    TSpeedButton SpeedButton4{this, Icon::Search, {.hint = "Pesquisa Condições de Pagamento"}};
    TLabel Label9{this, "", {.stretch = true}};
    TCheckBox CheckBox1{this, "Rede"};
    TDateEdit AdrockDateTimeEdit1{this};
    TDateEdit AdrockDateTimeEdit2{this};
    TSpeedButton b_execute{this, "Executa", Icon::Run, {.hint = "Listar (F9)"}};
    TMenuItem Execute{this, b_execute, "F9"};

    TGroupBox GroupBox1{this, " Produtos "};
    TDBGrid DTVProduto{this, Q_Produtos, {.lines = 12}};
    TSpeedButton B_Adiciona{this, "&Incluir", Icon::Add, {.changes = true}};
    // Starts disabled, and AtualizaExclui enables it for a row that is no default product.
    TSpeedButton B_Exclui{this, "&Excluir", Icon::Delete, {.changes = true, .enabled = false}};
    TSpeedButton b_produtos{this, "&Produtos Padrão", Icon::List};
    TMenuItem Incluir1{this, B_Adiciona, "Ctrl+Ins"};
    TMenuItem Excluir1{this, B_Exclui, "Ctrl+Del"};
    TMenuItem ProdutosPadrao1{this, b_produtos};
    TPopupMenu PopupProdutos{this, {&Incluir1, &Excluir1, &ProdutosPadrao1}};
    TLabel Panel1{this, "", {.stretch = true}};

private:
    // The company current when the form was shown, used for storing while the combo stands at
    // "<Todas>".
    double empresaAbertura = 0;

    void Arrange();
    void LigaPesquisas();
    /// Representative, customer and table are chosen.
    bool Pronto() const;
    /// The grid's row, posted if it is being edited.
    void GravaPendente();

    void b_executeClick();
    void NumEdit2Exit();
    void NumEdit1Exit();
    void NumEdit3Exit();
    void NumEdit4Exit();
    /// The expected quantity may be negotiated for each release.
    bool QuantidadeNegociada();
    void CheckBox1Click();
    void Q_ProdutosAfterOpen();
    void Q_ProdutosBeforePost();
    // Called after each opening and each change of row, since both can change the answer.
    void AtualizaExclui();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void b_produtosClick();
    // Expects the product code to be in the row already, and the row to be in edit.
    void CarregaProduto();
    // Has an effect only for tables whose price depends on the expected quantity.
    void ValidaQuantidade(QString& texto);
    void MostraNota();
    void ExibeQuantidade();
};

inline FormVar<TF_LiberacaoPrecoProduto> F_LiberacaoPrecoProduto;

// Keeps the default products that the worksheet offers for each choice. Adding and removing act on
// the database directly, and the grid is then read again.
class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
public:
    TF_LiberacaoPrecoProdutoPadrao();

    void FormShow() override;

    TQuery Q_ProdutosPadrao{this};
    TDBGrid DBGrid1{this, Q_ProdutosPadrao, {.lines = 12}};
    TSpeedButton B_Adiciona{this, "&Adiciona", Icon::Add, {.changes = true}};
    TSpeedButton B_Exclui{this, "&Exclui", Icon::Delete, {.changes = true}};

private:
    void Arrange();
    void B_AdicionaClick();
    void B_ExcluiClick();
};

inline FormVar<TF_LiberacaoPrecoProdutoPadrao> F_LiberacaoPrecoProdutoPadrao;
