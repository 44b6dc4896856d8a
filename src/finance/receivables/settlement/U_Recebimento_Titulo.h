// The settlement of open receivable titles: the user lists them by a criterion, chooses a settlement type, marks the
// titles and settles them. The proposed amounts wait in the work table for the dialog of the settlement's kind.
#pragma once

#include "finance/receivables/settlement/Liquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.sql.h"
#include "frame/Frame.h"

class TF_Recebimento_Titulo : public TF_Single_Form {
public:
    TF_Recebimento_Titulo();

    void FormShow() override;
    /// What the return wizard sets before it shows the screen for a return of this customer: every company, today,
    /// the customer's titles by the return's own statement (which takes DATA_BASE, EMPRESA and LOCAL), and nothing
    /// of that to be changed.
    void PreparaDevolucao(qint64 cliente, bool integral, const QString& sqlTitulos);
    /// Runs the open-titles query again, as it stands.
    void Reativa_Sql();
    /// The company whose ledger accounts and parameters a settlement takes.
    int EmpresaLocal() const;

    /// Return mode. The return also gives the open-titles statement, as the text of `Q_Titulo_Aberto`, before showing.
    bool devolucao = false;
    bool devolucao_integral = false;
    QString v_tipo_baixa;
    int permite_cancelar = 0;

    TQuery Q_Local{this, U_Recebimento_Titulo_sql::Q_Local};
    TQuery Q_Empresa{this, U_Recebimento_Titulo_sql::Q_Empresa};
    TQuery Q_Titulo_Aberto{this};
    /// The proposed settlement rows, as the detail dialog edits them.
    TQuery Q_Recebimento_Titulo{this};
    TDataSource DS_Recebimento_Titulo{this, &Q_Recebimento_Titulo};
    /// The cheques of the settlement in progress, as the cheque dialog edits them.
    TQuery Q_Cheque_Pre{this};
    TDataSource DS_Cheque_Pre{this, &Q_Cheque_Pre};
    /// The cheques there were when the one being added was begun.
    double v_total_cheques_inserido = 0;
    TLookupCombo DBLookupComboBox1{this, {Q_Local, "CODIGO_EMPRESA", "DESCRICAO"}};
    TLookupCombo DBLookupComboBox3{this, {Q_Empresa, "CODIGO_EMPRESA", "DESCRICAO"}};
    TDateEdit DataBase{this};
    TComboBox ComboBox1{this, {"Chave", "Número Título", "Cliente", "Período", "Código Barras", "Representante"}};
    TEdit Edit1{this, {.chars = 10}};
    TEdit Edit4{this, {.chars = 20}};
    TEdit Edit2{this, {.chars = 8}};
    TSpeedButton b_cliente{this, Icon::Search, {.hint = "Pesquisa"}};
    TLabel Label2{this};
    TSpinEdit Edit_Mes{this, {.chars = 3}};
    TDateEdit DateEdit1{this};
    TDateEdit DateEdit2{this};
    TSpeedButton b_executa{this, Icon::Run, {.hint = "Executa Consulta", .shortcut = "F9"}};
    /// The run button of the page in front.
    TMenuItem ExecutaConsulta1{this, "Executa Consulta", "F9", Icon::Run};
    TMenuItem InsereTitulos1{this, "Insere Títulos", "Ins"};
    TSpeedButton b_detalhes{this, "&Detalhes", Icon::Details};
    TEdit Edit3{this, {.chars = 4}};
    TSpeedButton b_tipobaixa{this, Icon::Search, {.hint = "Pesquisa tipos de baixa"}};
    TLabel Label4{this};
    TSpeedButton b_baixar{this, "&Baixar", Icon::Approve};
    TDBGrid DBGrid3{this, Q_Titulo_Aberto, {.lines = 14}};

    // "Títulos Liquidados": what was settled in a period, and its cancellation.
    TQuery Q_Baixa{this};
    TQuery Q_Recebimento{this};
    TQuery Q_Tipo_Baixa{this, U_Recebimento_Titulo_sql::Q_Tipo_Baixa};
    TPageControl PageControl1{this};
    TTabSheet TabPendentes{this, "Títulos Pendentes"};
    TTabSheet TabLiquidados{this, "Títulos Liquidados"};
    TDateEdit DateEdit3{this};
    TDateEdit DateEdit4{this};
    TLookupCombo DBLookupComboBox2{this, {Q_Tipo_Baixa, "CODIGO_TIPO_BAIXA", "DESCRICAO"}};
    TSpeedButton SpeedButton1{this, Icon::Run, {.hint = "Executa Consulta", .shortcut = "F9"}};
    TDBGrid DBGrid1{this, Q_Baixa, {.lines = 8}};
    /// The list's VALOR_TOTAL and QUANTIDADE_TOTAL, and 0 for a period without settlements.
    TLabel T_Valor_Total{this};
    TLabel T_Quantidade{this};
    TSpeedButton b_cancelar{this, "C&ancelar", Icon::Cancel};
    TSpeedButton B_Imprime{this, "Im&prime", Icon::Print, {.hint = "Imprime os titulos"}};
    TDBGrid DBGrid2{this, Q_Recebimento, {.lines = 6}};
    TSpeedButton SpeedButton2{this, "Ca&ncelar", Icon::Cancel};
    TSpeedButton b_modifica{this, "&Modifica", Icon::Edit};

private:
    void Arrange();
    void ComboBox1Change();
    void Edit1Exit();
    void Edit4Exit();
    void Edit2Exit();
    void AcumulaTitulo(const Variant& chave);
    void b_executaClick();
    void Edit3Exit();
    /// "&Detalhes": the titles list on the current open title, read-only but its exit.
    void MostraDetalhes();
    void b_tipobaixaClick();
    void b_baixarClick();
    void DataBaseEnter();
    void DataBaseExit();
    void AbreTitulos(const QString& filtro, const NamedValues& extras = {});
    /// Lists the proposed rows of these titles in the work query.
    void AbreTrabalho(const QString& filtro, const QStringList& titulos);
    void PageControl1Change();
    std::vector<Variant> TitulosABaixar();
    void BaixaUnica(int tipo, const liquidacao::Parametros& parametros);
    void Q_Recebimento_TituloBeforePost();
    void SpeedButton1Click();
    void Q_BaixaAfterScroll();
    void b_cancelarClick();
    void SpeedButton2Click();
    /// The ledger accounts of the settled title that the titles grid shows, changed in the detail dialog.
    void b_modificaClick();
    void B_ImprimeClick();
    /// A line of the settled list that a conversion recorded: its key is the conversion's.
    bool LinhaConversao() const;
    void PreparaCheques();
    void Q_Cheque_PreAfterInsert();
    void Q_Cheque_PreBeforePost();
    /// The marked titles' proposals, settled by the cheques that the user enters.
    void BaixaPorCheque();

    QString sql_anterior_titulo;
    /// The open-titles statement that the return in progress gave.
    QString sql_devolucao_titulo;
    bool tipos_abertos = false;
    QString sql_anterior_cheque;
    QStringList clausula_in_titulo;
    TDateTime v_data_base;
};

inline FormVar<TF_Recebimento_Titulo> F_Recebimento_Titulo;
