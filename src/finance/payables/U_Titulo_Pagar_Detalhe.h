// The editor of one payable title. It has no query of its own: it edits the current row of the payable title list's
// query, whose events hold the record rules, so it serves the list, the sales-return wizard and the incoming invoices.
#pragma once

#include "finance/payables/U_Titulo_Pagar_Detalhe.sql.h"
#include "frame/Frame.h"

/// What the amount due of a title is made of, as its editor shows it.
struct ValoresTituloPagar {
    bool liquidado = false;
    double valor = 0, abatimento = 0, multa = 0, moraDiaria = 0, valorJuros = 0, desconto = 0, descontoDiario = 0,
           taxaBoleto = 0;
    bool descontoPercentual = false;
    std::optional<TDateTime> vencimentoOriginal, dataDesconto;
};

/// The amount due on `hoje`: fine and daily interest once overdue (a due date on a weekend is looked at from the
/// Monday only on that Monday), the interest value, one of the discounts and the boleto fee. A title without an
/// original due date is never overdue.
double LiquidoTituloPagar(const ValoresTituloPagar& titulo, TDateTime hoje);

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    using sql = U_Titulo_Pagar_Detalhe_sql;

public:
    TF_Titulo_Pagar_Detalhe();
    /// Its dialogs go first, while the queries that they edit still exist.
    ~TF_Titulo_Pagar_Detalhe() override { FreeForms(*this); }

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    /// Every way to save, the button and "Yes" on closing, refuses a title without its number or species first.
    void Grava() override;

    /// Opens or locks the editing controls as `AtivaOuDesativa` says.
    void AtivaDesativaControle();
    /// Posts the query, writes and commits its cached rows, and puts it back in edit; after an error too.
    void Gravar(TQuery& query);
    /// Refuses a title without its number or its species.
    void VerificaTitulo();
    double CalculaLiquidoTitulo();
    void Calcula_Valor_Liquido();
    QString BuscaCifraMoeda(const Variant& indice);
    double CotacaoIndiceHoje(const Variant& indice);
    void VerificaFechamentoCambio();
    void VerificaEmpresaPermitida(const Variant& empresa, TControl& foco);
    void AplicaLocalCobrancaUsuario();
    void AplicaHabilitacaoDataEmissao();
    void ExibeOrdemVendaCompensacao();
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    /// Shows the quotation and foreign-currency panels of the payment history for a title in a foreign currency.
    void MostraPaineisMoeda(bool estrangeira);
    void RG_OrigemChange();
    void RG_OrigemClick();
    void btnFavorecidoClick();
    void edtFavorecidoExit();
    void B_AnexosNotaEntradaClick();
    /// The payable titles of the current note.
    void SpeedButton6Click();
    /// The user's right to add (0), change (1) or delete (2) cost lines; refuses with its message.
    bool PermiteDistribuicao(int operacao);
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    /// Spreads the title's value by the apportionment table typed in `Edit2`.
    void SpeedButton5Click();
    /// "G&erar Parcelas": the instalment dialog, and then the list on the last instalment made.
    void b_parcelaClick();
    /// What the payments not tied to a modality row paid, reversals taken off. Leaves the history so restricted.
    double TotalPagoSemModalidade();
    /// The modality tab's buttons: a row added, changed or deleted through the modality screen.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void b_imprimirClick();
    /// Removes the title's note links that the user let go, as part of the title's save.
    void DesvinculaNotasPendentes();
    /// For a title of an incoming invoice whose value changed, the note's apportionment as its cost lines.
    void GeraCustoTituloPagar();
    /// Aborts when the species asks for the apportionment and the cost lines do not add up to the value.
    void Verifica_Rateio();
    /// Brings the title on screen in line with the database after an occurrence changed it, writing nothing.
    void AtualizaTituloAposOcorrencia();
    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    /// Writes the current attachment to the temporary folder under its own name and opens it.
    void AbreAnexo();
    /// The position of an origin code in `RG_Origem`, or -1.
    int IndiceOrigem(const QString& codigo) const;

    bool AtivaOuDesativa = true;
    bool v_nota_entrada_fechado = false;
    /// Set by the incoming-invoice detail on the editor of the list it creates: the note owns the title's origin and
    /// its new titles, and the editor's rules leave them alone.
    bool aberto_pela_nota_entrada = false;
    /// What the incoming-invoice detail was doing when it opened the editor ("Adiciona" while it adds a due date), and
    /// "S" when the note's payment terms already gave the new title its due date.
    QString flag_nota_entrada;
    QString insere_vencimento_nota_entrada;
    /// The last close dropped the changes the user was asked to save.
    bool nao_gravou = false;
    int gerou_parcela = 0;
    bool altera_distribuicao = false;
    qint64 plano_contas_unificado = 0;
    /// The origin's position when the focus entered it.
    int oldOrigem = -1;
    /// The payment history's statement as designed, which every opening starts from.
    QString sql_baixa;
    /// The user let an origin without notes drop the title's notes; the next save of the title removes the links.
    bool desvincula_notas = false;
    bool voltandoOrigem = false;
    /// Opens again what the show locked for a closed note or a tax entry, as it was before; empty when nothing is.
    std::function<void()> destravaFechado;

    TQuery Q_Custo_Titulo_Pagar{this, sql::Q_Custo_Titulo_Pagar};
    TQuery Q_Total_Custo{this, sql::Q_Total_Custo};
    TQuery Q_Titulo_Modalidade{this, sql::Q_Titulo_Modalidade};
    TQuery Q_Total_Modalidade{this, sql::Q_Total_Modalidade};
    TQuery Q_HistoricoOcorrencia{this, sql::Q_HistoricoOcorrencia};
    TQuery Q_TituloPagarAnexos{this, sql::Q_TituloPagarAnexos};
    TQuery Q_Baixa{this, sql::Q_Baixa};
    TQuery Q_Total{this, sql::Q_Total};
    TQuery Q_TipoBaixa{this, sql::Q_TipoBaixa};
    TQuery Q_NotaEntrada{this, sql::Q_NotaEntrada};
    TQuery Q_ConversaoOrigem{this, sql::Q_ConversaoOrigem};
    TQuery Q_ConversaoDestino{this, sql::Q_ConversaoDestino};
    TQuery Q_TitulosAdiantamento{this, sql::Q_TitulosAdiantamento};
    TQuery Q_ConfigTalvo{this, sql::Q_ConfigTalvo};
    TQuery Q_Resumo{this, sql::Q_Resumo};
    TQuery Q_HistoricoAprovacao{this, sql::Q_HistoricoAprovacao};
    TQuery Q_Parametros{this, sql::Q_Parametros};
    TQuery Q_HistoricoCancelamentoPagFor{this, sql::Q_HistoricoCancelamentoPagFor};
    TQuery Q_HistoricoCancelamento{this, sql::Q_HistoricoCancelamento};

    TPanel Panel1{this};
    TDBText T_Chave{this, "SEQUENCIAL_TITULO_PAGAR"};
    TDBEdit DBEdit20{this, "CODIGO_EMPRESA", {.chars = 6}};
    TSpeedButton b_Empresa{this, Icon::Search, {.hint = "Pesquisa as empresas"}};
    TDBText T_Empresa{this, "RAZAO_SOCIAL_EMPRESA", {.stretch = true}};
    TDBEdit DBEdit13{this, "CODIGO_EMPRESA_LOCAL", {.chars = 6}};
    TSpeedButton B_Local{this, Icon::Search, {.hint = "Pesquisa o local de cobrança"}};
    TDBText T_Local{this, "RAZAO_SOCIAL_LOCAL", {.stretch = true}};
    TDBEdit DBEdit15{this, "CODIGO_ESPECIE", {.chars = 6, .upperCase = true}};
    TSpeedButton B_Especie{this, Icon::Search, {.hint = "Pesquisa as espécies de título"}};
    TDBText T_Especie{this, "DESCRICAO_ESPECIE_TITULO"};
    TDBEdit DBEdit1{this, "NUMERO_TITULO", {.chars = 20}};
    TDBEdit DBEdit2{this, "CODIGO_FORNECEDOR", {.chars = 8}};
    TSpeedButton b_Fornecedor{this, Icon::Search, {.hint = "Pesquisa os fornecedores"}};
    TDBText T_Fornecedor{this, "RAZAO_SOCIAL_FORNECEDOR", {.stretch = true}};
    TLabel Label40{this, "Contrato", {.visible = false}};
    TDBEdit DBEdit18{this, "ID_CONTRATO", {.chars = 8, .visible = false}};
    TSpeedButton B_Contrato{this, Icon::Search, {.hint = "Pesquisa os contratos", .visible = false}};
    TLabel lblDocumento{this, "Documento", {.visible = false}};
    TDBEdit dbdtDocumento{this, "DOCUMENTO", {.chars = 10, .visible = false}};
    TSpeedButton b_Matricula{this, Icon::Search, {.hint = "Pesquisa as matrículas", .visible = false}};
    TDBRadioGroup RG_Origem{this, "ORIGEM", "Origem", {}, {.columns = 4}};
    TLabel Label32{this, "Emissão", {.visible = false}};

    TPageControl PageControl1{this};
    TTabSheet TabSheet1{this, "Documento"};
    TLabel Label6{this, "Emissão"};
    TDBDateEdit DBDateEdit1{this, "DATA_EMISSAO", {.enabled = false}};
    TDBDateEdit DBDateEdit2{this, "DATA_VENCIMENTO_ORIGINAL"};
    TDBDateEdit DBDateEdit3{this, "DATA_VENCIMENTO"};
    TDBEdit DBEdit4{this, "CODIGO_INDICE", {.chars = 4}};
    TSpeedButton b_indice{this, Icon::Search, {.hint = "Pesquisa as moedas"}};
    TDBText T_Indice{this, "DESCRICAO_INDICE"};
    TDBCurrencyEdit DBEdit7{this, "VALOR"};
    TDBCurrencyEdit AdrockDBCalcEdit4{this, "DESCONTO"};
    TDBComboBox DBComboBox1{this, "DESC_TIPO_DESCONTO", {{"%", "%"}, {"$", "$"}}, {.chars = 3}};
    TDBDateEdit DBDateEdit4{this, "DATA_DESCONTO"};
    TDBCurrencyEdit DBEdit16{this, "DESCONTO_DIARIO"};
    TDBCurrencyEdit DBEdit8{this, "MULTA"};
    TDBNumEdit dbMultaPerc{this, "JUROS_MULTA", {.decimals = 4}};
    TDBCurrencyEdit DBEdit9{this, "MORA_DIARIA"};
    TDBNumEdit dbMoraPerc{this, "JUROS_MORA", {.decimals = 4}};
    TDBCurrencyEdit DBEdit12{this, "VALOR_JUROS"};
    TDBCurrencyEdit DBEdit14{this, "DESPESAS"};
    TDBCurrencyEdit dbEdtTaxaBoleto{this, "TAXA_BOLETO"};
    TDBText T_ValorAtualizado{this, "VALOR_ATUALIZADO"};
    TDBText T_Abatimento{this, "ABATIMENTO"};
    TLabel Label45{this, "Cotação Dia", {.visible = false}};
    TDBText DBText28{this, "COTACAO_DIA", {.visible = false}};
    TDBEdit DBEdit11{this, "NUMERO_TITULO_BANCO", {.chars = 20}};
    TDBEdit DBEdit10{this, "CODIGO_BANCO", {.chars = 4}};
    TSpeedButton b_Banco{this, Icon::Search, {.hint = "Pesquisa os bancos"}};
    TDBText T_NomeBanco{this, "NOME_BANCO"};
    TPanel pnlFechamentoCambio{this, {.visible = false}};
    TDBDateEdit cxDBDateEdit1{this, "DATA_FECHAMENTO_CAMBIO"};
    TDBCurrencyEdit DBEdit3{this, "VALOR_FECHAMENTO_CAMBIO", {.decimals = 4}};
    TPageControl pgcObservacao{this};
    TTabSheet tabObservacao{this, "Observação"};
    TTabSheet tabObservacaoPagEletronico{this, "Observação Pagamento Eletrônico"};
    TDBMemo edmObservacao{this, "OBSERVACAO", {.lines = 3, .maxLength = 1024}};
    TDBMemo edmObservacaoPagEletronico{this, "OBSERVACAO_PAGFOR", {.lines = 3, .maxLength = 40}};
    TPanel pnlOrdemVenda{this, {.visible = false}};
    TDBEdit edtOrdemExp{this, "ID_ORDEM_VENDA", {.chars = 8}};
    TSpeedButton btnOrdemVenda{this, Icon::Search, {.hint = "Pesquisa as ordens de venda"}};
    TLabel lblOrdemVenda{this, ""};
    TGroupBox grpUsuarios{this, "Usuários"};
    TDBText T_UsuarioCriacao{this, "USUARIO_CRIACAO"};
    TDBText T_DataCriacao{this, "DATA_CRIACAO"};
    TDBText T_UsuarioVisto{this, "USUARIO_VISTO"};
    TDBText T_DataVisto{this, "DATA_VISTO"};
    TDBText T_UsuarioAprovacao{this, "USUARIO_APROVACAO"};
    TDBText T_DataAprovacao{this, "DATA_APROVACAO"};
    TDBText T_UsuarioRedirecionamento{this, "USUARIO_REDIRECIONAMENTO"};
    TDBText T_DataRedirecionamento{this, "DATA_HORA_REDIRECIONAMENTO"};

    TTabSheet TabSheet2{this, "Distribuição Financeira"};
    TDBGrid DBGrid2{this, Q_Custo_Titulo_Pagar, {.lines = 6}};
    TPanel Panel12{this, {.visible = false}};
    TEdit Edit2{this, {.chars = 8}};
    TSpeedButton SpeedButton4{this, Icon::Search, {.hint = "Pesquisa as tabelas de rateio"}};
    TLabel Label44{this, ""};
    TSpeedButton SpeedButton5{
        this, "Aplica", Icon::Ok, {.hint = "Distribui o valor pela tabela de rateio", .shortcut = "F9"}};
    TLabel DBText12{this, ""};
    TSpeedButton b_adiciona{this, "A&diciona", Icon::New};
    TSpeedButton b_modifica{this, "M&odifica", Icon::Edit};
    TSpeedButton b_exclui{this, "E&xclui", Icon::Delete};
    TDBText T_ValorTitulo{this, "VALOR", {.chars = 14}};
    TLabel T_Distribuido{this, "", {.align = Align::Right, .chars = 14}};
    TMenuItem Adiciona1{this, b_adiciona};
    TMenuItem Modifica1{this, b_modifica};
    TMenuItem Exclui1{this, b_exclui};

    TTabSheet tbFavorecido{this, "Favorecido"};
    TDBEdit edtFavorecido{this, "CODIGO_FAVORECIDO", {.chars = 8}};
    TSpeedButton btnFavorecido{this, Icon::Search, {.hint = "Pesquisa os favorecidos"}};
    TDBText T_RazaoFavorecido{this, "RAZAO_FAVORECIDO", {.stretch = true}};
    TLabel lblCNPJ{this, "CNPJ"};
    TDBEdit edtCGCFavorecido{this, "CGC_FAVORECIDO", {.chars = 18, .readOnly = true, .tabStop = false}};
    TDBText T_BancoFavorecido{this, "BANCO_FAV"};
    TDBText T_AgenciaFavorecido{this, "CODIGO_AGENCIA_FAV"};
    TDBText T_ContaFavorecido{this, "CONTA_CORRENTE_FAV"};

    TTabSheet TabSheet4{this, "Modalidade Pagamento"};
    TDBText T_ValorCarteira{this, "VALOR_CARTEIRA"};
    TSpeedButton SpeedButton1{this, "Ad&iciona", Icon::New};
    TSpeedButton SpeedButton2{this, "&Modifica", Icon::Edit};
    TSpeedButton SpeedButton3{this, "Excl&ui", Icon::Delete};
    TDBGrid DBGrid3{this, Q_Titulo_Modalidade, {.lines = 6}};
    TMenuItem MenuItem1{this, SpeedButton1, "Ins"};
    TMenuItem MenuItem2{this, SpeedButton2, "Enter"};
    TMenuItem MenuItem3{this, SpeedButton3, "Ctrl+Del"};
    TPopupMenu PopupModalidade{this};

    TTabSheet TabSheet3{this, "Histórico Pagamento"};
    TDBGrid grdBaixa{this, Q_Baixa, {.lines = 6}};
    TSpeedButton b_imprimir{this, "Im&prime", Icon::Print, {.hint = "Imprime Histórico Pagamento"}};
    TMenuItem MenuItem6{this, b_imprimir, "Ctrl+P"};
    TPopupMenu PopupHistorico{this};
    TPanel Panel3{this};
    TGroupBox pLegenda{this, "Legenda"};
    TLabel lbLiquidacao{this, "Liquidação"};
    TLabel lbEstorno{this, "Estorno", {.fontColor = Color::Red}};
    TGroupBox pMoedaNacional{this, ""};
    TLabel lbMoedaNacional{this, "Moeda Nacional", {.bold = true}};
    TDBText DBText_Original{this, "VALOR_TITULO", {.chars = 14}};
    TDBText DBText_Atualizado{this, "VALOR_ATUALIZADO", {.chars = 14}};
    TLabel LbNacional{this, "Liquidado"};
    TDBText DBText_Nacional{this, {Q_Resumo, "VALOR_LIQUIDADO_N"}, {.chars = 14}};
    TLabel LbEstrangeira1{this, "Liquidado"};
    TDBText DBText27{this, {Q_Resumo, "VALOR_LIQUIDADO1_E"}, {.chars = 14}};
    TLabel LbEstrangeira2{this, "Liquidado"};
    TDBText DBText15{this, {Q_Resumo, "VALOR_LIQUIDADO2_E"}, {.chars = 14}};
    TLabel Label42{this, "Em Aberto"};
    TDBText DBText11{this, "VALOR_ATUALIZADO", {.chars = 14}};
    TGroupBox pCotacao{this, "Cotação"};
    TDBText DBText_Cambio{this, "VALOR_CAMBIO", {.chars = 10}};
    TDBText DBText_CotacaoHoje{this, "COTACAO_HOJE", {.chars = 10}};
    TDBText DBText35{this, "COTACAO_HOJE", {.chars = 10}};
    TGroupBox pMoedaEstrangeira{this, ""};
    TLabel lbMoedaEstrangeira{this, "", {.bold = true}};
    TDBText DBText_Total{this, "VALOR_TOTAL", {.chars = 14}};
    TDBText DBText_AtualizadoDolar{this, "VALOR_ATUALIZADO_DOLAR", {.chars = 14}};
    TDBText DBText41{this, "VALOR_LIQUIDO_DOLAR", {.chars = 14}};
    TDBText DBText43{this, {Q_Resumo, "VALOR_LIQUIDADO2_E"}, {.chars = 14}};
    TDBText DBText42{this, "VALOR_ATUALIZADO_DOLAR", {.chars = 14}};

    TTabSheet TabSheet5{this, "Ocorrências"};
    TDBGrid grdOcorrencias{this, Q_HistoricoOcorrencia, {.lines = 6}};
    TSpeedButton b_add_ocorrencia{this, "Adiciona", Icon::New};
    TSpeedButton b_del_ocorrencia{this, "Exclui", Icon::Delete};
    TMenuItem Adiciona2{this, b_add_ocorrencia, "Ins"};
    TMenuItem Exclui2{this, b_del_ocorrencia, "Ctrl+Del"};
    TPopupMenu PopupOcorrencias{this};

    TTabSheet tabAnexos{this, "Anexos"};
    TDBGrid grdAnexos{this, Q_TituloPagarAnexos, {.lines = 6}};
    TSpeedButton B_AdicionaAnexos{this, "&Adiciona", Icon::New, {.hint = "Adiciona Anexo"}};
    TSpeedButton B_ModificaAnexos{this, "&Modifica", Icon::Edit, {.hint = "Modifica Anexo"}};
    TSpeedButton B_ExcluiAnexos{this, "E&xclui", Icon::Delete, {.hint = "Exclui Anexo"}};
    TMenuItem AdicionaAnexo1{this, B_AdicionaAnexos, "Ins"};
    TMenuItem ModificaAnexo1{this, B_ModificaAnexos, "Alt+Return"};
    TMenuItem ExcluiAnexo1{this, B_ExcluiAnexos, "Ctrl+Del"};
    TPopupMenu PopupAnexos{this};

    TTabSheet TabSheet6{this, "Nota Entrada", {.visible = false}};
    TPanel p_Total{this, {.visible = false}};
    TDBText T_ValorAdiantamento{this, {Q_Total, "VALOR_ADIANTAMENTO"}, {.chars = 14}};
    TDBText T_Compensado{this, {Q_Total, "T_COMPENSADO"}, {.chars = 14}};
    TDBText T_Ressarcido{this, {Q_Total, "T_RESARCIDO"}, {.chars = 14}};
    TDBText T_Saldo{this, {Q_Total, "SALDO"}, {.chars = 14}};
    TGroupBox gbNotaEntrada{this, "Notas de Entrada"};
    TDBGrid grdNotaEntrada{this, Q_NotaEntrada, {.lines = 3}};
    TGroupBox gbTipoBaixa{this, "Tipo Baixa", {.visible = false}};
    TDBGrid grdTipoBaixa{this, Q_TipoBaixa, {.lines = 3}};
    TSpeedButton B_AnexosNotaEntrada{this, " &Anexos", Icon::Attach, {.hint = "Anexos da nota de entrada"}};
    TSpeedButton SpeedButton6{this, "&Vencimentos", Icon::Calendar, {.hint = "Vencimentos da nota de entrada"}};
    TMenuItem Vencimentos1{this, SpeedButton6, "Alt+V"};
    TPopupMenu PopupNotas{this};

    TTabSheet tbs_Conversao{this, "Conversão", {.visible = false}};
    TDBText T_Conversao{this, {Q_ConversaoDestino, "Conversão"}};
    TDBText T_DataConversao{this, {Q_ConversaoDestino, "Data"}};
    TDBText T_ValorConversao{this, {Q_ConversaoDestino, "Valor"}};
    TDBGrid dbg_Origem{this, Q_ConversaoOrigem, {.lines = 4}};
    TDBGrid dbg_Destino{this, Q_ConversaoDestino, {.lines = 4}};

    TTabSheet tbHistoricoCancelamentoBaixa{this, "Hist. Cancelamento Baixa"};
    TDBGrid grdCancelamentoBaixa{this, Q_HistoricoCancelamento, {.lines = 5}};
    TTabSheet TabSheet7{this, "Histórico Cancelamento PagFor", {.visible = false}};
    TDBGrid grdCancelamentoPagFor{this, Q_HistoricoCancelamentoPagFor, {.lines = 5}};
    TTabSheet tbsHistoricoAprovacao{this, "Histórico Aprovação", {.visible = false}};
    TDBGrid grdHistoricoAprovacao{this, Q_HistoricoAprovacao, {.lines = 5}};

    TTabSheet tabTitulosAdiantamento{this, "Títulos de Adiantamento", {.visible = false}};
    TDBGrid grdTitulosAdiantamento{this, Q_TitulosAdiantamento, {.lines = 5}};

    TSpeedButton b_parcela{this, "G&erar Parcelas", Icon::Copy, {.hint = "Gera as parcelas do título"}};

