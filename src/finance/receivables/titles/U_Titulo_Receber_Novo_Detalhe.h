// The editor of one receivable title. It edits the current row of the titles list's query, whose events hold the save
// rules, so that it can be shown over the list or for a title that another screen opened there.
#pragma once

#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_boletos.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_informacoes.sql.h"
#include "frame/Frame.h"

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    using sql = U_Titulo_Receber_Novo_Detalhe_sql;
    using info = U_Titulo_Receber_Novo_Detalhe_informacoes_sql;
    using bol = U_Titulo_Receber_Novo_Detalhe_boletos_sql;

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
    TDBMemo M_Observacao{this, "OBSERVACAO", {.lines = 2}};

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

    // What happened to the title: receipts, negotiation, conversions, commissions, cancelled settlements.
    TQuery Q_Documento{this, info::Q_Documento};
    TQuery Q_Baixa{this, info::Q_Baixa};
    TQuery Q_Bordero{this, info::Q_Bordero};
    TQuery Q_Resumo{this, info::Q_Resumo};
    TQuery Q_Conversao{this, info::Q_Conversao};
    TQuery Q_Origem{this, info::Q_Origem};
    TQuery Q_Destino{this, info::Q_Destino};
    TQuery Q_Comissao{this, info::Q_Comissao};
    TQuery Q_Comissao_Transferida{this, info::Q_Comissao_Transferida};
    TQuery Q_HistCancelamentoBaixa{this, info::Q_HistCancelamentoBaixa};

    TDBText T_NotaSaida{this, {Q_Documento, "NUMERO_DOCUMENTO"}};
    TDBText T_EspecieNota{this, {Q_Documento, "ESPECIE"}};
    TDBText T_SerieNota{this, {Q_Documento, "SERIE"}};
    /// The document that an invoicing title comes from, beside its origin.
    TPanel pnlDocumentoOrigem{this, {.visible = false}};
    TDBText T_DocumentoOrigem{this, {Q_Documento, "NUMERO_DOCUMENTO"}};
    TPanel pnlNotaEntrada{this, {.visible = false}};
    TDBText T_NotaEntrada{this, "NOTA_ENTRADA"};
    TDBDateEdit E_DataBaixaPerda{this, "DATA_BAIXA_PERDA", {.readOnly = true}};
    TDBDateEdit E_DataFechamentoCambio{this, "DATA_FECHAMENTO_CAMBIO"};
    TDBCurrencyEdit E_ValorFechamentoCambio{this, "VALOR_FECHAMENTO_CAMBIO", {.decimals = 4}};
    TPanel pnlCotacaoDia{this, {.visible = false}};
    TDBText T_CotacaoDia{this, "COTACAO_DIA"};
    TDBText T_CotacaoEmissao{this, "COTACAO_EMISSAO"};
    TDBEdit E_NumeroTituloBanco{this, "NUMERO_TITULO_BANCO", {.chars = 20, .enabled = false}};
    TDBEdit E_NossoNumeroCorrespondente{this, "NOSSO_NUMERO_BCOCORRESPONDENTE", {.chars = 20, .readOnly = true}};

    TTabSheet TabRecebimento{this, "Histórico Recebimento"};
    TDBGrid grdBaixa{this, Q_Baixa, {.lines = 4}};
    TLabel L_ValorRecebido{this, "", {.bold = true}};

    TPanel pnlResumo{this};
    TLabel L_MoedaNacional{this, "Moeda Nacional", {.bold = true}};
    TLabel L_Liquidado{this, "Liquidado"};
    TDBText T_Original{this, "VALOR_CONVERTIDO"};
    TLabel T_LiquidadoNacional{this, "", {.bold = true}};
    TDBText T_EmAberto{this, "VALOR_ABERTO"};
    TDBText T_Atualizado{this, "VALOR_ATUALIZADO"};
    TDBText T_CotacaoHoje{this, "COTACAO_HOJE"};
    TPanel pnlResumoEstrangeiro{this, {.visible = false}};
    TLabel L_MoedaTitulo{this, "", {.bold = true}};
    TDBText T_OriginalDolar{this, "VALOR_TOTAL_CONVERTIDO"};
    TLabel T_LiquidadoDolar{this, "", {.bold = true}};
    TDBText T_EmAbertoDolar{this, "VALOR_ABERTO_DOLAR"};
    TDBText T_AtualizadoDolar{this, "VALOR_ATUALIZADO_DOLAR"};
    TDBText T_Cambio{this, "VALOR_CAMBIO"};
    TLabel L_LiquidadoE1{this, "", {.visible = false}};
    TLabel T_LiquidadoE1{this, "", {.bold = true, .visible = false}};
    TLabel L_LiquidadoE2{this, "", {.visible = false}};
    TLabel T_LiquidadoE2{this, "", {.bold = true, .visible = false}};

    TTabSheet TabNegociacao{this, "Negociação"};
    TDBText T_Bordero{this, {Q_Bordero, "NUMERO_BORDERO"}};
    TDBText T_DataBordero{this, {Q_Bordero, "DATA"}};
    TDBText T_Carteira{this, {Q_Bordero, "CODIGO_CARTEIRA"}};
    TDBText T_DescricaoCarteira{this, {Q_Bordero, "DESCRICAO_CARTEIRA"}, {.chars = 30}};
    TDBText T_QuantidadeTitulos{this, {Q_Bordero, "QUANTIDADE_TITULOS"}};
    TDBText T_Taxa{this, {Q_Bordero, "TAXA"}};
    TDBText T_CustoRegistro{this, {Q_Bordero, "CUSTO_REGISTRO"}};
    TDBText T_Factoring{this, {Q_Bordero, "CODIGO_FACTORING"}};
    TDBText T_NomeFactoring{this, {Q_Bordero, "NOME_FACTORING"}, {.chars = 30}};
    TDBText T_BancoBordero{this, {Q_Bordero, "CODIGO_BANCO"}};
    TDBText T_NomeBancoBordero{this, {Q_Bordero, "NOME_BANCO"}, {.chars = 30}};
    TDBText T_AgenciaBordero{this, {Q_Bordero, "AGENCIA"}};
    TDBText T_ContaBordero{this, {Q_Bordero, "NOME_CONTA"}, {.chars = 30}};
    TDBText T_Produto{this, {Q_Bordero, "ID_PRODUTO_FINANCEIRO"}};
    TDBText T_DescricaoProduto{this, {Q_Bordero, "DESCRICAO_PRODUTO"}, {.chars = 30}};
    TDBText T_ValorBruto{this, {Q_Bordero, "VALOR_BRUTO"}};
    TDBText T_TaxaBanco{this, {Q_Bordero, "TAXA_BANCO"}};
    TDBText T_Juros{this, {Q_Bordero, "JUROS"}};
    TDBText T_Tarifa{this, {Q_Bordero, "TARIFA"}};
    TDBText T_Recompra{this, {Q_Bordero, "RECOMPRA"}};
    TDBText T_OutrasTaxas{this, {Q_Bordero, "OUTRAS_TAXAS"}};
    TDBText T_ValorLiquidoBordero{this, {Q_Bordero, "VALOR_LIQUIDO"}};
    TDBText T_CodigoDestino{this, {Q_Bordero, "CODIGO_DESTINO"}};
    TDBText T_DescricaoDestino{this, {Q_Bordero, "DESCRICAO_DESTINO"}, {.chars = 30}};
    TRadioButton rbBanco{this, "Banco", {.enabled = false}};
    TRadioButton rbFactoring{this, "Factoring", {.enabled = false}};
    TCheckBox cbRetornadoCarteira{this, "Título retornado para a Carteira de Cobrança", {.enabled = false}};

    TTabSheet TabConversao{this, "Conversão"};
    TDBGrid grdOrigem{this, Q_Origem, {.lines = 5}};
    TDBGrid grdDestino{this, Q_Destino, {.lines = 5}};

    TTabSheet TabComissao{this, "Comissão"};
    TDBGrid grdComissao{this, Q_Comissao, {.lines = 5}};
    TPanel pnlComissaoTransferida{this, {.visible = false}};
    TLabel L_ComissaoTransferida{this, "", {.wrap = true}};

    TTabSheet TabHistCancelamento{this, "Hist. Cancelamento Baixa"};
    TDBGrid grdHistCancelamento{this, Q_HistCancelamentoBaixa, {.lines = 6}};

    TTabSheet TabLucrosPerdas{this, "Lucros e Perdas"};
    TCampoCodigo IndiceLucroPerda{this, "CODIGO_INDICE_LUCRO_PERDA"};
    TDBDateEdit E_DataLucroPerda{this, "DATA_LUCRO_PERDA"};
    TDBCurrencyEdit E_ValorLucroPerda{this, "VALOR_LUCRO_PERDA"};

    // The stored boletos and the credit-bureau communications of the title.
    TQuery qryTituloReceberBoleto{this, bol::qryTituloReceberBoleto};
    TQuery Q_InstrucaoValor{this, bol::Q_InstrucaoValor};
    TQuery Q_VerficaConversao{this, bol::Q_VerficaConversao};
    TQuery Q_RetiradaBanco{this, bol::Q_RetiradaBanco};
    TQuery Q_ParametrosVenda{this, bol::Q_ParametrosVenda};
    TTabSheet TabBoleto{this, "Boleto"};
    TDBGrid grdBoleto{this, qryTituloReceberBoleto, {.lines = 6}};
    TPanel pnlBotoesBoleto{this};
    TButton b_VisualizaBoleto{this, "Visualiza", {.hint = "Mostra o boleto atual do título"}};
    TButton b_AtualizaBoleto{this, "Atualizar", {.hint = "Gera um novo boleto"}};
    TButton b_ComplementaBoleto{this, "Complementar", {.hint = "Boleto complementar depois de um recebimento parcial"}};
    TButton b_SubstituiBoleto{this, "Substituir", {.hint = "Boleto substituto"}};
    TButton b_EnviaBoleto{this, "Envia", {.hint = "Envia o boleto por e-mail ao cliente"}};

    TQuery Q_OrigemSerasa{this, bol::Q_OrigemSerasa};
    TQuery Q_BoletoSerasa{this, bol::Q_BoletoSerasa};
    TTabSheet TabSerasa{this, "Serasa/PEFIN"};
    TDBGrid grdOrigemSerasa{this, Q_OrigemSerasa, {.lines = 4}};
    TDBGrid grdBoletoSerasa{this, Q_BoletoSerasa, {.lines = 4}};
    TButton b_VisualizaSerasa{this, "Visualiza", {.enabled = false}};

    /// Refreshes what the selected tab shows; also run after the charge species changes.
    void PageControl1Change();
    void B_VisualizaBoletoClick();
    void B_AtualizaBoletoClick();
    void B_ComplementaBoletoClick();
    void B_SubstituiBoletoClick();
    void B_EnviaBoletoClick();
    void B_VisualizaSerasaClick();

    TSpeedButton b_parcela{this, "G&erar Parcelas", Icon::Add, {.hint = "Gera as parcelas do Título"}};
    TSpeedButton B_EnviarAprovacao{
        this, "Enviar Aprovação", Icon::Send, {.hint = "Enviar Título para Aprovação", .shortcut = "F9"}};
    TPanel pnlSituacaoAprovacao{this, {.color = Rgb(43, 120, 228)}};
    TLabel lblAprovacao{this, "Aprovação", {.bold = true, .fontColor = Color::White}};
    TLabel lblSituacaoAprovacao{this, "", {.bold = true, .fontColor = Color::White, .stretch = true}};
    TDBText T_UsuarioCriacao{this, "USUARIO_CRIACAO"};
    TDBText T_DataCriacao{this, "DATA_CRIACAO"};
    TLabel L_Aprovacao{this, "Aprovação"};
    TDBText T_UsuarioAprovacao{this, "USUARIO_APROVA"};
    TDBText T_DataAprovacao{this, "DATA_APROVA"};

    qint64 plano_contas_unificado = 0;
    qint64 nUtilizaEmpresaLocal = 0;
    bool PesquisarConta = false;
    /// Whether the ledger account of the title leaves its cost object open; the last account check says.
    bool objetoCustoLivreNaConta = true;
    double OldCodBanco = 0, NewCodBanco = 0, old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    /// The collection species that the species' exit last applied: left again unchanged, it changes nothing.
    std::optional<Variant> especieAplicada;
    /// The daily interest and fine that the charge species proposes for the value.
    double mora = 0, multa = 0;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    /// Set by the sales-return wizard for the title of a return: the wizard commits the whole return, so the editor
    /// writes the title without committing and never asks about changes.
    bool titulo_devolucao = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;

