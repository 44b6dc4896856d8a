// The editor of one receivable title. It edits the current row of the titles list's query, whose events hold the save
// rules, so that it can be shown over the list or for a title that another screen opened there.
#pragma once

#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.sql.h"
#include "frame/Frame.h"

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    using sql = U_Titulo_Receber_Novo_Detalhe_sql;

public:
    TF_Titulo_Receber_Novo_Detalhe();

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_NovoClick() override;
    void B_GravaClick() override;

    /// Reads the title afresh into the list's row, leaving the row clean and being edited; nothing is written.
    void AtualizaTituloReceber();
    /// The account check that the list runs before it posts a title.
    void ValidaContaCorrente();
    /// Writes the account's name into the row; false for an unknown account.
    bool BuscarDadosConta(const Variant& conta);
    /// The exit of "Local", which the list's new row runs too.
    void LocalSaiu();
    /// The position of an origin code in the origin selector.
    int IndiceOrigem(const QString& codigo) const;
    /// With the unified chart: reads the ledger account of the title's budget code into `Q_ContaContabil`, and gives
    /// the title the account's only cost object, leaves the cost object open or clears it, as the account says. Puts
    /// the row in edit state.
    void verifica_conta_contabil();

    TQuery Q_Parametros{this, sql::Q_Parametros};
    TQuery Q_Parametro{this, sql::Q_Parametro};
    TQuery Q_ContaContabil{this, sql::Q_ContaContabil};

    TCampoCodigo Local{this, "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_EMPRESA_ORIGEM"};
    TCampoCodigo Empresa{this, "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA"};
    TCampoCodigo Especie{this, "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"};
    TDBEdit E_Numero{this, "NUMERO_TITULO", {.chars = 20}};
    TCampoCodigo Cliente{this, "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE"};
    TLabel L_CGC{this, ""};
    TCampoCodigo Emitente{this, "CODIGO_CLIENTE_EMITENTE", "EMITENTE"};
    TCampoCodigo Cedente{this, "CODIGO_CEDENTE", "RAZAO_SOCIAL_CEDENTE"};
    TCampoCodigo Agente{this, "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE"};
    TLabel L_Empenho{this, "Empenho"};
    TCampoCodigo Empenho{this, "CODIGO_EMPENHO", "DESCRICAO_EMPENHO"};
    TCampoCodigo ObjetoCusto{this, "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO"};
    TCampoCodigo EspecieCobranca{this, "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA"};
    TCampoCodigo Banco{this, "CODIGO_BANCO", "NOME_BANCO"};
    TLabel L_Conta{this, "Conta"};
    TDBEdit E_Conta{this, "NUMERO_CONTA", {.chars = 12}};
    TSpeedButton b_conta{this, Icon::Search, {.hint = "Pesquisa as contas correntes do banco"}};
    TDBText T_NomeConta{this, "NOME_CONTA_CORRENTE", {.stretch = true}};
    TPanel pnlCorrespondente{this, {.visible = false}};
    TDBText T_BancoCorrespondente{this, "NOME_BANCO_CORRESPONDENTE"};
    TDBText T_ContaCorrespondente{this, "NUMERO_CONTA_CORRES"};
    TDBText T_NomeContaCorrespondente{this, "NOME_CONTA_CORRES"};
    TDBRadioGroup R_Origem{this, "ORIGEM", "Origem", {}, {.columns = 4}};

    TPageControl PageControl1{this};
    TTabSheet TabDocumento{this, "Documento"};
    TLabel L_Emissao{this, "Emissão"};
    TDBDateEdit E_DataEmissao{this, "DATA_EMISSAO"};
    TDBDateEdit E_VencimentoOriginal{this, "DATA_VENCIMENTO_ORIGINAL"};
    TDBDateEdit E_Vencimento{this, "DATA_VENCIMENTO"};
    TDBCurrencyEdit E_Valor{this, "VALOR"};
    TDBCurrencyEdit E_Multa{this, "MULTA", {.decimals = 4}};
    TDBCurrencyEdit E_Mora{this, "MORA_DIARIA", {.decimals = 4}};
    TDBCurrencyEdit E_Desconto{this, "DESCONTO", {.decimals = 4}};
    TDBDateEdit E_DataDesconto{this, "DATA_DESCONTO"};
    TDBCurrencyEdit E_Despesas{this, "DESPESAS"};
    TCampoCodigo Moeda{this, "CODIGO_INDICE", "DESCRICAO_INDICE"};
    TDBMemo M_Observacao{this, "OBSERVACAO", {.lines = 3}};

    TQuery Q_Instrucao{this, sql::Q_Instrucao};
    TTabSheet TabInstrucoes{this, "Instruções"};
    TDBGrid grdInstrucao{this, Q_Instrucao, {.hint = "Duplo clique para mostrar a observação", .lines = 6}};
    TButton b_AdicionaInstrucao{this, "Adiciona"};
    TButton b_ModificaInstrucao{this, "Modifica"};
    TButton b_ExcluiInstrucao{this, "Exclui"};
    TMenuItem AdicionaInstrucao1{this, b_AdicionaInstrucao};
    TMenuItem ExcluiInstrucao1{this, b_ExcluiInstrucao};
    TPopupMenu PopupInstrucao{this};

    TQuery Q_Observacao{this, sql::Q_Observacao};
    TTabSheet TabObservacoes{this, "Observações"};
    TDBGrid grdObservacao{this, Q_Observacao, {.lines = 6}};
    TButton b_AdicionaObservacao{this, "Adiciona"};
    TButton b_ModificaObservacao{this, "Modifica"};
    TButton b_ExcluiObservacao{this, "Exclui"};

    TQuery Q_Comentario{this, sql::Q_Comentario};
    TQuery QParametroVenda{this, sql::QParametroVenda};
    TTabSheet TabComentarios{this, "Comentários"};
    TDBGrid grdComentario{this, Q_Comentario, {.hint = "Duplo clique para visualizar o comentário", .lines = 6}};
    TButton b_AdicionaComentario{this, "Adiciona"};
    TButton b_ModificaComentario{
        this, "Modifica", {.hint = "O comentário só poderá ser alterado pelo mesmo usuário que criou."}};
    TButton b_ExcluiComentario{
        this, "Exclui", {.hint = "A exclusão só será possível caso os paramêtros de venda estejam configurados."}};

    TSpeedButton b_parcela{this, "G&erar Parcelas", Icon::Add, {.hint = "Gera as parcelas do Título"}};
    TSpeedButton B_EnviarAprovacao{this, "Enviar Aprovação", Icon::Send, {.hint = "Enviar Título para Aprovação"}};
    TPanel pnlSituacaoAprovacao{this, {.color = Rgb(43, 120, 228)}};
    TLabel lblAprovacao{this, "Aprovação", {.bold = true, .fontColor = Color::White}};
    TLabel lblSituacaoAprovacao{this, "", {.bold = true, .fontColor = Color::White, .stretch = true}};

    qint64 plano_contas_unificado = 0;
    qint64 nUtilizaEmpresaLocal = 0;
    bool PesquisarConta = false;
    double OldCodBanco = 0, NewCodBanco = 0, old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    /// The daily interest and fine that the charge species proposes for the value.
    double mora = 0, multa = 0;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;

