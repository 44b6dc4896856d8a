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
    void B_GravaClick() override;

    /// Resets the screen and loads the document but its item lines.
    bool CarregaDadosNotaFiscal() override;
    /// From the entry date typed on the screen.
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    /// Confirms the entry category: its settings, and the first time the item lines.
    void edt_CategoriaEntradaExit();

    TLabel L_Documento{this, "", {.bold = true}};
    TLabel L_Remetente{this, "", {.bold = true}};
    TLabel L_Valor{this, "", {.bold = true}};
    TDateEdit edt_DataEmi{this};
    TDateEdit edt_Data{this};
    TNumEdit edt_CategoriaEntrada{this, {.chars = 8, .decimals = 0}};
    TSpeedButton b_Pesquisa{this, Icon::Search};
    TLabel lblCategoria{this};
    TLabel lbPreenchimento{this,
                           "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos",
                           {.fontColor = Color::Red, .visible = false}};
    TLabel Label8{this, "*Agrupar Qtde: Não somar a quantidade ao fazer a importação"};
    TButton btnPreview{this, "&DANFE"};

    TGroupBox gbOrdemCompraAnimais{this, "Ordem Compra Animais", {.visible = false}};
    TDBGrid grdOcAnimais{this, RxMemoryOcAnimais, {.lines = 3}};
    TGroupBox gbBoletimOcorrencia{this, "Boletim Ocorrência", {.visible = false}};
    TDBGrid grdBO{this, RxMemoryBO, {.lines = 3}};
    TRadioGroup cxDB_RegraFinanceira{this, "Regra Financeira", {{"Reembolso", "R"}, {"Compensação", "C"}}};
    TGroupBox gbOrdemCompra{this, "Ordem Compra", {.visible = false}};
    TDBGrid grdOrdemCompra{this, RxMemoryOrdemCompra, {.lines = 3}};

    TDBGrid cxGrid1{this, RxMemoryData, {.lines = 9}};
    TSpeedButton btnVisualizaRegrasImpostos{
        this, Icon::Search, {.hint = "Visualizar Regras de Impostos", .visible = false}};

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
    TGroupBox grpDocReferenciados{this, "Documentos Referenciados"};
    TDBGrid grdDocReferenciados{this, RxMemoryDocRelacionados, {.lines = 3}};
    TPanel pnlDocRefNaoEncontrado{this, {.visible = false}};
    TLabel lbDocRefNaoEncontrado{
        this, "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada"};
    TPanel pnlDocRefNaoEncontradoSaida{this, {.visible = false}};
    TLabel lbDocRefNaoEncontradoSaida{this, "Documento referenciado como Nota de Saída não autorizado."};
    TPanel pnlGerandoNota{this, {.visible = false}};
    TLabel lbGerandoNota{this, "Aguarde, criando nota!", {.bold = true}};

    /// Stores the XML text as it was loaded, by a committed statement of its own.
    void gravaXMLNota(const Variant& nota);
    /// Set when an item takes a tax credit.
    bool geraCustoMedio = false;

private:
    using Linha = QHash<QString, Variant>;

    void Arrange();
    /// The checks before the transaction; each stops the save after its message.
    void VerificaAntesDeGravar();
    /// Writes the note inside the transaction and gives its key.
    Variant GravaNota();
    void GravaCabecalho(const Variant& chave, const Variant& cliente);
    void AprendeProdutos(const std::vector<Linha>& linhas);
    /// One work row for each product and remittance note.
    void AgrupaLinhas(const std::vector<Linha>& linhas);
    void AprendeCodigos(const std::vector<Linha>& linhas);
    void GravaItens(const Variant& chave);
    void GravaTitulos(const Variant& chave);
    /// After the commit: the list and the editor on the new note, and the note closed.
    void FechaImportacao(const Variant& nota);
    /// The warehouse of the last group that had one.
    double ultimoAlmoxarifado = 0;
    void MostraPreenchimento();
    void EscolheAdiantamentos() override;
    void LiberaTitulos(bool liberados) override;
    /// A CT-e's titles are the user's to add and delete.
    void sbInserirTituloClick();
    void sbExcluirTituloClick();
    void MostraRegras(bool visivel) override { btnVisualizaRegrasImpostos.SetVisible(visivel); }
    void MostraDistribuicao(bool visivel) override;
    void TravaAliquotas(const QStringList& colunas, bool travadas) override;
    void btnVisualizaRegrasImpostosClick();

    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* regras = nullptr;
};

/// The kind of document and the driven mode of the newest screen.
inline EstadoImportacao EstadoImportacaoV3;

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_ImportacaoXml {
public:
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() : TF_ImportacaoXml(PerfilNFe400, EstadoImportacaoV3) {}
};

inline FormVar<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