private:
    void Arrange();
    void LigaCampos();
    void AplicaEdicao();
    void FocaPrimeiroEditavel();
    void MantemObjetoDaConta();
    void BloqueiaEmAprovacao();
    /// Every field of the header and of the document open, as for a new title.
    void LiberaEdicao();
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
    void MoedaSaiu();
    /// Whether the title is in a currency other than the national one.
    bool MoedaEstrangeira() const;
    /// The summary's foreign row, today's rate and the title's currency symbol, for a foreign currency only.
    void MostraMoeda();
    void OrigemMudou();
    void LigaListas();
    void LigaInformacoes();
    void LigaBoletos();
    /// The receipt history, the negotiation, the currency summary and the invoice of the title.
    void AbreInformacoes();
    void AbreResumo();
    void MostraComissaoTransferida();
    void ListaConversoes();
    void IndiceLucroPerdaSaiu();
    /// Whether the title is on a load list, which fixes its company, local company and customer.
    bool NoRomaneio() const;
    /// All five buttons by the charge species and the origin; a card-paid title keeps only "Visualiza" and "Envia".
    void HabilitaBotoesBoleto();
    /// Steps 25 of the showing: consultation from the collection parameters locks all, a card payment the boletos.
    void AplicaConsultaOuCartao();
    bool PossuiBoleto();
    /// What "Complementar" and "Substituir" ask first: a stored boleto, an authorised invoice, and a title that no
    /// substitute or complementary boleto made, which is refused with `recusa`.
    bool RefazBoleto(const QString& recusa);
    /// The bank-withdrawal instruction and an updated value above 0 open the complementary or substitute title.
    void AbreComplementar(const QString& origem, const QString& caption);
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
