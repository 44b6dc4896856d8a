// The replacement order of a sales return: its header, over the return wizard's order record, and its lines, copied
// from the returned products.
#pragma once

#include "frame/Frame.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.sql.h"

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    using sql = U_DevolucaoDigitacaoPedido_sql;

public:
    TF_DevolucaoDigitacaoPedido();

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    /// Shows the order to be looked at only: nothing can be changed, and leaving deletes and creates nothing.
    void Consulta(TQuery& pedido);

    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    /// The product line given to the price functions: the current line's own.
    int sequencial_linha = 0;
    bool efetivado = false;
    bool consulta = false;

    /// Offers the discounts that the agent may grant, and clears those that he may not.
    void Visualiza_Descontos();
    /// The charge species must be the customer's own, when it has any, or else the agent's.
    void VerificaEspecie();

    TQuery Q_VerificaPermissao{this, sql::Q_VerificaPermissao};
    TQuery Q_Cliente{this, sql::Q_Cliente};
    TQuery Q_Item_Pedido{this, sql::Q_Item_Pedido};
    TQuery Q_Peso{this, sql::Q_Peso};
    TQuery Q_Credito_Cliente{this, sql::Q_Credito_Cliente};

    TDBEdit DBEdit2{this, "CODIGO_EMPRESA", {.chars = 4}};
    TSpeedButton SpeedButton1{this, Icon::Search};
    TDBText DBText14{this, "RAZAO_SOCIAL"};
    TDBText DBText13{this, "NUMERO_PEDIDO", {.bold = true, .fontColor = Color::Red, .fontSize = 14}};
    TPanel Panel_RegiaoVenda{this};
    TDBEdit DBEdit7{this, "SEQUENCIAL_REGIAO_VENDA", {.chars = 6}};
    TSpeedButton SpeedButton2{this, Icon::Search};
    TDBText DBText17{this, "REGIAO_VENDA"};
    TDBText DBText15{this, "DATA_EMISSAO"};
    TCheckBox CheckBox1{this, "Data Entrega"};
    TDBDateEdit AdrockDBDateTimeEdit1{this, "DATA_ENTREGA"};
    TPanel Panel_EquipeVenda{this};
    TDBEdit dbEquipeVenda{this, "CODIGO_EQUIPE_VENDA", {.chars = 6}};
    TSpeedButton b_EquipeVenda{this, Icon::Search};
    TDBText DBText31{this, "DESCRICAO_EQUIPE_VENDA"};
    TDBEdit DBEdit1{this, "CODIGO_ENTIDADE_REPRESENTANTE", {.chars = 8}};
    TSpeedButton b_representante{this, Icon::Search};
    TDBText DBText19{this, "NOME_FANTASIA_REPRESENTANTE"};
    TDBEdit DBEdit4{this, "CODIGO_ENTIDADE_CLIENTE", {.chars = 8}};
    TSpeedButton b_Cliente{this, Icon::Search};
    TDBText DBText18{this, "NOME_FANTASIA_CLIENTE"};
    TPanel Panel_Secao{this};
    TDBEdit DBEdit9{this, "ID_SECAO_COMERCIAL", {.chars = 6}};
    TSpeedButton b_secao{this, Icon::Search};
    TDBText DBText30{this, "DESCRICAO_SECAO_COMERCIAL"};
    TDBEdit DBEdit3{this, "SEQUENCIAL_CATEGORIA_PEDIDO", {.chars = 6}};
    TSpeedButton B_Categoria{this, Icon::Search};
    TDBText DBText1{this, "DESCRICAO_CATEGORIA"};
    TDBEdit DBEdit5{this, "NUMERO_TABELA", {.chars = 6}};
    TSpeedButton B_TabelaPreco{this, Icon::Search};
    TDBText DBText3{this, "DESCRICAO_TABELA_PRECO"};
    TDBEdit DBEdit6{this, "CODIGO_CONDICAO_PAGAMENTO", {.chars = 6}};
    TSpeedButton B_CondicaoPagamento{this, Icon::Search};
    TDBText DBText4{this, "DESCRICAO_CONDICAO_PAGAMENTO"};
    TDBEdit DBEdit11{this, "ID_ESPECIE_COBRANCA", {.chars = 6}};
    TSpeedButton B_EspeciePagamento{this, Icon::Search};
    TDBText DBText5{this, "DESCRICAO_ESPECIE_COBRANCA"};

    TGroupBox GroupBox4{this, "Situação do Cliente"};
    TDBText T_Situacao{this, {Q_Credito_Cliente, "DESCRICAO"}, {.align = Align::Center, .bold = true}};
    TDBText T_LimitePedido{this, {Q_Credito_Cliente, "LIMITE_PEDIDO"}, {.chars = 14}};
    TDBText T_LimiteCredito{this, {Q_Credito_Cliente, "LIMITE_CREDITO"}, {.chars = 14}};
    TDBText T_Debito{this, {Q_Credito_Cliente, "LIMITE_DEBITO"}, {.chars = 14, .fontColor = Color::Red}};
    TDBText T_Saldo{this, {Q_Credito_Cliente, "SALDO"}, {.chars = 14}};

    TPageControl PageControl1{this};
    TTabSheet TabProdutos{this, "&Produtos"};
    TTabSheet TabObservacoes{this, "Observações"};
    TDBMemo DBMemo1{this, "OBSERVACAO_NOTA", {.lines = 3}};
    TDBMemo DBMemo2{this, "OBSERVACAO", {.lines = 3}};
    TMemo Memo1{this, {.column = "TALVO_VEN.ROMANEIO.OBSERVACOES", .lines = 3}};
    TTabSheet TabSheet3{this, "Descontos"};
    TDBSpinEdit AdrockDBSpinEdit1{this, "DESCONTO_PROMOCIONAL", {.decimals = 2}};
    TDBSpinEdit AdrockDBSpinEdit2{this, "DESCONTO_ESPECIAL", {.decimals = 2}};
    TDBSpinEdit AdrockDBSpinEdit3{this, "DESCONTO_DUPLICATA", {.decimals = 2}};

    TDBGrid DBGrid1{this, Q_Item_Pedido};
    TSpeedButton b_adiciona{this, "&Adiciona Itens", Icon::Add};
    TSpeedButton b_Composicao{this, "&Composição", Icon::List, {.enabled = false, .hint = "Inclui Produto Composição"}};
    TToolButton SpeedButton4{this, "", Icon::Delete, {.hint = "Exclui o produto"}};
    TDBText T_ValorTotal{this, {Q_Item_Pedido, "VALOR_TOTAL_GERAL"}, {.chars = 14}};
    TDBText T_PesoTotal{this, {Q_Peso, "PESO_BRUTO"}, {.chars = 14}};

