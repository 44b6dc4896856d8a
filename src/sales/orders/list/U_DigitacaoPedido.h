// The list of sales orders. It owns the order header, MainTable, which the detail screen edits: the header's defaults
// and checks are events of that query, and run whichever screen saves it.
#pragma once

#include "frame/Frame.h"

/// The currency index of the open order's price table.
inline double CodigoIndiceAtual = 0;

/// Whether the company is in the country (5860) where orders may be priced in a foreign currency.
bool UsaMoedaEstrangeira();

/// The route planner's return of an order; both 0 when it has none.
struct TRetornoPedido {
    qint64 idRoteirizador = 0;
    qint64 idRoteirizadorPedido = 0;
};

class TF_DigitacaoPedido : public TF_EntryGrid5 {
public:
    TF_DigitacaoPedido();

    void FormShow() override;

    // ---- The company, its parameters and the user's rights

    /// Reopens Q_VerificaPermissao, as every decision that reads it does first.
    void BuscaPermissaoUsuario();

    TQuery Q_Empresa{this};
    TQuery Q_Parametros{this};
    TQuery Q_VerificaPermissao{this};
    TLookupCombo ComboEmpresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 44}};

    QString origem;
    /// "R": orders are organised by sales region; "E": by sales team.
    QString vFiltro_digitacao_pedido;
    qint64 vGerarRomaneioPedido = 0;
    bool ProcessoSimplificadoExpedicaoManual = false;
    /// These two are read when the list is shown, and stay empty while it only holds an order.
    qint64 v_controla_numeracao_pedido = 0;
    QString vCalculoFaturamento;

    // ---- The header record

    /// Narrows MainTable to one order, for a caller that does not show the list.
    void AbrePedido(const Variant& empresa, const Variant& pedido, TDateTime emissao);
    void MainTableAfterOpen() override;
    /// Refuses a customer whose entity's or own postal code, city or municipality code is missing.
    void VerificaEnderecosCliente();
    void MainTableAfterPost() override;

    /// The observation texts of one order, which are saved with its header.
    TQuery Q_Observacoes{this};
    /// The order query with its markers, from which every search starts.
    QString MainTableOriginal;
    /// The post under way only changes the mark SELECIONA, so the header's rules do not apply.
    bool vSelecao = false;
    bool validarGravacaoPedido = true;
    bool vValidouDuplicidadePedido = false;
    /// Why the detail screen was opened.
    bool novo = false, altera = false;
    /// How the open order's price table negotiates quantities: for the whole order, or line by line.
    bool vExibirQtdeNegociadaMixProduto = false, vQtdeNegociadaPorItem = false;

    // ---- The search

    /// The sales team, and the sales region, that is being searched for; otherwise "0".
    QString EqpVenda() const;
    QString RegVenda() const;

    void B_LocalizaClick() override;
    /// Enables or greys together the period, the date type, the price-release box and the situation boxes.
    void HabilitaFiltrosPeriodo(bool enabled);

    TComboBox ComboPeriodo{
        this, {"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado", "Periodo Personalizado"}};
    TLabel lbPeriodo{this, "Perío&do"};
    TPanel pnData{this, {.visible = false}};
    TDateEdit Data{this};
    TLabel lb1{this, "a"};
    TDateEdit DataFinal{this};
    TComboBox ComboTipoData{this, {"Emitidos", "Faturados"}};
    TComboBox ComboCampo{this,
                         {"Número Pedido", "Categoria", "Romaneio", "Cliente", "CNPJ/CPF Cliente", "Equipe de Venda",
                          "Região de Venda"}};
    TComboBox ComboOperador{this, {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}};
    TEdit Word_Search{this, {.chars = 18, .upperCase = true}};
    TPanel pnPesqCliente{this, {.visible = false}};
    TSpeedButton btnPesquisaCliente{this, Icon::Search, {.hint = "Pesquisar Cliente", .shortcut = "F3"}};
    TLabel lbCliente{this, "", {.stretch = true}};
    TPanel pnPesqEquipeVendas{this, {.visible = false}};
    TSpeedButton btnPesqEquipeVendas{this, Icon::Search, {.hint = "Pesquisar Equipe de Vendas", .shortcut = "F3"}};
    TLabel lbEquipeVendas{this, "", {.stretch = true}};
    TPanel pnPesqRegiaoVenda{this, {.visible = false}};
    TSpeedButton btnPesqRegiaoVenda{this, Icon::Search, {.hint = "Pesquisar Região de Vendas", .shortcut = "F3"}};
    TLabel lbRegiaoVenda{this, "", {.stretch = true}};
    TPanel pnl_aguardando_liberacao_preco{this, {.visible = false}};
    TCheckBox cb_somente_aguardando_liberacao{this, "Somente Pedidos aguardando li&beração de preço"};

    TGroupBox gbSituacoes{this, "Situações"};
    TCheckBox cbSituacoes{this, " &Todas Situações ", {.checked = true, .name = "cbSituacoes"}};
    TCheckBox cbIncompletos{this, " Incompletos", {.checked = true, .fontColor = Color::Red}};
    TCheckBox cbPendentes{this, " Pendentes", {.checked = true, .fontColor = Rgb(30, 144, 255)}};
    TCheckBox cbAprovados{this, " Aprovados", {.checked = true, .fontColor = Color::Blue}};
    TCheckBox cbEmExpedicao{this, " Em Expedição", {.checked = true, .fontColor = Rgb(0, 255, 128)}};
    TCheckBox cbFaturados{this, " Faturados", {.checked = true, .fontColor = Color::Gray}};
    TCheckBox cbCancelados{this, " Cancelados", {.checked = true, .fontColor = Rgb(140, 0, 140)}};
    TCheckBox cbReprovados{this, " Reprovados", {.checked = true, .fontColor = Rgb(255, 111, 40)}};
    TCheckBox cbExpedidos{this, " Expedidos", {.checked = true, .fontColor = Color::Green}};

    TPanel pnlProducaoEncomenda{this, {.visible = false}};
    TGroupBox gbProducaoEncomenda{this, "Encomenda"};
    TCheckBox ckbProducaoSobEncomenda{this, "&Produção sob Encomenda", {.checked = true}};
    TCheckBox ckbProducaoSobEncomendaPlanejamento{this, "Planejamento", {.checked = true}};
    TCheckBox ckbProducaoSobEncomendaProduzindo{this, "Produzindo", {.checked = true}};
    TCheckBox ckbProducaoSobEncomendaFinalizado{this, "Finalizado", {.checked = true}};
    TCheckBox ckbProducaoSobEncomendaEstoque{this, "Estoque", {.checked = true}};

    /// A search is re-run after the detail or the load-list screen closed: a single hit is not opened.
    bool ChamadaTelaDetalhe = false;

    // ---- The list and its actions

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_PrintClick() override;
    void Ativa_Desativa_Botoes() override;
    void MarcaSelecao(int valor);
    void InverteSelecao();
    /// The rows shown by the grid whose print mark is set.
    int QuantidadeSelecionados() const;

    TQuery Q_ItemPedido{this};
    TQuery Q_Funcionario{this};
    TDBGrid view_ItemPedido{this, Q_ItemPedido};
    TDBGrid grd_Pedido{this, MainTable};

    TSpeedButton B_Pesquisa_Principal{this, "Est&oque", Icon::Package, {.hint = "Consulta Saldo Estoque"}};
    TSpeedButton B_Carregamento{this, "&Gerar Romaneio", Icon::Run, {.changes = true, .hint = "Gerar Romaneio"}};
    TSpeedButton B_Cancela{this, "&Cancela", Icon::Cancel, {.changes = true, .hint = "Cancelar Pedido"}};
    TSpeedButton B_MoverPedido{
        this, "&Mover", Icon::Swap, {.changes = true, .hint = "Mover o pedido para outra Empresa"}};
    TButton b_SelecionarTodos{this, "", Icon::SelectAll, {.hint = "Selecionar Todos"}};
    TButton b_DesmarcarTodos{this, "", Icon::SelectNone, {.hint = "Desmarcar Todos"}};
    TButton b_InverterSelecao{this, "", Icon::Refresh, {.hint = "Inverter Seleção"}};
    TButton btnExportaExcel{this, "", Icon::Spreadsheet, {.hint = "Exportar para Excel"}};
    TButton b_Expandir{this, "", Icon::Down, {.hint = "Expandir Ítens"}};
    TButton b_Retrair{this, "", Icon::Up, {.hint = "Retrair Ítens"}};
    TMenuItem Localiza1{this, "Localiza"};
    TMenuItem Estoque1{this, "Estoque"};

    // ---- Cancelling and moving

    void Cancela_Pedido(double pedido);
    TRetornoPedido verificaPedidoTemRoteirizador(qint64 empresa, qint64 pedido);
    /// Reopens the list as it was searched, on the same row.
    void AtualizaPedidos();

    // ---- Load lists

    bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
    bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa);

    QString usuarioInclusaoRomaneio;
    TDateTime dataInclusaoRomaneio;

    // ---- The header's save checks

    void geraRegistroNumeroReservado();
    /// "H" enabled (or no legal entity), "B" blocked, "N" the register gave no answer.
    QString ConsultaSituacaoCadastral(const Variant& cliente, const Variant& empresa);

    TQuery Q_EspecieCobranca{this};
    TQuery Q_AcordoComercial{this};
    double codigo_agente = 0;
    double CODIGO_CLIENTE_REFATURAMENTO = 0;

    // ---- Tax registration

    void ConsultaClienteNotaRemessaSituacaoSEFAZ();

