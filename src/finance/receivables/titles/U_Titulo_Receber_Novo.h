// The list of receivable titles. Its query holds the title that the title editor edits, so other screens make this
// form, set the query's parameters EMPRESA and CHAVE, and show it or work through its editor.
#pragma once

#include "frame/Frame.h"

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
public:
    TF_Titulo_Receber_Novo();

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;

    /// Searches with the screen's criteria: the chosen company, no key, the status boxes.
    void Pesquisa();
    /// The open titles whose number contains this one, from every company: the parcels made from a title.
    void PesquisaParcelas(const QString& numero);

    /// Whether the emission date of the title may be typed: a new title keyed by hand, where the accounting
    /// parameter allows so many days back.
    bool habilitarDataEmissao(const TDataSet& titulo) const;
    bool ValidaDataEmissao(const TDataSet& titulo);
    /// The title's approval sheet at that date: 1 stores it as the title's attachment, 0 shows it.
    void GeraRelatorio(int GeraArquivo, TDateTime Data, const Variant& Chave);
    /// "E&xportar": the listed titles into a comma-separated file.
    void b_exportarClick();
    /// "&Boleto": new boletos for the marked titles that have none, and the stored ones again for the others; a
    /// title that gets none is given the reason as an inconsistency.
    void b_BoletoClick();
    /// Of the rows held by the grid: those marked "Gerar", and those of them without a boleto.
    int QuantidadeSelecionados() const;
    int QuantidadeBoletosNovos() const;
    void ExibeDivergenciasHomologacao();

    TQuery& Q_Titulo_Receber = MainTable;
    TQuery Q_Empresa{this};

    /// The statement as designed, put back before every opening.
    QString sql_anterior;
    /// The ORDER BY list of the grid's sorted columns; empty for the database's order.
    QString OrdenacaoCxGrid;
    /// True while only "Gerar" marks are being changed: the save rules then do nothing.
    bool vSelecao = false;
    /// True while the editor only reloads the row from the database: the save rules then do nothing either.
    bool atualizandoLinha = false;
    bool consulta = false;
    bool ConsultaParametrosCobranca = false;
    qint64 plano_contas_unificado = 0;
    double id_adiantamento_fornecedor = 0;
    /// The last choices of the boleto options dialog: "V" view or "I" print, the base date, the justification and
    /// the document value option.
    QString ImprimeVisualiza;
    TDateTime ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;
    /// The marked titles without a boleto in the boleto batch that is running.
    int BoletosNovos = 0;

    TSpeedButton b_reabertura{this, "&Reabertura", Icon::Undo, {.changes = true, .enabled = false, .visible = false}};
    TSpeedButton b_exportar{this, "E&xportar", Icon::Export, {.hint = "Exportar os títulos listados"}};
    TSpeedButton b_Boleto{
        this, "&Boleto", Icon::Print, {.changes = true, .hint = "Gerar os boletos dos títulos marcados"}};
    TMenuItem Exportar1{this, b_exportar};

    TLookupCombo DBLookupComboBox1{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 40}};
    TComboBox ComboBox1{this, {}, {.chars = 26}};
    TComboBox ComboBox2{this, {}, {.chars = 10}};
    TEdit Word_Search{this, {.chars = 24}};
    TPanel pnlPeriodo{this, {.visible = false}};
    TDateEdit edtDataInicial{this};
    TDateEdit edtDataFinal{this};
    TRadioButton rbMaiusculas{this, "&Maiúsculas"};
    TRadioButton rbMinusculas{this, "Minúsc&ulas"};
    TRadioButton rbIdentico{this, "I&dêntico"};
    TCheckBox cbAbertos{this, "Abertos", {.checked = true}};
    TCheckBox cbLiquidados{this, "Liquidados"};
    TCheckBox cbVencidos{this, "Vencidos"};
    // The company's box has the P.
    TButton B_Pesquisa{this, "Pes&quisar", {.hint = "Pesquisar os títulos (F9)"}};
    TButton b_SelecionarTodos{this, "Selecionar Todos"};
    TButton b_DesmarcarTodos{this, "Desmarcar Todos"};
    TButton b_InverterSelecao{this, "Inverter Seleção"};
    TDBGrid grd_TituloReceber{this, Q_Titulo_Receber, {.lines = 12}};
    /// The columns of the printed listing.
    TDBGrid grd_Listagem{this, Q_Titulo_Receber, {.visible = false}};

private:
    void Arrange();
    void Q_Titulo_ReceberBeforeOpen();
    void Q_Titulo_ReceberAfterOpen();
    void Q_Titulo_ReceberAfterInsert();
    void Q_Titulo_ReceberAfterEdit();
    void Q_Titulo_ReceberBeforePost();
    void Q_Titulo_ReceberAfterPost();
    void ComboBox1Change();
    void Word_SearchExit();
    void CliqueCheck(TCheckBox& clicado);
    void MarcaTodos(int marca);
    void InverteSelecao();
    void OrdenacaoAlterada();
    /// Opens the list as the parameters now say.
    void Abre(const Variant& empresa, const Variant& chave, bool aberto, bool liquidado, bool vencido);
};

inline FormVar<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

/// The invoices of the invoiced-notes browser while it is open, set and cleared by the browser: a title saved meanwhile
/// is linked to its current invoice and order, and a new one keeps its local company's dependants for the browser.
inline TDataSet* NotasDoNavegador = nullptr;

/// Why a title's budget code is refused under the unified chart.
extern const QString ContaContabilInvalida;

/// Records why the title got no boleto. It leaves the transaction to the caller.
void InsereInconsistencia(const QString& msg, const Variant& sequencial_titulo_receber);
