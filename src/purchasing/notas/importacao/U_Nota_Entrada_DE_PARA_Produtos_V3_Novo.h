// The screens that turn a supplier's NF-e or a carrier's CT-e into an incoming invoice: the user maps each product,
// CFOP and tax situation of the document to the company's own ("DE" -> "PARA"), checks the titles and the referenced
// documents, and imports. One form serves the three layout generations; each named screen picks its profile.
#pragma once

#include "frame/Frame.h"
#include "purchasing/notas/importacao/ImportacaoXml.h"

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;

class TF_ImportacaoXml : public TF_DetailGrid5, public ImportacaoXml {
public:
    TF_ImportacaoXml(const PerfilImportacao& perfil, EstadoImportacao& estado);
    ~TF_ImportacaoXml() override;

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    /// Esc and "Sair": the entry date, the category and the lines' mappings live only in the screen until the note
    /// is imported, so the user is asked before they go.
    void B_SairClick() override;
    void B_GravaClick() override;
    /// "Imprimir Divergencias": what the authority answered today for the company's imported keys.
    void B_NovoClick() override;
    /// Opens the DANFE of the key being imported, from the e-document server.
    void btnPreviewClick();

    /// Resets the screen and loads the document but its item lines.
    bool CarregaDadosNotaFiscal() override;
    /// From the entry date typed on the screen.
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    /// Confirms the entry category: its settings, and the first time the item lines.
    virtual void edt_CategoriaEntradaExit();

protected:
    /// The show event's loading: a document that loading refuses closes the screen, and its reason goes on.
    void CarregaAoMostrar();
    /// Why the save would refuse a referenced document of a CT-e: missing, an open incoming note, or an outgoing note
    /// that is not authorised.
    enum class AvisoDocumento { Nenhum, NaoEncontrado, EntradaAberta, SaidaNaoAutorizada };
    static AvisoDocumento AvisoDocumentoReferenciado(const Variant& naoEncontrada, const Variant& tipo,
                                                     const Variant& situacao);
    /// The panels under the referenced documents that name what the save will refuse.
    void MostraAvisosDocumentosReferenciados();
    /// The category's description beside the code typed; the code.
    double MostraCategoria();
    /// The older screens build the lines by the first category accepted: false for a later one; a category that does
    /// not exist is refused with `aviso`.
    bool AceitaPrimeiraCategoria(double categoria, const QString& aviso);
    /// Puts the item grid on that item's line and in the column of the missing code, where the user types it.
    void MostraFalta(const Variant& item, const CampoParaObrigatorio& campo);
    /// The older screens' callers free them after the close.
    bool liberaAoFechar = true;

public:
    TQuery Q_Divergencia{this};
    /// The account of the current cost share, which decides the cost objects that it may take.
    TQuery Q_ContaContabil{this};

    TLabel L_Documento{this, "", {.bold = true}};
    TLabel L_Remetente{this, "", {.bold = true}};
    TLabel L_Valor{this, "", {.bold = true}};
    TDateEdit edt_DataEmi{this};
    TDateEdit edt_Data{this};
    TNumEdit edt_CategoriaEntrada{this, {.chars = 8, .decimals = 0}};
    /// Takes the focus, so that Tab from the category reaches it.
    TButton b_Pesquisa{this, "", Icon::Search};
    TLabel lblCategoria{this};
    TLabel lbPreenchimento{this,
                           "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos",
                           {.fontColor = Color::Red, .visible = false}};
    TLabel Label8{this, "*Agrupar Qtde: Não somar a quantidade ao fazer a importação"};
    TButton btnPreview{this, "&DANFE"};