private:
    void Arrange();
    void LigaCampos();
    void AplicaEdicao();
    void BloqueiaEmAprovacao();
    void MostraAprovacao();
    void EnviarAprovacaoClick();
    void b_parcelaClick();
    void ClienteSaiu();
    void EmpenhoSaiu();
    void EspecieCobrancaSaiu();
    void BancoSaiu();
    void ContaSaiu();
    void ValorSaiu();
    void DescontoSaiu();
    void VencimentoOriginalSaiu();
    void OrigemMudou();
    void LigaListas();
    void LigaInstrucoes();
    void InstrucaoMudou();
    void AdicionaInstrucao();
    void ModificaInstrucao();
    void ExcluiInstrucao();
    void Q_InstrucaoBeforePost(TDataSet& instrucao);
    void Q_InstrucaoBeforeDelete(TDataSet& instrucao);
    /// Discount and local company follow the instructions of the title.
    void HabilitaPorInstrucoes();
    void AbreListas();
    void AdicionaObservacao();
    void ModificaComentario();
    void ExcluiComentario();
    /// The bank of the title, and its local company where accounts are kept by local company.
    NamedValues ValoresConta() const;
    /// Locks or opens the editable fields of a rule of the editor.
    void Libera(std::initializer_list<TControl*> controles, bool liberado);

    QString numero_parcelado;
};

inline FormVar<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;
