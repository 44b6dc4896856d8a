// The road freight bills (CTRC) of a company and period, and the moves of a bill through its situations: printed,
// back to pending, cancelled, released for CT-e issue or for alteration. Its query is the data set that the editor
// edits, and its events hold the bills' save rules; the title data that the note generation passes on lives here.
#pragma once

#include "frame/Frame.h"
#include "platform/print/RDprint.h"

class TF_Fretes_CTRC : public TF_EntryGrid2 {
public:
    TF_Fretes_CTRC();

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void Ativa_Desativa_Botoes() override;

    /// Reopens the list with the company, period and situations on the screen.
    void FiltrarTipo();
    /// Deletes the selected pending bills.
    void ExcluirFretes();
    /// The titles of each bill, in order; with mark 0 (printing) the bill also becomes printed. The walk stops at
    /// a missing freight supplier; the bills done before stay done, and are given back. Each bill's titles are
    /// committed as they are made, or, `naTransacao`, left to the caller's open transaction.
    std::vector<Variant> GerarNotaFretes(int marca, const std::vector<Variant>& fretes, bool naTransacao = false);
    /// The text with each line break among its first characters, as many as its trimmed length, made a blank.
    static QString RemoveChar(const QString& texto);
    /// Reads the company parameters of the selected company.
    void LeParametros();
    /// The key of the selected company.
    Variant Empresa() const;
    /// Whether another bill than `id` carries the number and series within the numbering of the list's company.
    bool NumeroCadastrado(const Variant& numero, const Variant& serie, const Variant& id = {}) const;

    void B_VisualizaClick();
    void B_CancelarClick();
    void B_LiberarClick();
    void B_ManifestoClick();
    void B_ImprimeManifestoClick();
    void B_LiberaEmissaoClick();

    TQuery& Q_Fretes = MainTable;
    TQuery Q_Empresa{this};
    TQuery Q_Parametros{this};
    TQuery Q_PropriedadeRural{this};
    TQuery Q_Verifica_Coligada{this};
    TQuery Q_Terceiros{this};

    /// Shows the editor's page (0 "&CTRC", 1 "Dados Adicionais", 2 "&Nota Fiscal Transportada") and focuses the
    /// control of the field that a save rule refused; the editor sets it while it is open.
    std::function<void(int pagina, const QString& campo)> MostraCampo;

    /// Set by whoever presets company and period before the list is shown.
    bool editar_frete = false;

    // The title data, filled by the title dialog.
    QString objeto_custo;
    QString observacao;
    TDateTime vencimento_pagar;
    QString empenho_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    TDateTime vencimento_receber;
    QString observacao_receber;
    QString empenho_receber;

    TLookupCombo ComboEmpresa{this, {Q_Empresa, "CODIGO_EMPRESA", "NOME"}, {.chars = 44}};
    TDateEdit E_DataInicial{this};
    TDateEdit E_DataFinal{this};
    TCheckBox CK_Pendentes{this, "Pendentes", {.checked = true}};
    TCheckBox CK_Impressos{this, "Impressos"};
    TCheckBox CK_Cancelados{this, "Cancelados"};
    TDBGrid DBGrid1{this, Q_Fretes, {.lines = 16}};
    TRDprint RDprint1{this, 48, 100, Seis, S10cpp};
    TRDprint RDprint{this, 51, 170, Seis, S20cpp};

    TSpeedButton B_Visualiza{this, "&Visualiza", Icon::Preview, {.hint = "Visualiza o Frete"}};
    TSpeedButton B_Cancelar{this, "&Cancelar", Icon::Cancel, {.changes = true, .hint = "Cancela o Frete"}};
    TSpeedButton B_Liberar{this, "&Liberar", Icon::Undo, {.changes = true, .hint = "Volta o Frete para pendente"}};
    TSpeedButton B_Manifesto{this, "&Manifesto", Icon::New, {.hint = "Manifesto de carga"}};
    TSpeedButton B_ImprimeManifesto{
        this, "&Imprime Manifesto", Icon::Print, {.hint = "Imprime relatório de conferência"}};
    TSpeedButton B_LiberaEmissao{
        this, "Libera&r p/ Emissão", Icon::Unlock, {.changes = true, .hint = "Libera o CTRC para o CT-e"}};

private:
    void Arrange();
    /// The save rules of a bill: some values completed, the missing or unknown ones refused on their page and field.
    void Q_FretesBeforePost();
    [[noreturn]] void RecusaCampo(const QString& texto, int pagina, const QString& campo, Msg tipo = Msg::Information);
    /// The selected bills on the form, or in the preview; printing first makes the pending ones' titles and marks
    /// them printed.
    void Imprime(bool imprimir);
    /// The page of the bill under the cursor.
    void ImprimeFrete();
    /// Asks the title data where the bill under the cursor needs it; false when the action is to be abandoned.
    bool PassoTitulo();
    /// Opens the editor over a new bill or the one under the cursor, and lists the bills again afterwards.
    void AbreEditor(bool novo);
    /// Whether the associated-company and the external-payer checks found the bill under the cursor.
    bool coligada = false;
    bool terceiros = false;
    bool precisaTitulo = false;
    /// The keys of the selected bills, in the order of selection.
    std::vector<Variant> Selecionados();
    /// Those of them that are pending; refused, with the focus on the grid, when there is none.
    std::vector<Variant> PendentesSelecionados();
};

inline FormVar<TF_Fretes_CTRC> F_Fretes_CTRC;