    TGroupBox gbOrdemCompraAnimais{this, "Ordem Compra Animais", {.visible = false}};
    TDBGrid grdOcAnimais{this, RxMemoryOcAnimais, {.lines = 3}};
    TButton btnAdicionaOcAnimais{this, "", Icon::Add, {.hint = "Adiciona registro "}};
    TButton btnExcluiOcAnimais{this, "", Icon::Delete, {.hint = "Exclui registro "}};
    TGroupBox gbBoletimOcorrencia{this, "Boletim Ocorrência", {.visible = false}};
    TDBGrid grdBO{this, RxMemoryBO, {.lines = 3}};
    TButton btnAdicionaBO{this, "", Icon::Add, {.hint = "Adiciona registro "}};
    TButton btnExcluiBO{this, "", Icon::Delete, {.hint = "Exclui registro "}};
    TRadioGroup cxDB_RegraFinanceira{
        this, "Regra Financeira", {{"Reembolso", "R"}, {"Compensação", "C"}}, {.columns = 2, .visible = false}};
    TGroupBox gbOrdemCompra{this, "Ordem Compra", {.visible = false}};
    TDBGrid grdOrdemCompra{this, RxMemoryOrdemCompra, {.lines = 3}};
    TButton b_add_ordem{this, "", Icon::Add, {.hint = "Adiciona registro "}};
    TButton b_exclui_ordem{this, "", Icon::Delete, {.hint = "Exclui registro "}};
    /// One linked order a line, as "year/number": what every statement of the orders reads.
    TMemo Memo_OrdemCompra{this, {.enabled = false, .lines = 3, .visible = false}};
    /// The older screens' order list: an order chosen is a line of the text list, and the list can be emptied.
    TSpeedButton B_OrdemCompra{this, "Ordem Compra", Icon::Add, {.shortcut = "F7", .visible = false}};
    TSpeedButton B_LimpaOC{this, Icon::Remove, {.hint = "Limpar", .shortcut = "F8", .visible = false}};
    void B_OrdemCompraClick();
    /// The supplier's order that the user picks in the look-up; null when none.
    Variant EscolheOrdemCompra();
    /// Shows the older screens' order list in place of the order grid.
    void MostraListaOrdens();
    TGroupBox gbContratoDespesas{this, "Contrato Despesas", {.visible = false}};
    TEdit edtContrato{this, {.align = Align::Right, .chars = 10, .column = "TALVO_MAT.NOTA_ENTRADA.ID_CONTRATO"}};
    TSpeedButton btnContrato{this, Icon::Search};
    TLabel txtContrato{this};
    TEdit edtParcela{this, {.chars = 10, .enabled = false}};
    TSpeedButton btnParcela{this, Icon::Search};
    TLabel txtValor{this};
    TDateEdit edtDataVencimento{this};

    // ---- The documents that the category asks for (Vinculos.cpp)

    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
    /// The issuer as a customer, whose bulletins may be returned.
    double ClienteBOCodigo = 0;
    QString ClienteBOCnpj;
    /// The contract's instalment chosen.
    double SeqTituloPagar = 0;
    QString NumeroTituloContrato;
    /// Whether the listed orders are direct purchases.
    int ordemCompraDireta = 0;

    /// Shows the panels of what the confirmed category asks for.
    void habilitaVinculosCategoria();
    /// On the first category: the orders already linked, and their documents' numbers.
    void recarregaListaOrdemCompra();
    void atualizaMemoOrdemCompra();
    QString retornaNumeroOrdem(const QString& ordem);
    void verificaOrdemCompraDireta();
    bool usaRegraFinanceiraDevolucao();

    // ---- The look-ups of the item grid (_pesquisas.cpp)

    /// The code chosen in the look-up of that kind, empty when the user cancels.
    QString PesquisaCampo(int tipo);
    QString AbrePesquisaGlobal(const QString& consulta, int coluna, const NamedValues& valores = {});

    // ---- The cost distribution (_distribuicao.cpp)

    /// The shares of a direct-application material from the listed orders, unless it has shares already.
    void distribuiCustoOrdemCompra(const QString& material) override;
    QStringList OrdensListadas() override { return Memo_OrdemCompra.Lines(); }
    bool OrdemCompraDireta() override;
    /// After the product look-up: the direct application of the material, by its requests, and its cost shares.
    void ProdutoEscolhido(const QString& codigo);
    Variant BoletimDaDevolucao() override;
    /// At save, for the lines without shares: from the orders, the batch CT-e's account, the freight category.
    void geraDistribuicaoOrdemCompra();
    void geraDistribuicaoMultiCte();
    void geraDistribuicaoFrete();

