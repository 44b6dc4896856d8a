// The form in which one line of a sales order is typed or changed. It has no data of its own: its MainTable is the
// detail screen's Q_Item_Pedido, whose rules read this form while a line is posted. Each section below is a source
// file.
#pragma once

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
    static constexpr ControlOptions Codigo{.chars = 8};
    static constexpr ControlOptions Pesquisa{.hint = "Pesquisar (F3)"};
    static constexpr ControlOptions Oculto{.visible = false};
    static constexpr ControlOptions Numero{.chars = 12};
    static constexpr ControlOptions Estoque{.chars = 10, .format = ",0.000"};

public:
    /// The detail screen must exist.
    TF_DigitacaoPedidoDetalheProduto();

    TF_DigitacaoPedidoDetalhe& Detalhe = *F_DigitacaoPedidoDetalhe;
    TF_DigitacaoPedido& Lista = Detalhe.Lista;
    /// The order header.
    TQuery& Pedido = Lista.MainTable;

    // ---- The form: opening, the product, quantities and saving

    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    /// Enter moves on as Tab does, a grid's rows and a radio group included (see the definition).
    void FormKeyPress(QChar& key) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    bool RegistroMudou() const override;

    /// Puts the focus back after a message: on the product of a new line, on the quantity of another.
    void FocaEditAposMensagem();
    /// Raises when the line's quantity is below what was already shipped.
    void VerificaExpedicao();
    /// Whether the order may still be changed decides which pages are editable.
    void HabilitaEdicao();
    void HabilitaFormaExpedicao();
    bool PermiteAlterarFormaExpedicao();
    bool FormaExpedicaoTravada();
    void Codigo_ProdutoExit();
    /// The commercial stock of the typed product.
    void Estoque_Vendas();
    /// The sales quota of the product.
    void AbreDisponibilidade();

    TQuery Q_Estoque_venda{this};
    TQuery Q_Disponibilidade{this};
    TQuery Q_Parametro_Funcionario{this};
    TQuery Q_CodigoProdutoClienteAnterior{this};

    Variant sequencial_produto;
    qint64 Codigo_Almoxarifado = 0;
    QString Old_produto, New_produto;
    double Old_quantidade = 0, New_quantidade = 0;
    /// The quantity of an existing line when the form opened.
    double Quantidade = 0;
    /// The unit of an existing line in the form's letters ("U" for the line's "UN"), as the form showed it; empty for a
    /// new line.
    QString unidadeMostrada;
    bool Gravou = false;
    /// "UN" or "KG": the line's unit, which the billing unit must differ from.
    QString vUnidadeMedida;
    /// 1 while the billing-criterion page is offered.
    qint64 vVisualizaCriterioFat = 0;
    /// The shipping mode when the form was shown.
    QString ChkFormaExpedicaoOLD;
    /// The weight unit of the product chosen last.
    QString unidadePeso;

    TPageControl PageControl1{this};
    TTabSheet TabSheet1{this, "Geral"};
    TTabSheet TabSheet2{this, "Critério Expedição"};
    TTabSheet TabSheet3{this, "Critério Faturamento"};
    TTabSheet tabObs{this, "Observação"};
    TTabSheet TabSheetExport{this, "Exportação"};

    TDBEdit Codigo_Produto{this, "CODIGO_PRODUTO", {.chars = 10}};
    TSpeedButton B_Produto{this, Icon::Search, Pesquisa};
    TDBText DBText1{this, "NOME", {.bold = true}};
    TDBRadioGroup dbRgTipoUnidadeMedida{
        this, "TIPO_UNIDADE_MEDIDA", "Tipo de Medida", {{"Unidade", "U"}, {"Quilos", "P"}}};
    TDBRadioGroup AdrockDBRadioGroup2{this, "MODO_EMBARQUE", "Forma de Expedição", {{"Leitor", "L"}, {"Manual", "B"}}};
    TLabel lblTipoVenda{this, "Tipo Venda"};
    TDBRadioGroup rgTipoVenda{this, "PRODUTO_ENCOMENDA", "", {{"Estoque", "0"}, {"Por Encomenda", "1"}}};
    TDBEdit DBEdit2{this, "QUANTIDADE", Numero};
    TDBText DBText5{this, "DESC_UNIDADE", {.chars = 8}};
    TPanel pnlRefaturamento{this, Oculto};
    TDBEdit edtQtdeExpedido{this, "QUANTIDADE_EXPEDIDO", Numero};
    TDBEdit DBEdit3{this, "VALOR_UNITARIO", Numero};
    TDBEdit DBEdit5{this, "DESCONTO", {.chars = 6, .visible = false}};
    TLabel Label9{this, "Comissão", Oculto}, Label12{this, "%", Oculto};
    TDBEdit DBEdit1{this, "COMISSAO", {.chars = 6, .visible = false}};
    TDBText DBText3{this, "VALOR_TOTAL", {.bold = true, .chars = 14}};
    TDBText DBText4{this, "VALOR_TOTAL_GERAL_PEDIDO", {.bold = true, .chars = 14}};
    TPanel pnlItemPedidoQtdeAuxiliar{this, Oculto};
    TDBEdit DBEdit10{this, "QUANTIDADE_AUXILIAR", Numero};
    TDBText DBText12{this, "DESC_UNIDADE_PRODUTO"};
    TPanel pnlProdutoCliente{this, Oculto};
    TDBEdit edtItemPedidoCliente{this, "CODIGO_ITEM_PEDIDO_CLIENTE", Codigo};
    TDBEdit edtCodigoProdutoCliente{this, "CODIGO_PRODUTO_CLIENTE", {.chars = 20}};
    TLabel lbDescMedia{this, "Peso Médio :"};
    TLabel lbMedia{this, "0,000", {.bold = true, .chars = 10}};
    TLabel lb_descricao_preco{this, "", {.fontColor = Color::Blue, .stretch = true}};

    TGroupBox gbEstoqueVirtual{this, "Estoque Comercial"};
    TDBText txtEstoqueCaixas{this, {Q_Estoque_venda, "DISPONIVEL_CAIXA"}, Estoque};
    TDBText txtEstoquePeso{this, {Q_Estoque_venda, "DISPONIVEL_PESO"}, Estoque};
    TDBText txtEstoqueUnidade{this, {Q_Estoque_venda, "UNIDADE_MEDIDA"}, {.chars = 4}};
    TSpeedButton btnAtualizaEstoque{this, Icon::Refresh, {.hint = "Atualizar Situação do Cliente", .shortcut = "F5"}};
    TGroupBox gbEstoqueDisponibilidade{this, "Estoque Vendas (Cota)"};
    TDBText txtCotaCaixas{this, {Q_Disponibilidade, "DISPONIVEL"}, Estoque};
    TDBText txtCotaPeso{this, {Q_Disponibilidade, "DISPONIVEL_PESO"}, Estoque};
    TDBText txtCotaUnidade{this, {Q_Disponibilidade, "UNIDADE_MEDIDA"}, {.chars = 4}};
    TSpeedButton SpeedButton1{this, Icon::Refresh, {.hint = "Atualizar Situação do Cliente", .shortcut = "F5"}};

    // Shipping criterion page: production day, sales order and slaughter destination
    TDBCheckBox DBCheckBox1{this, "PERMITE_CARREGAR_PRODUCAO_DIA", "Permite Carregar Produção Dia"};
    TPanel pnlDesativarValidacaoOrdemVenda{this, Oculto};
    TDBCheckBox DBCheckBox2{this, "DESATIVAR_CONTRATO", "Desativar Validação da Ordem de Venda"};
    TLabel Label18{this, "Ordem de Venda"};
    TDBEdit DBEdit9{this, "ID_ORDEM_VENDA", Codigo};
    TSpeedButton b_OrdemVenda{this, Icon::Search, Pesquisa};
    TDBText DBText9{this, "DESC_ORDEM_VENDA"};
    TLabel Label28{this, "Mercado Destino"};
    TDBEdit dbedtDestinoAbate{this, "ID_DESTINO_ABATE", Codigo};
    TSpeedButton btnDestinoAbate{this, Icon::Search, Pesquisa};
    TDBText DBText15{this, "DESCRICAO_DESTINO_ABATE"};

    // Billing criterion page
    TDBEdit DBEdit4{this, "CODIGO_PRODUTO_FATURAMENTO", {.chars = 10}};
    TSpeedButton b_DescFaturamento{this, Icon::Search, Pesquisa};
    TDBText txtProdutoFaturamento{this, "NOME_PRODUTO_FATURAMENTO"};
    TDBEdit DBEdit6{this, "UNIDADE_MEDIDA_FATURAMENTO", {.chars = 6, .upperCase = true}};
    TSpeedButton btnUnidade{this, Icon::Search, Pesquisa};
    TDBText txtUnidadeFaturamento{this, "DESC_UNIDADE_MEDIDA_FAT"};
    TDBEdit DBEdit7{this, "QUANTIDADE_FATURAMENTO", Numero};
    TDBEdit DBEdit8{this, "VALOR_UNITARIO_FATURAMENTO", Numero};
    TDBText DBText8{this, "VALOR_TOTAL_FATURAMENTO", {.bold = true, .chars = 14}};

    TDBMemo DBMemo1{this, "OBSERVACAO", {.lines = 14}};

    // ---- _preco: price table, price, averages, total and commission

    double RetornaPrecoProduto(const QString& codigoProduto);
    void CalculaMedia();
    void Valor_Total();
    bool PermiteAlterarPreco(const Variant& tabela);
    bool validaTabelaPrecoItem();
    bool ValidaPermissaoUsuario(double novaComissao);
    /// The commission proposed for the line's product.
    void ComissaoPadrao();
    /// Fetches the price, as the product and quantity exits do.
    void BuscaPreco();

    TQuery Q_TabelaPreco{this};
    TQuery Q_Comissao{this};

    Variant vSequencialTabelaPreco;
    bool vMultiTabelaAppPedido = false;
    bool AlteraPreco = true;
    double v_preco_tabela = 0;
    double xPeso = 0, MediaPeso = 0;
    qint64 MediaQuantidade = 0;
    /// The commission proposed at the last product exit.
    double OldComissao = 0;
    /// Whether a product exit has proposed OldComissao.
    bool comissaoProposta = false;

    TPanel pnlTabelaPreco{this, Oculto};
    TDBLookupCombo cmbTabelaPreco{
        this, "SEQUENCIAL_TABELA_PRECO", {Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO", "DESCRICAO"}, {.chars = 40}};

    // ---- _criterios: shipping criteria and reservations

    void AtualizaCriterios();
    void ConfiguraCriterio();
    void ConfiguraColunasCriterio();
    void AtualizaDadosReserva();

    TQuery Q_CriterioExpedicao{this};
    TQuery Q_ReservaPallet{this};
    TQuery Q_ReservaCaixa{this};
    TQuery Q_Reserva{this};
    /// 1 once the criterion dialog was shown or a criterion deleted.
    int criterio = 0;
    /// 0 while a criterion is added, 1 while one is altered.
    int situacao_alteracao = 0;
    /// The quantity of the criterion being altered.
    qint64 peso_anterior = 0;
    /// The line's quantity in units, its product's composition counted.
    double quantidade_pedido = 0;

    TGroupBox gbCriterio{this, " FIFO / FEFO "};
    TRadioButton RBDataProducao{this, "Data de Produção", {.checked = true}};
    TRadioButton RbDataValidade{this, "Data de Validade"};
    TDBGrid DBGrid1{this, Q_CriterioExpedicao, {.lines = 4}};
    TToolButton B_Adiciona{this, "", Icon::Add, {.hint = "Inclui Itens Pedido"}};
    TToolButton B_Altera{this, "", Icon::Edit, {.hint = "Altera Itens Pedido"}};
    TToolButton B_Exclui{this, "", Icon::Remove, {.hint = "Exclui Itens Pedido"}};
    TGroupBox gbReservas{this, " Reservas "};
    TDBGrid DBGridResrvaPallet{this, Q_ReservaPallet, {.lines = 3}};
    TDBGrid DBGridReservaCaixas{this, Q_ReservaCaixa, {.lines = 3}};
    TToolButton btnReservaPallet{this, "", Icon::Add, {.hint = "Inclui Itens Pedido"}};
    TToolButton btnExcluiReservaPallet{this, "", Icon::Remove, {.hint = "Exclui Itens Pedido"}};
    TToolButton btnReservaCaixa{this, "", Icon::Add, {.hint = "Inclui Itens Pedido"}};
    TToolButton btnExcluiReservaCaixa{this, "", Icon::Remove, {.hint = "Exclui Itens Pedido"}};
    TLabel lblTotalDoITemValor{this, "00", {.bold = true}};
    TLabel lblFaltamValor{this, "0", {.bold = true, .fontColor = Color::Red}};

    // ---- _campanha: FIFO campaigns

    bool CampanhaValidaProduto(const QString& codigoProduto);
    /// Offers the campaign field when the product is in a campaign that the agent may use.
    void OfereceCampanha();
    void edtI_CamanhaFIFOExit();
    void TravaCampanha();

    TPanel PnlItemPedidoCampanhaFIFO{this, Oculto};
    TDBEdit edtI_CamanhaFIFO{this, "ID_CAMPANHA_FIFO", Codigo};
    TSpeedButton B_Campanha{this, Icon::Search, Pesquisa};
    TDBText DBText13{this, "DESCRICAO_CAMPANHA"};

    // ---- _exportacao: export data and indirect-export links

    void ConfiguraExportacao();
    /// The exported quantities of the stored links must add up to the line's.
    void validaQuantidadeExpIndireta();
    void MostraQuantidadeExportacao();

    TQuery Q_ItemPedidoExportacao{this};

    TDBText DBTextProdExpo{this, "NOME"};
    TLabel lblpesoexpr{this, "Quilos"};
    TLabel lblQuantExpt{this, "", {.bold = true}};
    TDBEdit DBEditdrAWN{this, "NUMERO_DRAWNBACK", {.chars = 20}};
    TGroupBox GroupBoxExp{this, "Nota Entrada Referenciada (Exportação Indireta)", Oculto};
    TDBGrid cxGridExportacao{this, Q_ItemPedidoExportacao, {.lines = 5}};
    TPanel Panel5expindireta{this};
    TToolButton btnincluiNEEXP{this, "", Icon::Add, {.hint = "Inclui Nota Referenciada"}};
    TToolButton btnAlteraItemExp{this, "", Icon::Edit, {.hint = "Altera Nota Relacionada de exportação"}};
    TToolButton btnexcluiItemExp{this, "", Icon::Remove, {.hint = "Exclui Nota Relacionada de Exportação"}};

private:
    void Arrange();
    void LigaProduto();
    void LigaCriterios();
    void LigaPreco();
    void LigaCampanha();
    void LigaExportacao();

    void Codigo_ProdutoEnter();
    void DefaultsDoProduto(const TDataSet& produto);
    void EntraQuantidade();
    void SaiQuantidade();
    void DBEdit3Exit();
    void DBEdit1Exit();
    void ConfirmaItem();
    /// Saves the line; a failure refreshes the stock and passes on.
    void GravaLinha(const std::function<void()>& grava);
    void dbRgTipoUnidadeMedidaExit();
    void AdrockDBRadioGroup2Click();
    void EditabilidadeDaLinha();
    void MostraEstoques();
    void cmbTabelaPrecoMuda(bool escolhida);
    void CarregaTabelasPreco();
    void EditaExportacao(bool nova, bool exclui);
    void EditaCriterio(bool altera);
    void ExcluiCriterio();
    void Q_CriterioExpedicaoBeforePost();
};

inline FormVar<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;