private:
    void Arrange();
    TQuery& Pedido() const { return MainTable; }
    QString Usuario() const { return UsuarioBanco(); }

    // The header.
    void Pesquisas();
    void CheckBox1Click();
    void DBEdit2Exit();
    void DBEdit7Exit();
    void dbEquipeVendaExit();
    void DBEdit1Exit();
    void DBEdit4Exit();
    void DBEdit9Exit();
    void RegraSecao();
    void DBEdit3Exit();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void DBEdit11Exit();
    void RepresentanteConectado();
    void AbreCreditoCliente();

    // The lines.
    void b_adicionaClick();
    void SpeedButton4Click();
    void b_ComposicaoClick();
    void EditaItem();
    /// Leaving the quantity or the unit value shows the line's total before the line is saved.
    void DBGrid1ColExit();
    /// The unit is changed by its letters alone: G, K or P for kilos, N or U for units.
    void DBGrid1KeyPress(QChar& key);
    void Q_Item_PedidoBeforePost();
    void Q_Item_PedidoAfterPost();
    /// Refuses a unit value below the price that governs the line, and gives the table's lowest price.
    Variant VerificaPreco();
    void AbreItens();
    /// Posts the header and writes it, and leaves it being edited.
    void GravaCabecalho();
    void FechaPedido(CloseAction& action);
};

inline FormVar<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;
