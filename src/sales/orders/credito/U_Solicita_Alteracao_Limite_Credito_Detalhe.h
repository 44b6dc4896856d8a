// One credit-limit request, with the customer's credit situation.
#pragma once

#include "frame/Frame.h"

// The editor has no request table of its own: fields named by column alone follow MainTable, which
// DadosCliente points at the list's table, while those in the situation box name
// Q_Situacao_Cliente explicitly.
class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
public:
    TF_Solicita_Alteracao_Limite_Credito_Detalhe();

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    // Adds a step for a record that is still being inserted after the base's save; for an edited
    // one the base's save is all.
    void Grava() override;
    /// A new request for that customer, from elsewhere in the system (origin "PD": an order), shown modally.
    void DadosCliente(const QString& AOrigem, const Variant& ACodigoCliente);

    // Declared before the controls that refer to it, since members are constructed in the order of
    // their declaration.
    TQuery Q_Situacao_Cliente{this};

    TDBEdit edtCodigoCliente{this, "CODIGO_CLIENTE", {.chars = 8}};
    TSpeedButton btnCliente{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TLabel lbCGC{this, "CNPJ "};
    // Read-only, as are the two names below: ClienteExit fills them from the customer's record.
    TDBEdit edtCGC{this, "CGC", {.chars = 20, .readOnly = true, .tabStop = false}};
    TLabel lbRazaoSocial{this, "Razão Social "};
    TDBEdit edtRazaoSocial{this, "RAZAO_SOCIAL", {.chars = 50, .readOnly = true, .tabStop = false}};
    TDBEdit edtFantasia{this, "NOME_FANTAZIA", {.chars = 50, .readOnly = true, .tabStop = false}};
    TDBNumEdit edtValorSolicitado{this, "VALOR_SOLICITADO", {.decimals = 2, .format = "###,###,##0.00"}};
    TDBMemo mmMotivo{this, "MOTIVO", {.lines = 3, .maxLength = 128}};
    // Shows the situation in words; FormShow colours it red for Pendente and navy otherwise.
    TDBText txtSituacao{this, "INFO_SITUACAO", {.bold = true}};
    TDBText txtOrigem{this, "ORIGEM_SOLICITACAO"};
    TDBText txtDataSituacao{this, "DATA_SITUACAO"};
    TDBText txtValorAnterior{this, "VALOR_ANTERIOR"};
    TDBText txtValorRecomendado{this, "VALOR_RECOMENDADO"};
    TDBText txtValorAprovado{this, "VALOR_APROVADO"};
    TDBText txtDataAprovacao{this, "DATA_APROVACAO"};
    TDBText txtUsuarioAprovacao{this, "USUARIO_APROVACAO"};
    TDBText txtObservacao{this, "OBSERVACAO"};

    TGroupBox gbSituacaoCliente{this, "Situação do Cliente"};
    TDBText txtSituacaoCliente{this, {Q_Situacao_Cliente, "DESCRICAO_SITUACAO"}, {.bold = true}};
    TDBText txtLimiteCredito{this, {Q_Situacao_Cliente, "VALOR_CREDITO_TOTAL"}};
    TDBText txtTolerancia{this, {Q_Situacao_Cliente, "VALOR_TOLERANCIA_CTG"}};
    TDBText txtDebito{this, {Q_Situacao_Cliente, "VALOR_DEBITO_FINANCEIRO"}};
    TDBText txtPendentes{this, {Q_Situacao_Cliente, "VALOR_DEBITO_PED_EXIBICAO"}};
    TDBText txtSaldo{this, {Q_Situacao_Cliente, "VALOR_DISPONIVEL_EXIBICAO"}};
    TDBText txtLimitePedido{this, {Q_Situacao_Cliente, "VALOR_LIMITE_PEDIDO"}};
    // Shown together with txtLimitePedidoRede, and only for a customer that belongs to a network.
    TLabel lbRede{this, "Rede", {.bold = true}};
    TDBText txtLimitePedidoRede{this, {Q_Situacao_Cliente, "VALOR_LIMITE_PEDIDO_REDE"}};

private:
    void Arrange();
    // Runs when the customer field is left, and is also called by DadosCliente and FormShow.
    void ClienteExit();
    /// Labels and mask by the kind of person.
    void DescrevePessoa();
};

inline FormVar<TF_Solicita_Alteracao_Limite_Credito_Detalhe> F_Solicita_Alteracao_Limite_Credito_Detalhe;
