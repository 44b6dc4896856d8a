// The screen on which one sales order is typed or changed. Its MainTable is the order list's, so every save runs that
// list's header rules. Each section below is a source file, whose Liga… function gives its queries their statements
// and its controls their handlers.
#pragma once

#include "sales/orders/detail/Mix.h"
#include "sales/orders/list/U_DigitacaoPedido.h"

/// Enables, or locks, a code's edit together with its look-up button.
void LiberaCampo(TControl& edit, TControl& button, bool livre);
/// Focuses the first of these that can take the focus.
void FocaPrimeiro(std::initializer_list<TControl*> controles);

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
    static constexpr ControlOptions Codigo{.chars = 8};
    static constexpr ControlOptions Pesquisa{.hint = "Pesquisar (F3)"};
    static constexpr ControlOptions Oculto{.visible = false};
    static constexpr ControlOptions Valor{.chars = 14};

public:
    /// The order list must exist.
    TF_DigitacaoPedidoDetalhe();

    // ---- Opening

    void FormShow() override;
    void FormActivate() override;
    void PageControl1Change();
    /// The delivery date can be typed only while "Data Entrega" is checked; unchecking it clears the date.
    void HabilitaDataEntrega();
    /// A column of the company's sales parameters.
    Variant Parametro(const QString& coluna) const { return Lista.Q_Parametros[coluna]; }
    /// Those columns of the header, as the values of a statement whose parameters have the same names.
    NamedValues DoPedido(std::initializer_list<const char*> colunas) const;

    TF_DigitacaoPedido& Lista = *F_DigitacaoPedido;
    /// The screen was opened from invoicing.
    bool FEdicaoDoRomaneio = false;
    /// "R": orders are organised by sales region; "E": by sales team.
    QString vFiltro_digitacao_pedido;
    QString vCota_Estoque_Segmentar;
    bool vProducaoSobEncomenda = false, vPERMITE_LIBERAR_PRECO_VENDA = false;
    qint64 vUtilizaLimiteCreditoRpl = 0;
    qint64 limite_itens_pedido = 0, v_codigo_pais_empresa = 0, v_total_itens_nota = 0;
    /// Whose categories an order may take: 0 the agent's, 1 the customer's, 2 and 3 both.
    qint64 vFiltroCategoriaVenda = 0;
    qint64 vUtilizaReplicacaoDados = 0;
    /// The customer's state, "EX" for a foreign customer.
    QString vUf_Cliente;
    /// The customer at the start of the current entry, and after the last exit of its field.
    Variant vcodClienteAntigo, vcodClienteNovo;

    TDBText DBText13{this, "NUMERO_PEDIDO", {.align = Align::Left, .bold = true, .chars = 8, .fontSize = 12}};
    TDBText txtSituacaoPedido{
        this, "SITUACAO_PED", {.align = Align::Center, .bold = true, .chars = 16, .fontColor = Color::White}};
    TDBText txtEmpresa{this, "RAZAO_SOCIAL_EMPRESA"};
    TDBText txtEmissao{this, "DATA_EMISSAO", {.chars = 11}};
    TDBText txtRegiao{this, "REGIAO_VENDA"};
    TDBText txtCriacao{this, "CRIACAO", {.chars = 20}};
    /// Stands for both the customer's and the network's balance, of which one is shown.
    TLabel lbSaldo{this, "Saldo"};

    TPageControl PageControl1{this};
    TTabSheet Tab_Produto{this, "&Produtos"};
    TTabSheet TabSheet1{this, "&Descontos"};
    TTabSheet Tab_LocalEntrega{this, "&Entrega"};
    TTabSheet TabFretes{this, "&Fretes"};
    TTabSheet Tab_Exp{this, "E&xportação"};
    TTabSheet tabRemessaContaOrdem{this, "Remessa por Conta e Ordem"};
    TTabSheet tabDistribuicaoRede{this, "Distribuição Rede"};
    TTabSheet tabComissao{this, "Comissão"};

    TPanel pnObervacao{this};
    TGroupBox gbObsCorpo{this, "Observação Corpo da Nota"};
    TGroupBox gbObsFaturamento{this, "Observação Faturamento"};
    TDBMemo DBMemo5{this, {Lista.Q_Observacoes, "OBSERVACAO_PEDIDO"}, {.lines = 2}};
    TDBMemo DBMemo1{this, {Lista.Q_Observacoes, "OBSERVACAO"}, {.lines = 2}};
    TDBMemo DBMemo2{this, {Lista.Q_Observacoes, "OBSERVACAO_CORPO_NOTA"}, {.lines = 2}};
    TDBMemo DBMemo3{this, {Lista.Q_Observacoes, "OBSERVACAO_NOTA"}, {.lines = 2}};

    // ---- The header's fields have been accepted

    /// A new order opens the item form by itself once they all are.
    void IncluiItemSeCompleto();
    /// Focuses the first of the header's opening fields that can take it.
    void FocaCabecalho();

    bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false;
    bool CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true, DataEntrega_OK = true;
    bool QuantidadePrevista_OK = true;

    // ---- _agente: sales team, agent and section

    /// The user is an agent, of that type.
    bool vRepresentanteDigitando = false;
    qint64 vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    /// Agent and customer can be chosen only until the order is saved, or has lines.
    void HabilitaAgenteCliente(bool livre);
    void b_representanteClick();
    void DBEdit1Exit();
    void DBEdit9Exit();
    void dbEquipeVendaExit();
    /// The user's one sales team that has the agent as a member; empty for none or several.
    QString EquipeVendaPadrao(const Variant& representante);

    TQuery Q_Entidade{this};

    TPanel Panel_EquipeVenda{this}, Panel_AgenteCliente{this}, Panel_Secao{this, Oculto};
    TDBEdit dbEquipeVenda{this, "CODIGO_EQUIPE_VENDA", Codigo};
    TSpeedButton b_EquipeVenda{this, Icon::Search, Pesquisa};
    TDBText DBText31{this, "DESCRICAO_EQUIPE_VENDA"};
    TDBEdit DBEdit1{this, "CODIGO_ENTIDADE_REPRESENTANTE", Codigo};
    TSpeedButton b_representante{this, Icon::Search, Pesquisa};
    TDBText txtAgente{this, "NOME_FANTASIA_REPRESENTANTE"};
    TDBEdit DBEdit9{this, "ID_SECAO_COMERCIAL", Codigo};
    TSpeedButton b_secao{this, Icon::Search, Pesquisa};
    TDBText txtSecao{this, "DESCRICAO_SECAO_COMERCIAL"};

    // ---- _cliente

    /// Reopens Q_Cliente for the header's customer and company.
    void ReabreCliente();
    /// Reopens Q_Cliente and Q_Credito_Cliente.
    void AtualizaSituacaoCliente();

    void B_ClienteClick();
    void DBEdit4Exit();
    /// Fills the customer's code, name and sales region after a choice, and the agent when only one serves it.
    void CarregaRegiaoRepresentanteCliente();
    /// The customer's or the network's credit figures.
    void ExibeLimiteRede();

    TQuery Q_Cliente{this};
    /// The state of the customer being typed; vUf_Cliente is the one read when the screen was shown.
    QString v_UF_Cliente;
    /// The customer that Q_Cliente last read.
    Variant clienteAberto;
    qint64 vExigeInfPedidoCompraXML = 0;
    /// The replicated credit history was brought up to date for the order as it is now.
    bool vExecutouAtualizacaoLimiteCredCliente = false;

    TDBEdit DBEdit4{this, "CODIGO_ENTIDADE_CLIENTE", Codigo};
    TSpeedButton B_Cliente{this, Icon::Search, Pesquisa};
    TDBText txtCliente{this, "NOME_CLIENTE"};

    // ---- _categoria and _tabela

    /// Reopens Q_Categoria for the header's category.
    void ReabreCategoria();
    /// The statement, without parameters, of the tables open to the order: kind "L" has only description and number.
    QString alimentaSqlTabelaPreco(const QString& tipo);
    bool ValidaTabelaPreco();
    void DBEdit3Exit();
    /// What a category typed decides: its tabs and panels, its check, and the item form of a new order.
    void ConfiguraCategoria(const Variant& categoria);
    void DBEdit5Exit();
    /// The export and remittance tabs follow the category.
    void ConfiguraAbasCategoria();
    void ConfiguraNumeroReservado();
    /// The currency index of the order's price table, in the country where prices may be in a foreign currency.
    void ValidaIndiceDolar();

    TQuery Q_Categoria{this};
    qint64 vExigeInfQtdeAuxiliar = 0;
    bool vValidarCotaEstoqueComercial = false;

    TDBEdit DBEdit3{this, "SEQUENCIAL_CATEGORIA_PEDIDO", Codigo};
    TSpeedButton B_Categoria{this, Icon::Search, Pesquisa};
    TDBText txtCategoria{this, "DESCRICAO_CATEGORIA"};
    TDBEdit DBEdit5{this, "NUMERO_TABELA", Codigo};
    TSpeedButton B_TabelaPreco{this, Icon::Search, Pesquisa};
    TDBText txtTabelaPreco{this, "DESCRICAO_TABELA_PRECO"};

    // ---- _pagamento: condition and charge species

    static qint64 QuantidadeItensPedido(const Variant& pedido);
    /// The condition can change only while the order has no stored line.
    void HabilitaCondicaoPagamento();
    void DBEdit6Exit();
    void DBEdit11Exit();
    /// The customer's species admitted by the condition, the default one; else that of its last invoiced order of the
    /// category; else the company's.
    Variant buscaEspecieCobrancaPadrao(const Variant& condicao, const Variant& categoria, const Variant& cliente,
                                       const Variant& empresa);

    /// How many of the customer's own species the payment condition admits.
    qint64 especie_pagamento_cliente = 0;
    /// How many of those are the customer's defaults.
    qint64 especie_pagamento_cliente_padrao = 0;

    TDBEdit DBEdit6{this, "CODIGO_CONDICAO_PAGAMENTO", Codigo};
    TSpeedButton B_CondicaoPagamento{this, Icon::Search, Pesquisa};
    TDBText txtCondicaoPagamento{this, "DESCRICAO_CONDICAO_PAGAMENTO"};
    TDBEdit DBEdit11{this, "ID_ESPECIE_COBRANCA", Codigo};
    TSpeedButton B_EspeciePagamento{this, Icon::Search, Pesquisa};
    TDBText txtEspecie{this, "DESCRICAO_ESPECIE_COBRANCA"};
    TDBText txtParcelaMinima{this, "DESCR_VALOR_MIN_PARCELA", {.chars = 11}};

    // ---- _descontos

    void Visualiza_Descontos();

    /// The most that may be granted; 0 is no limit.
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;

    TLabel Label14{this, "Desconto Promocional"}, Label19{this, "%"};
    TLabel Label16{this, "Desconto Financeiro"}, Label22{this, "%"};
    TLabel Label15{this, "Desconto Especial"}, Label21{this, "%"};
    TLabel Label4{this, "Cliente", Oculto}, Label34{this, "* Desconto referênte ao Suframa", Oculto};
    TDBEdit DBEdit2{this, "DESCONTO_PROMOCIONAL", Valor};
    TDBEdit DBEdit8{this, "DESCONTO_DUPLICATA", Valor};
    TDBEdit DBEdit7{this, "DESCONTO_ESPECIAL", Valor};

    // ---- _entrega: date and place, export port and remittance customer

    TQuery Q_LocalEntrega{this};
    TQuery Q_HistoricoReentrega{this};

    TPanel pnlDataEntrega{this}, pnlOrdem{this}, pnlNumeroReservado{this, Oculto};
    TCheckBox CheckBox1{this, "Data Entrega"};
    TDBDateEdit AdrockDBDateTimeEdit1{this, "DATA_ENTREGA", {.enabled = false}};
    TDBEdit edtOrdemCarregamento{this, "ORDEM_CARREGAMENTO", Codigo};
    TDBEdit DBEdit12{this, "PEDIDO_CLIENTE", {.chars = 17, .maxLength = 15}};
    TDBEdit edtObsCont{this, "OBS_CONT", {.chars = 40}};
    TDBEdit edtNumeroReservado{this, "NUMERO_RESERVADO_NOTA", Valor};
    TDBEdit edtSerieReservada{this, "SERIE_RESERVADO_NOTA", {.chars = 4}};

    TPageControl pcEntrega{this};
    TTabSheet TbS_Local{this, "Local"}, TbS_HistoricoReentrega{this, "Histórico Reentrega", Oculto};
    TCheckBox check_enderecoprincipal{this, "Endereço Principal"}, check_outro{this, "Outro"};
    TDBLookupCombo DBLookupComboBox2{this,
                                     "SEQUENCIAL_LOCAL_ENTREGA",
                                     {Q_LocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA", "ENDERECO_LOCAL_ENTREGA"},
                                     {.chars = 60}};
    TSpeedButton B_Local_Entrega{this, Icon::Search, Pesquisa};
    TLabel lb_bairro_local_entrega{this}, lb_cidade_local_entrega{this}, lb_cep_local_entrega{this};
    TLabel lb_uf_local_entrega{this};
    TDBGrid cxGrid_HistoricoReentrega{this, Q_HistoricoReentrega, {.lines = 2}};

    TDBEdit DBEdit14{this, "SEQUENCIAL_PORTO", Codigo};
    TSpeedButton b_porto{this, Icon::Search, Pesquisa};
    TDBText DBText7{this, "DESCRICAO_PORTO"};
    TDBEdit DBEdit15{this, "CODIGO_CLIENTE_REMESSA", Codigo};
    TSpeedButton SpeedButton4{this, Icon::Search, Pesquisa};
    TDBText DBText8{this, "RAZAO_CLIENTE_REMESSA"};
    TDBMemo DBMemo6{this, {Lista.Q_Observacoes, "OBSERVACAO_NOTA_REMESSA"}};
    TGroupBox tabRemessaContaOrdemPanelSituacaoSEFAZ{this, "Situação SEFAZ", Oculto};
    TLabel lbRemessaNegativada{this, "NEGATIVADO - INATIVO NA SEFAZ", {.bold = true, .fontColor = Color::Red}};

    // ---- _frete: freight and commissions

    /// A new order takes the customer's freight modality, or the company's.
    void CarregaModalidadeFretePadrao();
    /// Only freight by the sender (0 and 3) may be charged to the customer.
    void dblkModalidadeFreteCloseUp();
    void cxDBCheckBox1PropertiesChange();

    TQuery Q_ModalidadePadrao{this};
    TQuery Q_ItemComissao{this};

    TDBLookupCombo dblkModalidadeFrete{this,
                                       "CODIGO_MODALIDADE_FRETE",
                                       {Q_ModalidadePadrao, "CODIGO_MODALIDADE_FRETE", "DESC_MODALIDADE"},
                                       {.chars = 55}};
    TDBCheckBox chkCobrarFrete{this, "COBRAR_FRETE_VENDA", "Cobrar Frete do Cliente"};
    TDBEdit edtValorFrete{this, "VALOR_FRETE", Valor};
    TDBGrid cxGridComissao{this, Q_ItemComissao};

    // ---- _gravacao: saving and leaving

    /// Refuses an order below the minimum value of its charge species for the agent.
    void ValidaPedidoMinimoEspecie();
    /// Writes a corrected purchase-order number of a generated order at once.
    void DBEdit12Exit();
    TQuery Q_ExcluirPedido{this};
    /// Lines marked shipped that have no shipped quantity.
    qint64 qtd_item_expedido = 0;

    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SairClick() override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose(CloseAction& action) override;
    void ExcluiPedidoAbandonado();
    /// A new order whose header was stored for a first line, left without lines and not saved by the user.
    bool PedidoAbandonado();
    /// Saves the header, if it is being edited, and goes on editing it.
    void GravaCabecalho();
    /// The same when alterarPedido() allows it; otherwise drops the header's changes. Either way the header stays in
    /// edit.
    void GravaOuCancelaCabecalho();
    /// The save that only stores the header for the window about to open (the stores of the network): it is not
    /// the user's own, so the focus stays where the user was.
    void GravaCabecalhoDePassagem();
    bool gravandoDePassagem = false;

    bool sair = false, GravandoPedido = false, FechandoPedido = false, permiteFechar = true;
    /// Whether closing the screen asks about unsaved changes.
    bool exibeMensagem = true;
    /// The order was new when it was shown: left without lines, the header stored on the way is removed.
    bool pedidoNovo = false;

    // ---- _fechamento and _situacao: closing, reopening, enabling, and what may be edited

    /// Whether the saved order may still be changed here.
    bool alterarPedido();
    /// Whether the customer's tax registration is to be consulted for an order of that category.
    bool ativaConsultaSEFAZ(const Variant& categoriaPedido);

    /// `peloBotao` is false where another step closes the order, as saving one put on a load list meanwhile.
    void B_FecharPedidoClick(bool peloBotao = true);
    void FecharPedido();
    void ReabrirPedido();
    /// The close button's caption, and the negotiated-mix box, from FECHADO.
    void AtualizaBotaoFecharPedido();
    /// Refuses an order without the purchase-order number that its customer requires.
    void ValidaPedidoCliente();
    void btnHabilitaPedidoClick();
    void RegistraOcorrenciaHabilitacao(const QString& motivo, const Variant& cliente);
    void VerificaOrdemTransferencia(const Variant& pedido);
    void BloqueiaPedidoOrdemTransferencia();
    /// The generated order was made by a transfer order, and may only be looked at.
    bool v_gerado_automatico_ordem_transferencia = false;

    /// Reads the order's situation and condition again, and what may be edited follows.
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    void HabilitaEdicaoPedido();
    void HabilitaObservacoesDistribuicao();
    /// After the whole screen was unlocked, closes again what its own rules keep closed.
    void RestauraTravasCabecalho();
    /// An open order that is already on a load list is closed before the user leaves it.
    void ValidaFecharAutomatico();
    /// Whether the purchase-order number of a generated order may still be corrected.
    bool PermiteAlterarPedidoCliente();
    /// The commit step of every save: the observations go with the header.
    void GravaObservacoesPedido(bool excluindo);

    TQuery Q_BuscaSituacao{this};

    TSpeedButton B_FecharPedido{this, "&Fechar", Icon::Lock, {.hint = "Fechar Pedido", .shortcut = "F9"}};
    TGroupBox gbConsultaSefaz{this, "Situação Cliente Sefaz"};
    TLabel txtSituacaoConsultaSefaz{this, "", {.bold = true, .stretch = true}};
    TSpeedButton btnHabilitaPedido{this, "&Habilitar Pedido", Icon::Approve};

    // ---- _itens: the order's lines

    /// Reopens Q_Item_Pedido and Q_Peso for the order.
    void ReabreItens();
    /// Opens Q_PPL_TABELA_PRECO, the candidate prices of a product for the order's terms and a line: the current one
    /// of Q_Item_Pedido unless another row is given. Without a company, the list's.
    void AbrePrecosProduto(const Variant& tabela, const Variant& produto, const Variant& linha, double peso,
                           double quantidadePrevista, const TDataSet* item = nullptr, const Variant& empresa = {});
    /// The price ceiling of a line, over prices rounded to 4 places: returns, or aborts the post.
    void VerificaPrecoMaximo(double valorUnitario, double precoLiberado, double precoMaximo);

    TQuery Q_Item_Pedido{this};
    TQuery Q_Peso{this};
    TQuery Q_PPL_TABELA_PRECO{this};
    /// An existing line is being changed in the item form.
    bool modifica_item = false;
    /// 1 while the order has no lines.
    int realiza_consulta = 1;
    /// The product line of the product chosen last in the item form.
    Variant sequencial_linha;
    /// The product of the line before it was changed.
    Variant old_sequencial_produto;
    /// The order's category needs approval; set by the price ceiling.
    bool necessitaAprovacao = false;
    /// The item form has closed.
    bool inseriu = false;

    TDBGrid cxGridItens{this, Q_Item_Pedido, {.lines = 4}};
    TPanel Panel2{this};
    TSpeedButton B_Adiciona{this, "Inclui", Icon::Add, {.hint = "Inclui Itens Pedido"}};
    TSpeedButton B_Altera{this, "Altera", Icon::Edit, {.hint = "Altera Itens Pedido"}};
    TSpeedButton B_Exclui{this, "Exclui", Icon::Remove, {.hint = "Exclui Itens Pedido"}};
    TDBDateEdit edtDataEmbarque{this, "DATA_EMBARQUE"};
    TDBText txtPesoTotal{this, {Q_Peso, "PESO_BRUTO"}, {.bold = true, .chars = 14}};
    TDBText txtValorTotal{this, {Q_Item_Pedido, "VALOR_TOTAL_GERAL_PEDIDO"}, {.bold = true, .chars = 16}};

    // ---- _acoes: changing and cutting a line, and the returned invoice

    /// Whether the line may be cut: not while it is being shipped.
    bool PermiteCortarItem(const Variant& item);

    TSpeedButton btnListaCortesProdutos{this, Icon::List, {.hint = "Lista de Cortes de Produtos"}};
    TSpeedButton btnCortarProdutoPedido{this, Icon::Cut, {.hint = "Cortar Produto do Pedido"}};
    TLabel pnlMensagemGrid{
        this, "* Preço unitário venda menor que o preço mínimo permitido", {.fontColor = Color::Red, .visible = false}};
    TPanel pnlNotaDevolucao{this, Oculto};
    TDBEdit DBNotaDevolucao{this, "NOTA_DEVOLUCAO", Codigo};
    TSpeedButton b_nota_dev{this, Icon::Search, Pesquisa};
    TDBText txtNotaDevolucao{this, "DESC_ENTRADA_DEV"};

    TMenuItem Adiciona1{this, B_Adiciona}, Altera1{this, B_Altera}, Exclui1{this, B_Exclui};
    TMenuItem ListaCortes1{this, btnListaCortesProdutos}, CortarProduto1{this, btnCortarProdutoPedido};
    TPopupMenu PopupItens{this, {&Adiciona1, &Altera1, &Exclui1, nullptr, &ListaCortes1, &CortarProduto1}};

    // ---- _mix: the negotiated quantity, minimum prices and the price release

    /// Fills the lines' column "Preço Mínimo".
    void AtualizaPrecoMinimoItens();
    /// The price table's minimum for the line, for the order's terms, that quantity and that company and table. The
    /// line's own product line is priced, whichever product the item form chose last.
    TPrecoMinimo ConsultaPrecoMinimo(const TDataSet& item, double quantidadePrevista, const Variant& empresa,
                                     const Variant& tabela);
    /// To 2 or 4 places, ties to even; and cut to that many places.
    static double Arredondar(int casas, double valor);
    static double TruncarCasas(int casas, double valor);
    /// What the column "Preço Mínimo" shows, by line.
    std::map<qint64, double> precoMinimoItens;

    TGroupBox gbQtdeNegociadaMixProduto{this, "Quantidade Negociada Por Pedido (Mix de Produtos)", Oculto};
    TDBEdit edtQuantidadePrevista{this, "QUANTIDADE_PREVISTA", {.chars = 10}};
    TDBText txtRestanteMix{this, "RESTANTE_MIX_PRODUTO", {.bold = true, .chars = 10}};
    TSpeedButton btnCalcular{this, "&Calcular", Icon::Run, {.hint = "Calcula Preço Mínimo para os itens do pedido"}};
    TSpeedButton btnLiberarPrecoVenda{this, Icon::Unlock, {.hint = "Liberar Preço de Venda", .shortcut = "F6"}};

    // ---- _limites: the customer's credit

    /// The refusal of an order over the customer's credit, which tells of the request for more when the user may make
    /// it.
    QString AvisoLimiteCredito() const;
    /// Whether adding that value to the order goes beyond the limit.
    bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente);
    bool UltrapassouLimitePedido(double valorPendente);
    bool UltrapassouLimiteDia(double valorPendente);
    /// The three checks in turn, as a change that adds that value asks them: a refusal is shown and aborts.
    void ExigeLimitesCliente(double valorPendente);
    /// The customer's limit per order or per day; 0 is none.
    double LimitePedido() const;

    TQuery Q_Credito_Cliente{this};

    TGroupBox gbSituacaoCliente{this, "Situação do Cliente "};
    /// Whose figures are shown: "Cliente" or "Rede".
    TLabel lbTitularCredito{this, "Cliente", {.bold = true}};
    TLabel lbLimitePedido{this, "Limite p/ Pedido"};
    TDBText dbSituacaoCliente{this, {Q_Credito_Cliente, "DESCRICAO_SITUACAO"}, {.bold = true}};
    TDBText dbLimiteCredito{this, {Q_Credito_Cliente, "VALOR_CREDITO_TOTAL"}, Valor};
    TDBText dbTolerancia{this, {Q_Credito_Cliente, "VALOR_TOLERANCIA_CTG"}, Valor};
    TDBText dbDebito{this, {Q_Credito_Cliente, "VALOR_DEBITO_FINANCEIRO"}, Valor};
    TDBText dbPedidosPendentes{this, {Q_Credito_Cliente, "VALOR_DEBITO_PED_EXIBICAO"}, Valor};
    TDBText dbSaldoC{this, {Q_Credito_Cliente, "VALOR_DISPONIVEL_EXIBICAO"}, {.bold = true, .chars = 14}};
    TDBText dbSaldoR{
        this, {Q_Credito_Cliente, "VALOR_DISPONIVEL_EXIBICAO"}, {.bold = true, .chars = 14, .visible = false}};
    TDBText dbLimitePedidoC{this, {Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO"}, Valor};
    TDBText dbLimitePedidoR{this, {Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO_REDE"}, {.chars = 14, .visible = false}};
    TDBText dbVencimentos{this, {Q_Credito_Cliente, "VENCIMENTOS"}};
    TDBText dbObsAtualizacaoLimiteCredito{this, {Q_Credito_Cliente, "OBSERVACAO_ATUALIZACAO"}};
    TSpeedButton btnAtualizaLimiteCredito{
        this, Icon::Refresh, {.hint = "Atualizar Situação do Cliente", .shortcut = "F5"}};
    TSpeedButton B_SolicitaCredito{this, "Solicitar &Crédito", Icon::Money};
    TPanel pnlLogoAnaliseCredito{this, Oculto};
    TImage imgFoto{this, {.chars = 24, .lines = 2}};

    // ---- _cartao: the card payment link

    void GeraSuperLinkCartao();

    TPanel pnlSituacaoPagamento{this, Oculto};
    TDBText txtSituacaoPagamento{this, "DESCRICAO_CARTAO_SITUACAO", {.bold = true}};
    TSpeedButton btnSituacaoPagamento{
        this, Icon::History, {.hint = "Consultar Histórico das Transações de Pagamento", .shortcut = "F7"}};

    // ---- _distribuicao: the split over a network's stores

    void MontaGradeDistribuicaoRede();
    /// Gives every line a row of the split, with the order's stores.
    void SincronizaDistribuicaoRede();
    /// The total of the current row if that column, counted from 1, held the value.
    double calculaTotalDistribuido(const Variant& novoValor, int coluna);
    /// The stores' orders were already generated from this one.
    bool DistribuicaoRedeGerada();
    /// This order was generated from a distribution order.
    bool PedidoOrigemDistribuicaoRede();

    TQuery Q_ItemDistribuicaoRede{this};

    TCheckBox ckbDistribuicaoRede{this, "Distribuição Rede"};
    TSpeedButton btnDestinos{this, "Des&tinos", Icon::Users, {.hint = "Adicionar Clientes Distribuição"}};
    TDBGrid cxGridDistribuicaoRede{this, Q_ItemDistribuicaoRede};

private:
    // Opening and layout
    void Arrange();
    Layout Cabecalho();
    Layout SituacaoCliente();
    Layout Produtos();
    Layout Entrega();
    void DefineColunas();

    // Opening
    void ConfiguraBotoesItens();
    void ConfiguraCreditoCliente();

    // _agente
    void LigaAgente();
    NamedValues FiltroRepresentantes(const Variant& representante, const Variant& cliente);
    /// The database user as the agent of a new order.
    void PreencheRepresentanteConectado();
    /// Agent and customer can be chosen in a new order only, and by an agent user of a team only if he supervises.
    void HabilitaRepresentanteCliente();

    // _cliente
    void LigaCliente();
    void Q_ClienteAfterOpen();
    NamedValues RegioesDoRepresentante(bool mesmaRegiao);
    void AtribuiRegiaoCliente();
    void VerificaClienteDoRepresentante();
    void CarregaCliente();
    void AtualizaHistoricoCredito(const Variant& cliente, const Variant& empresa);

    // _categoria and _tabela
    void LigaCategoria();
    void LigaTabelaPreco();
    NamedValues FiltroCategorias(const Variant& categoria, bool daEmpresa);
    NamedValues FiltroTabelas(const char* dono, const Variant& empresa);
    void AplicaNegociacaoTabela(const Variant& tipoQuantidade, const Variant& variacao);
    void PropoeCategoria();
    void PropoeTabelaPreco();

    // _condicao
    void LigaPagamento();
    NamedValues FiltroCondicoes(bool principal);
    NamedValues FiltroEspecies(bool doCliente, bool daCondicao);
    void AplicaEspecie(const TDataSet& especie);
    void PropoeCondicaoPagamento();
    void PropoeEspecieCobranca();
    void DetalhaEspeciesCliente();

    // _entrega
    void LigaEntrega();
    void AbreLocaisEntrega(bool outro);
    void MostraLocalEntrega();
    void MostraEnderecoEntrega(bool mostra);
    void ReabreLocalEntrega();

    // _situacao
    void LigaSituacao();
    bool CabecalhoCompleto() const;
    /// In a new order, the first header field that is still to be accepted.
    void FocaCampoPendente();

    // _condicao, on activation
    void VerificaEspecieAutorizada();

    // _gravacao
    void LigaGravacao();
    /// On a save, an order that is on no load list may be closed at once.
    void PerguntaFecharPedido();

    // _frete
    void LigaFrete();

    // _fechamento and _situacao
    void LigaFechamento();

    // _itens
    void LigaItens();
    /// Chooses whether a changed line also writes its commission.
    void DefineGravacaoItens();
    void Q_Item_PedidoBeforeOpen();
    void Q_Item_PedidoAfterOpen();
    void Q_Item_PedidoBeforeInsert();
    void Q_Item_PedidoAfterInsert();
    void Q_Item_PedidoAfterScroll();
    void Q_Item_PedidoAfterPost();
    void Q_Item_PedidoBeforeDelete();
    void Q_Item_PedidoAfterDelete();
    void B_AdicionaClick();
    void B_ExcluiClick();
    /// Agent and customer stay as they are once the order has lines.
    void TravaAgenteCliente();
    void GravaDistribuicaoItem();

    // _itens_regras: the checks before a line is written
    void Q_Item_PedidoBeforePost();

    // _acoes
    void LigaAcoes();
    void B_AlteraClick();
    /// The lines, and the customer's credit, once a cut changed them.
    void AtualizaAposCorte();
    void cxGridItensDBTVCustomDrawCell(GridCell& cell);
    void ckbDistribuicaoRedeClick();
    void DBNotaDevolucaoExit();

    // _mix
    void LigaMix();
    void edtQuantidadePrevistaExit();
    void btnCalcularClick();
    // _liberacao
    void btnLiberarPrecoVendaClick();

    // _limites
    void LigaLimites();
    /// The statement of Q_Credito_Cliente: the standard one, or that over the replicated history.
    QString SqlCreditoCliente() const;
    void Q_Credito_ClienteAfterOpen();
    void btnAtualizaLimiteCreditoClick();
    void B_SolicitaCreditoClick();

    // _cartao
    void LigaCartao();

    // _distribuicao
    void LigaDistribuicao();
    void btnDestinosClick();
    void Q_ItemDistribuicaoRedeBeforePost();
};

inline FormVar<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;