private:
    void Arrange();
    void LigaCampos();
    void LigaOcorrenciasEAnexos();
    /// Saves the title in place, as a detail row needs a stored title.
    void SalvaTitulo();
    bool ModoDevolucao() const;
    /// The discount's limit date may not pass the due date.
    void VerificaDataDesconto(bool recalcula);
    void SaiValor();
    void SaiPercentualMulta();
    void SaiPercentualMora();
    void SaiDesconto(bool doValor);
    /// The fields that a rule reads are the list's; the row's state decides what is open.
    bool Editando() const;
    bool DaNotaEntrada() const;
    /// The replication rule: the company is fixed where the data are replicated.
    void RegraReplicacao();
    void AbreDetalhes();
    void DestravaFechado();
    void LigaOrigemEFavorecido();
    void LigaCustos();
    void LigaHistorico();
    void LigaModalidades();
    /// "Valor Carteira": what of the amount due no modality row covers yet, stored with the title.
    void AtualizaValorCarteira();
    /// The checks of a modality row before it is stored.
    void VerificaModalidade();
    void ValidaCnpjCpfFavorecido();
    void ReabreModalidades();
    /// The checks of a cost line before it is stored.
    void VerificaLinhaCusto();
    void BloqueioCustoNota(bool exclusao);
    bool ValorDiferenteDoGravado();
    void ReabreCustos();
    /// Deletes a detail's current row and writes it at once, as the sales return does; a deletion that the database
    /// refuses is taken back, so that the row shows again and no later write carries it out.
    static void ExcluiJa(TQuery& linhas);
    void AbreOrigemEConversao();
    void ArrumaCompensacao();
    void AbreHistoricoPagamento();
    void AbreHistoricosAprovacao();
    /// The currency captions and the "Liquidado" lines of the payment history, by the currencies the title was paid in.
    void ArrumaResumoMoedas();
    /// Whether the title's currency is not the national one.
    bool MoedaEstrangeira();
    /// Stops the close of a title whose term is shorter than the minimum of its company or its accounts.
    void PrazoMinimo();
};

inline FormVar<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
