// The list of incoming invoices. Its query Q_Nota_Entrada is also the header of the note being edited: the detail
// editor, the item forms and the XML import screens read and write the header through it, and the header's defaults,
// checks and write statements are events of that query (U_Nota_Entrada_Novo_cabecalho.cpp), so they run whoever posts.
#pragma once

#include "bindings/procCTe_v200.h"
#include "frame/Frame.h"
#include "platform/print/RDprint.h"

/// Set by the XML import screens once they have created a note; cleared by the list's new and alter actions and by the
/// editor's item and due-date modify actions. While set, the header save asks for no supplier or customer.
inline bool NotaGeradaPorImportacao = false;
/// Set while an import runs without a user: the screens raise errors in place of asking.
inline bool ImportacaoAutomatica = false;

class TDataSet;
/// Why a platform CT-e issued on that date may not be imported with the company's Multi CT-e parameters, in the
/// entry category given; empty when it may.
QString MultiCteRecusado(const Variant& emissao, double categoria, const TDataSet& parametros);

/// The note that a complement note complements, and the way back along a chain of complements.
struct TRetornoNFOrigem {
    Variant codigo_empresa;
    Variant sequencial_nota_entrada;
    /// The supplier's code, or the customer's for a return category.
    Variant cod_cli_for;
    int devolucao = 0;
    Variant Nota_Entrada;
    QString Serie;
    Variant Nota_Complemento;
    QString Serie_Complemento;
};

/// Keeps the digits of a text, in their order.
QString SomenteDigitos(const QString& text);