private:
    void Arrange();
    void CarregaItensPedidos();
    void Q_EmpresaAfterScroll();

    // The search
    void LigaPesquisa();
    QString SqlItemPedido;
    /// The situation boxes in the order in which the search counts them.
    std::vector<TCheckBox*> Situacoes();
    std::vector<TCheckBox*> ProducoesEncomenda();
    void ComboCampoCloseUp();
    void ComboPeriodoCloseUp();
    void Word_SearchExit();
    void Word_SearchKeyDown(KeyEvent& key);
    void PesquisaCodigo(const QString& sql, const NamedValues& valores);
    void SituacaoClick(TCheckBox& box);
    void verificaTodasSituacoes();
    void verificaTodasProducaoEncomenda(TCheckBox& box);
    void cxButton1Click();
    TSpeedButton cxButton1{this, "Salvar filtros", {.visible = false}};

    // The actions
    void LigaAcoes();
    void ReabreLista();
    void AtualizaBotoesPedido();
    void AlteraMarcas(const std::function<std::optional<int>(int)>& nova);
    void B_Pesquisa_PrincipalClick();
    void B_CancelaClick();
    void B_MoverPedidoClick();
    void B_CarregamentoClick();
    bool PedidoCancelado() const;

    // The save checks
    void LigaGravacao();
    void MainTableBeforePost();
    void VerificaGrupoIcmsItens();
    void VerificaEndereco(const QString& consulta, const QString& semCep, const QString& semCidade);

    // The header record
    void LigaCabecalho();
    void MainTableAfterInsert();
    void PreencheEquipeVenda();
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();
    void ValidaPrazoEntrega();
};

inline FormVar<TF_DigitacaoPedido> F_DigitacaoPedido;