    TDBGrid cxGrid1{this, RxMemoryData, {.lines = 9}};
    /// The NF-e 2.00 screen's item grid shares its place with the items of the listed orders.
    TPageControl pgcItens{this};
    TTabSheet tabItensNota{this, "Itens Nota"};
    TTabSheet tabItensCompra{this, "Itens Compra"};
    TQuery qryItensCompra{this};
    TDBGrid grdItensCompra{this, qryItensCompra, {.lines = 9}};
    /// The items of the orders in the text list, on the "Itens Compra" tab.
    void atualizaItensCompra();
    TSpeedButton btnVisualizaRegrasImpostos{
        this, Icon::Search, {.hint = "Visualizar Regras de Impostos", .shortcut = "F6", .visible = false}};

    TGroupBox grpTituloPagar{this, "Títulos a Pagar"};
    TPanel pTituloPagar{this};
    TSpeedButton sbInserirTitulo{this, "Inclui Titulo", Icon::New};
    TSpeedButton sbExcluirTitulo{this, "Exclui Titulo", Icon::Delete};
    TDBGrid grdTitulos{this, RxMTitulos, {.lines = 3}};
    TMenuItem Adiciona1{this, sbInserirTitulo};
    TMenuItem Exclui1{this, sbExcluirTitulo};
    TMenuItem Modifica1{this, "Modifica"};
    TPopupMenu PopupMenu2{this, {&Adiciona1, &Exclui1, &Modifica1}};
    TGroupBox GBDistribuicao{this, "Distribuição Financeira"};
    TDBGrid grdDistribuicao{this, RxMDistribuicaoCusto, {.lines = 3}};
    TButton BIncluirDistribuicao{this, "", Icon::Add, {.hint = "Inclui Distribuição Financeira"}};
    TButton BExcluirDistribuicao{this, "", Icon::Delete, {.hint = "Exclui Distribuição Financeira"}};
    TMenuItem AdicionaDistribuicao1{this, "&Adiciona", "Ins"};
    TMenuItem ExcluiDistribuicao1{this, "&Exclui", "Ctrl+Del"};
    TMenuItem ModificaDistribuicao1{this, "&Modifica"};
    TPopupMenu PopupMenu4{this, {&AdicionaDistribuicao1, &ExcluiDistribuicao1, &ModificaDistribuicao1}};
    TGroupBox grpDocReferenciados{this, "Documentos Referenciados"};
    TDBGrid grdDocReferenciados{this, RxMemoryDocRelacionados, {.lines = 3}};
    TPanel pnlDocRefNaoEncontrado{this, {.visible = false}};
    TLabel lbDocRefNaoEncontrado{
        this, "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada"};
    TPanel pnlDocRefNaoEncontradoSaida{this, {.visible = false}};
    TLabel lbDocRefNaoEncontradoSaida{this, "Documento referenciado como Nota de Saída não autorizado."};
    TPanel pnlGerandoNota{this, {.visible = false}};
    TLabel lbGerandoNota{this, "Aguarde, criando nota!", {.bold = true}};

    /// Stores the XML text as it was loaded: by a committed statement of its own, or in the NF-e 3.10 screen within
    /// the save's transaction.
    void gravaXMLNota(const Variant& nota);
    /// Set when an item takes a tax credit.
    bool geraCustoMedio = false;
    /// The older screens' refresh of the new note's average unit costs, through the list's row of the note and the
    /// detail editor's items; only when an item took a tax credit.
    void atualizaDadosCustoMedioUnitario(const Variant& nota);