class TF_Notas_Destinadas_Mde;

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
public:
    TF_Nota_Entrada_Novo();
    ~TF_Nota_Entrada_Novo() override;

    void FormShow() override;

    // ---- The header record and what other screens read of the list

    TQuery& Q_Nota_Entrada = MainTable;
    TDataSource& DS_Nota_Entrada = DS_MainTable;
    TQuery Q_Empresa{this};
    TQuery Q_NotaEntradaParametro{this};
    TQuery Q_ConfigTalvo{this};
    TQuery qryFluxoEntrada{this};
    TQuery Q_ParametrosEDoc{this};

    /// The screen is switched on by the configuration.
    bool vAtivaCadNotaEntrada = true;
    QString SQLOriginalNotaEntrada, SQLOriginalImportaXML, SQLOriginalMultiCTE;
    qint64 utiliza_nfe = 0;
    /// 1: production environment.
    qint64 tipo_ambiente = 0;
    QString vCalculoFaturamento;
    /// "EN" switches on the goods-reception checks of the header save.
    QString vFluxoEntrada;
    bool v_AprovacaoTituloPagar = false;
    /// The contract title chosen in the XML import, which the editor copies into a note generated from it.
    QString v_numero_titulo;
    /// An import under way was started from this list, which its save then narrows to the company at work.
    bool telaChamadaNotaEntrada = false;
    bool vLimpaMemo = true;
    bool vAtivaModoDesenvolvedor = false;
    /// What the print dialog leaves for the invoice's print routine: the rural property (0 for none), and "I" or "G"
    /// for an invoice with or without a customer.
    double PropriedadeRuralImpressao = 0;
    QString TipoClienteImpressao;
    /// The dot-matrix printer that the print routine writes the invoice on.
    TRDprint RDprint{this};

    /// The company of the criteria's current row; the session's company for "<Todas>".
    qint64 EmpresaDaLista() const;
    /// Reads fluxo_entrada for the company of the list's current note, or of the criteria when the list is empty.
    void LeFluxoEntrada();
    /// "Operação não permitida, a Nota está Cancelada." for "CANCELADA", else "".
    static QString VerificaSituacaoNota(const QString& situacao);

    // ---- The header's rules (U_Nota_Entrada_Novo_cabecalho.cpp)

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    /// The origin of a complement note, following the chain; a note met twice ends the walk.
    TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& nota);
    /// The header's model is electronic and the editor's key edit is enabled.
    bool ModeloExigeChaveAcesso();

    // ---- The criteria and the search

    void B_LocalizaClick() override;
    TSpeedButton& btnLocaliza = B_Localiza;
    TSpeedButton BtneDoc{this, "e&Doc", Icon::Xml, {.hint = "Abrir gerenciador eDoc", .tag = 7}};
    TMenuItem eDoc1{this, "eDoc"};
    TMenuItem ImportaXML1{this, "Importa XML"};
    /// Opens the XML source dialog for the list's company.
    TMenuItem DadosXML1{this, "Dados XML"};

    TLookupCombo Combo_Empresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 40}};
    TComboBox ComboCampo{this,
                         {"Documento", "Chave de Acesso", "Código Emitente", "CPF/CNPJ Emitente", "Nome Emitente"}};
    TComboBox ComboOperador{this, {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}};
    TEdit Word_Search{this, {.chars = 36, .upperCase = true}};
    TSpeedButton btnPesquisaEmitente{this, Icon::Search, {.hint = "Pesquisar Emitente", .visible = false}};
    TLabel lbEmitente{this, "", {.bold = true, .visible = false}};

    TPageControl pgPrincipal{this};
    TTabSheet tsNotasEntrada{this, "Notas de Entrada"};
    TTabSheet tsImportacaoXML{this, "Importação XML"};
    TTabSheet tsMultiCte{this, "Multi CTe"};

    TLabel lbPeriodoEntrada{this, "Período Entrada"};
    TDateEdit DataInicialEd{this};
    TDateEdit DataFinalEd{this};
    TGroupBox gbSituacao{this, "Situação"};
    TCheckBox CkbAbertas{this, "* Abertas", {.checked = true}};
    TCheckBox CkbDivergentes{this, "* Divergentes", {.checked = true}};
    TCheckBox CkbAdvertencia{this, "* Advertências", {.checked = true}};
    TCheckBox CkbCanceladas{this, "* Canceladas"};
    TCheckBox CkbDenegadas{this, "* Denegadas"};
    TCheckBox ChkAgAnalise{this, "* Ag. Análise", {.checked = true}};
    TCheckBox ChkAnalisado{this, "* Analisado", {.checked = true}};
    TCheckBox CkbFechadas{this, "* Fechadas"};
    TDBGrid grd_NotasEntrada{this, MainTable};
    TDBGrid& view_NotasEntrada = grd_NotasEntrada;
    TButton btn_ExportaExcelNotaEntrada{this, "", Icon::Spreadsheet, {.hint = "Exportar para Excel"}};

    TLabel lbPeriodoEmissao{this, "Período Emissão"};
    TDateEdit cxDataInicial{this};
    TDateEdit cxDataFinal{this};
    TCheckBox cbExibiDocumentosImportacaoXmllgnorada{this, "Exibir documentos com importação de XML ignorada"};
    /// The documents that the authority reports for the company; the marks of its check column stay in the rows read.
    TQuery Q_ImportaXML{this};
    TDBGrid grd_ImportacaoXml{this, Q_ImportaXML};
    TDBGrid& view_ImportacaoXml = grd_ImportacaoXml;
    TLabel lbPeriodoEmissaoMultiCTE{this, "Período Emissão"};
    TDateEdit cxDataInicialMultiCTE{this};
    TDateEdit cxDataFinalMultiCTE{this};
    TQuery Q_MultiCTE{this};
    TDBGrid grd_MultiCTE{this, Q_MultiCTE};
    TDBGrid& view_MultiCTE = grd_MultiCTE;
    TButton btnPosicinarInconcistencia{this, "", Icon::Search, {.hint = "Posicionar na Inconsistência"}};
    TButton btnImportarMultiCTE{this, "", Icon::Download, {.changes = true, .hint = "Importar Multi CTe"}};
    TPanel pnlGerandoNota{this, {.visible = false}};
    TLabel lbGerandoNota{this, "Aguarde, criando nota!", {.bold = true, .fontColor = Color::Blue}};
    /// The company's Multi CT-e parameters: category, account and cost object.
    TQuery Q_ParametroMultiCte{this};
    /// The entry category of the CT-e being imported.
    double id_categoria_MultiCTe = 0;
    /// Imports the current CT-e of the Multi CT-e tab; what refuses or fails goes to its error column.
    void btnImportarMultiCTEClick();
    /// Drives the import screen of the CT-e's layout to the saved note, without showing it.
    void GeraEntradaMultiCTe(qint64 empresa, const QString& chave, const QString& numero);
    /// Writes the message into the error column of the current row's table; an empty one clears it.
    void GravaLogErroMultiCTE(const Variant& protocolo, const QString& mensagem);
    /// The application's exception handler while an import is driven: the error goes to the current row.
    void NotificarErroMultiCTE(const std::exception& erro);
    TButton cxButton2{this, "Exportar XML em pasta local"};
    /// The export of the stored XML of chosen notes, in a dialog of its own.
    void cxButton2Click();
    /// The manifestation history of the current note's key, or of the current document's found at the authority.
    void cxEditRepository1ButtonItem1PropertiesButtonClick();
    TButton b_mde{this, "Manifestação", {.changes = true}};
    TProgressBar ProgressBar1{this, {.visible = false}};
    /// The recipient's event for the marked documents, chosen in a dialog.
    void b_mdeClick();
    /// Sends the event of the dialog for each of its keys and logs the authority's answers.
    void EnviaManifestacao(const QString& especie, const TF_Notas_Destinadas_Mde& dialogo);

    // ---- The authority's documents (U_Nota_Entrada_Novo_importacao.cpp)

    TButton b_importa_nota{
        this,
        "&Gerar Nota Entrada",
        {.bold = true, .changes = true, .fontColor = Color::Navy, .hint = "Importar XML e Gerar Documento de Entrada"}};
    TButton btnIgnorarImportacao{this, "Ignorar Importação", Icon::Remove, {.changes = true}};
    TButton btnDesfazerIgnorarImportacao{
        this, "Desfazer Ignorar Importação", Icon::Undo, {.changes = true, .visible = false}};
    /// Captioned, as the log names it to whoever lacks a document's XML.
    TButton btnForcarDownloadXML{this,
                                 "Forçar importação do XML",
                                 Icon::Download,
                                 {.changes = true, .enabled = false, .hint = "Forçar importação do XML"}};
    /// The marks of all rows: their icons alone would not say what they do, so they are captioned too.
    TButton b_SelecionarTodos{this, "Selecionar Todos", Icon::Ok, {.hint = "Selecionar Todos"}};
    TButton b_DesmarcarTodos{this, "Desmarcar Todos", Icon::Cancel, {.hint = "Desmarcar Todos"}};
    TButton b_InverterSelecao{this, "Inverter Seleção", Icon::Refresh, {.hint = "Inverter Seleção"}};
    TButton btnExportaExcel{this, "", Icon::Spreadsheet, {.hint = "Exportar para Excel"}};
    /// The legend; the rows take their colours from it.
    TLabel lbPendente{this, "Pendente", {.bold = true, .fontColor = Color::Red}};
    TLabel lbManifestado{this, "Manifestado", {.bold = true, .fontColor = Color::Fuchsia}};
    TLabel lbManifestadoConfirmado{this, "Manifestado e Confirmado", {.bold = true, .fontColor = Color::Green}};
    TLabel lbManifestadoDesconhecimento{
        this, "Manifestado - Desconhecimento ou Operação não realizada", {.bold = true, .fontColor = Color::Black}};
    /// Not blue, as the selected row is: a document whose XML came must not read as the one under the cursor.
    TLabel lbXmlBaixado{this, "XML Baixado", {.bold = true, .fontColor = Color::Teal}};
    /// What the actions of the tab did, line by line, in colour.
    TLog redtResultado{this, {.lines = 6}};

    /// The e-document server: "http://host:port".
    QString ServerURL;
    /// "|" when the settings name none.
    QString e_delimitador;
    /// The company of the document being generated.
    qint64 codEmpresa = 0;
    TXMLDocument XMLDocument1;
    procCTe_v200::TXMLCteProc DocXMLCTe;

    void RegistraResultado(const QString& texto, Color cor);
    /// Logs each missing setting of the e-document server and raises when one is missing.
    void CarregaParametrosXml();
    int QtdeSelecionadas();
    int QtdeSelecionadasAutorizadas();
    void MarcaTodos(int valor);
    void InverteSelecao();
    /// Generates an incoming invoice from the stored XML of an authorised document, in the import screen.
    void GeraEntradaPorChave(qint64 empresa, const QString& chave, const QString& especie, const QString& numero);
    /// "2.00", "3.10" or "4.00" for an NF-e, by its text; a CT-e's version attribute, once it is no GTVe.
    QString VersaoLayoutXml(const QString& xml, const QString& especie);
    /// Creates the import screen for a CT-e of layout 3.00 or 4.00 and binds the XML.
    void AbreImportacaoCTe(const QString& xml, const QString& especie);

    /// The situation boxes, in the order in which the database gives their captions and colours.
    std::vector<std::pair<TCheckBox*, const char*>> Situacoes();
    /// The situation of the note's NF-e record, "D" when it has none.
    void retornaSituacaoNfe(double sequencialNotaEntrada, QString& situacao);

