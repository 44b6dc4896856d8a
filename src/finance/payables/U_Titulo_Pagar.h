// The list of payable titles. Its query is the one data set through which a payable title is created, changed or
// deleted, so its events hold the title's record rules; other screens make this form, open the query with its
// parameters and insert or change titles through its editor without showing it.
#pragma once

#include "frame/Frame.h"

class TF_Titulo_Pagar : public TF_EntryGrid2 {
public:
    TF_Titulo_Pagar();
    /// The editor and the payment-date dialog go first, while the titles' query still exists.
    ~TF_Titulo_Pagar() override { FreeForms(*this); }

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;

    /// "&Pesquisar" (F9): the list from the search as designed, with the company and the status boxes.
    void B_PesquisaClick();
    /// The same search for the company picked in the combo.
    void Combo_EmpresaCloseUp();
    /// "&Recibo": keeps the selected titles under key 0 of CLAUSULA_IN for the receipt.
    void B_ReciboClick();

    /// True when the user may see only the titles he created.
    bool RestringeTitulosUsuario() const;
    /// The days back that the issue date of a new title of other expenses may take; 0 when it may not be typed.
    int DiasEmissaoTituloAvulso() const;
    bool habilitarDataEmissao(const TDataSet& titulo) const;
    bool ValidaDataEmissaoAvulso(TDataSet& titulo);
    void AtualizaTipoDesconto();

    TQuery& Q_TituloPagar = MainTable;
    TDataSource& DS_TituloPagar = DS_MainTable;
    TQuery Q_Empresa{this};
    TQuery Q_BloqueiaAlteracaoTitulo{this};

    /// The statement as designed; every opening starts from it.
    QString sql_titulo_pagar;
    /// "O" while another screen drives the list without showing it, "T" once it is shown.
    QString v_origem = "O";
    /// 1 while the sales-return wizard drives the list, with the return's company, customer and value.
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    bool titulo = false;
    bool v_atualiza_modalidade = false;
    /// The incoming invoice whose due dates this list makes, while its screen drives it: a new title is that invoice's.
    TDataSet* NotaEntrada = nullptr;

    TLookupCombo Combo_Empresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 40}};
    TComboBox ComboBox1{this, {}, {.chars = 26}};
    TComboBox ComboBox2{this, {}, {.chars = 10}};
    TEdit Word_Search{this, {.chars = 24}};
    // Their letters are not those of "Novo" and "Empresa".
    TRadioButton RadioMaiuscula{this, "Maiúsc&ulas"};
    TRadioButton RadioMinuscula{this, "Minúscu&las"};
    TRadioButton RadioIdentico{this, "&Idêntico"};
    TButton B_Pesquisa{this, "&Pesquisar", {.hint = "Pesquisar os títulos (F9)"}};
    TCheckBox CheckBox1{this, "Abertos", {.checked = true}};
    TCheckBox CheckBox2{this, "Liquidados"};
    TCheckBox CheckBox3{this, "Vencidos"};
    TCheckBox CheckBox4{this, "PagFor"};
    TSpeedButton B_Recibo{this, "&Recibo", Icon::Print, {.hint = "Imprime o recibo de pagamento"}};
    TDBGrid DBGrid1{this, Q_TituloPagar, {.lines = 14}};

private:
    void Arrange();
    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void DaNotaEntrada(const TDataSet& nota);
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarBeforeDelete();
    void Q_TituloPagarAfterScroll();
    void ComboBox1Change();
    /// Sets the search parameters from the screen's company and status boxes, then opens.
    void AbreComFiltro();
};

inline FormVar<TF_Titulo_Pagar> F_Titulo_Pagar;

/// The search fields of the list, in the order of its field box and of the statement's sections.
extern const QStringList CamposPesquisaTituloPagar;

/// The statement of the list with the sections of a search switched on, and the chosen operator in place of the "="
/// of each search section, as the design wrote it.
QString SqlTituloPagar(const QString& projetado, const QStringList& secoes, const QString& secaoPesquisa,
                       const QString& operador);