    using Linha = QHash<QString, Variant>;
    /// The rows of a table, each as its values by column.
    static std::vector<Linha> Copia(TDataSet& tabela);

protected:
    /// How an older screen shows a refusal of the save: its dialog, and whether the document number goes in front
    /// of the text, or is taken off it.
    struct ComoRecusa {
        Msg tipo = Msg::Information;
        bool numerada = false, semNumero = false;
        QString titulo;
    };
    /// A refusal inside the save: the newest screen raises the text, the older ones show it and stop.
    virtual void RecusaGravacao(const QString& texto, const ComoRecusa&) { Raise(texto); }

    void Arrange();
    /// The checks before the transaction; each stops the save after its message.
    void VerificaAntesDeGravar();
    /// The dates and the category, each message after the document's number when one is given.
    void VerificaDatasECategoria(const QString& numero = {});
    /// Refuses a document whose mapping run stopped short of its last item.
    void VerificaMapeamento();
    /// What a failed save raises to whoever pressed "&Importar" or drives the screen.
    QString ErroAoImportar(const QString& texto) const;
    /// Writes the note inside the transaction and gives its key.
    Variant GravaNota();
    void GravaCabecalho(const Variant& chave, const Variant& cliente);
    void AprendeProdutos(const std::vector<Linha>& linhas);
    /// One work row for each product and remittance note.
    void AgrupaLinhas(const std::vector<Linha>& linhas);
    void AprendeCodigos(const std::vector<Linha>& linhas);
    void GravaItens(const Variant& chave);
    /// Whether the material may be kept in the warehouse; else the user has been told.
    bool almoxarifadoPermitidoMaterial(double almoxarifado, double material);
    /// The documents that the note refers to, when its category relates them.
    void gravaDocumentosReferenciados(const Variant& nota);
    /// After a CT-e item: the category's mapping of the line's name, when it has none.
    void gravaParametrosCte(const NamedValues& item);
    void GravaTitulos(const Variant& chave);
    /// The stock quantity of an item: the purchase factor of its unit times its quantity, unless the category
    /// has the quantity converted.
    double retornaQtd(const QString& unidade, double material, double quantidade, double convertida);
    /// After the commit: the list and the editor on the new note, and the note closed.
    void FechaImportacao(const Variant& nota);
    /// The list's notes reopened on the new note alone, whatever its dates and situation.
    TQuery& PosicionaLista(const Variant& nota, const Variant& empresa);
    /// The warehouse of the last group that had one.
    double ultimoAlmoxarifado = 0;
    void MostraPreenchimento();
    void EscolheAdiantamentos() override;
    void LiberaTitulos(bool liberados) override;
    /// A CT-e's titles are the user's to add and delete.
    void sbInserirTituloClick();
    void sbExcluirTituloClick();
    void LigaVinculos();
    void b_add_ordemClick();
    void btnAdicionaOcAnimaisClick();
    void btnAdicionaBOClick();
    void btnContratoClick();
    void edtContratoExit();
    void btnParcelaClick();
    void edtParcelaExit();
    void edtDataVencimentoExit();
    /// Asks, and deletes the current row.
    static void ExcluiRegistro(TDataSet& tabela);
    void LimpaContrato();
    void LigaDistribuicao();
    void LigaPesquisas();
    void PesquisaColuna(const char* coluna, int tipo, bool grava);
    void BIncluirDistribuicaoClick();
    void FiltraDistribuicao(const QString& material);
    /// Appends the line's shares of what the listed orders hold of its material.
    void AdicionaParteDasOrdens(TDataSet& linha, const QString& consulta);
    /// The save's shares, and the work copy of all of them.
    void PreparaDistribuicao();
    /// A failed save takes back the shares that it added, so that the next one starts from the user's.
    void DesfazDistribuicaoAutomatica();
    void GravaDistribuicao(const Variant& chave);
    /// The cattle orders and the bulletins that go with the note.
    void GravaVinculos(const Variant& chave);
    /// Whether a bulletin of the note returns an order paid by card.
    bool boletimComPedidoCartao(const Variant& nota);
    /// The listed orders, as delivered by the note.
    void GravaOrdensEntregues(const Variant& chave);
    /// The user's shares, once the save has begun to add its own.
    std::optional<std::vector<TBookmark>> distribuicaoDoUsuario;
    /// The material whose shares the distribution shows, as it was given and as a number.
    QString filtroDistribuicao;
    qint64 materialDistribuicao = 0;
    void MostraRegras(bool visivel) override { btnVisualizaRegrasImpostos.SetVisible(visivel); }
    void MostraDistribuicao(bool visivel) override;
    void TravaAliquotas(const QStringList& colunas, bool travadas) override;
    void btnVisualizaRegrasImpostosClick();

private:
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* regras = nullptr;
};