private:
    void Arrange();
    void LigaCriterios();
    void LigaCabecalho();
    void AbreParametroNotaEntrada(qint64 empresa);
    void PintaSituacoes();
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    /// The word condition of the search on the active tab, with its value bound; false when the value was refused.
    bool CondicaoPalavra(TQuery& query, const char* const colunas[]);
    bool RecusaTodas();
    void ComboCampoCloseUp();
    /// The search edit is narrow while a supplier's code is searched, wide otherwise.
    void LarguraPesquisa(bool emitente);
    void Word_SearchChange();
    void Word_SearchExit();
    void btnPesquisaEmitenteClick();
    void pgPrincipalChange();
    void BtneDocClick();
    /// Searches the note or the document of the current CT-e by its key, and opens a note still to be closed.
    void btnPosicinarInconcistenciaClick();

    void LigaImportacaoXml();
    void LigaMultiCTE();
    void PintaDocumento(GridCell& cell) const;
    void ValidaEspecieSelecionada(const QString& especie);
    void MarcaLinhas(const std::function<int(int)>& marca);
    void IgnoraImportacao(bool ignorar);
    void btnForcarDownloadXMLClick();
    void b_importa_notaClick();
    /// The authority's row of the document being imported: of this tab, or of the Multi CT-e tab.
    Variant IdDocumentoImportado();

    // The header's rules
    void Q_Nota_EntradaAfterInsert();
    void Q_Nota_EntradaBeforePost();
    void Q_Nota_EntradaAfterPost();
    void Q_Nota_EntradaBeforeDelete();
};

inline FormVar<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;