/// The kind of document and the driven mode of the newest screen.
inline EstadoImportacao EstadoImportacaoV3;

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_ImportacaoXml {
public:
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() : TF_ImportacaoXml(PerfilNFe400, EstadoImportacaoV3) {}
};

inline FormVar<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

/// The kind of document of the NF-e 3.10 / CT-e 2.00 screen.
inline EstadoImportacao EstadoImportacaoV2;

/// The NF-e 3.10 and CT-e 2.00 screen: one line for each price component of a CT-e, a missing entry-tax rule shown
/// and passed over, and a save of its own.
class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_ImportacaoXml {
public:
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo();

    void edt_CategoriaEntradaExit() override;
    void B_GravaClick() override;

private:
    void FechaPorRegraAusente() override { Close(); }
    void RecusaGravacao(const QString& texto, const ComoRecusa& como) override;
    /// The checks of the lines' codes, inside the transaction.
    void VerificaLinhas(const std::vector<Linha>& linhas);
    /// The distribution and the titles against the lines and the note.
    void VerificaSomas(const std::vector<Linha>& linhas);
    /// After the commit: the list and the editor on the new note.
    void FechaImportacaoV2(const Variant& nota);
};

inline FormVar<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

/// The kind of document of the NF-e 2.00 / CT-e 1.04 screen.
inline EstadoImportacao EstadoImportacaoV1;

/// The NF-e 2.00 and CT-e 1.04 screen: no entry-tax rules, its checks before its transaction, the items' taxes of
/// its own with the database's tax generation, and the closing after the commit.
class TF_Nota_Entrada_DE_PARA_Produtos : public TF_ImportacaoXml {
public:
    TF_Nota_Entrada_DE_PARA_Produtos();

    void FormShow() override;
    void edt_CategoriaEntradaExit() override;
    void B_GravaClick() override;

private:
    void RecusaGravacao(const QString& texto, const ComoRecusa& como) override;
    /// This screen splits a direct-application item's cost by the listed orders when it saves: it has no group to type
    /// shares in, whatever line is current.
    void MostraDistribuicao(bool) override {}
    /// One work row for each product: codes, units and warehouse of its first line.
    void AgrupaLinhasV1(const std::vector<Linha>& linhas);
    /// The items with this screen's taxes; true when one is of direct application.
    bool GravaItensV1(const Variant& nota);
    /// The cost rows of a direct-application item, from the orders of the text list.
    void RateiaCusto(TDataSet& item, const Variant& nota);
};

inline FormVar<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;

/// What a caller hands an import screen that it drives through a platform CT-e.
struct ImportacaoConduzida {
    /// The newest screen, with the Multi CT-e account; else the NF-e 3.10 / CT-e 2.00 screen.
    bool recente;
    double empresa;
    QString uf, chave, xml;
    TDateTime emissao, entrada;
    double categoria;
    /// The company's Multi CT-e parameters: the account's `CONTA` and description, the cost object and its.
    const TDataSet& parametros;
};
/// Loads the CT-e, confirms its category and saves it, in the order that every driving caller follows; the screen
/// is made owned by `dono` and freed at the end, whatever the outcome. Errors reach the caller.
void ImportaCTeConduzido(TComponent& dono, const ImportacaoConduzida& importacao);
