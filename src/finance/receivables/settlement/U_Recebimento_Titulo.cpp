/*
 * Runs the window that lists open titles by a chosen criterion, settles them and shows those
 * already settled. Each search goes through AbreTitulos, which rebuilds the list's statement from
 * an untouched copy. Settling checks the chosen titles, stores a proposal for each in the work
 * table, opens the dialog that fits the kind of settlement and finally refreshes the list through
 * Reativa_Sql. The constructor wires the handlers and FormShow sets the starting values; in return
 * mode PreparaDevolucao has to run before the window is shown, because FormShow then searches at
 * once.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "frame/Controles.h"

#include "finance/receivables/settlement/Liquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"

using sql = U_Recebimento_Titulo_sql;
using namespace liquidacao;

TF_Recebimento_Titulo::TF_Recebimento_Titulo() : TF_Single_Form("Liquidação de Títulos")
{
    Arrange();
    AddButtons({b_baixar, b_detalhes});
    AddMenuItems({&ExecutaConsulta1, &InsereTitulos1});
    Q_Titulo_Aberto.SetSQL(sql::Q_Titulo_Aberto);
    // The untouched statement is kept because AbreTitulos overwrites the query's own; building
    // from this copy keeps the conditions of one search out of the next.
    sql_anterior_titulo = Q_Titulo_Aberto.SQL();
    Q_Titulo_Aberto.AfterOpen = [this] {
        for (const char* valor : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            Q_Titulo_Aberto.Field(valor).DisplayFormat = "##,###,##0.00";
    };
    // Creating the window recreates the work table, so rows that an earlier window left cannot
    // enter a settlement made here.
    CriaTabelaTrabalho();
    Q_Recebimento_Titulo.SetSQL(sql::Q_Recebimento_Titulo);
    // Edits to the proposed rows are held back until they are applied, which is what lets
    // b_baixarClick drop the unsaved ones with CancelUpdates.
    Q_Recebimento_Titulo.CachedUpdates = true;
    Q_Recebimento_Titulo.BeforePost = [this] { Q_Recebimento_TituloBeforePost(); };
    Q_Recebimento_Titulo.AfterOpen = [this] {
        for (const char* valor : {"VALOR", "VALOR_ABERTO", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2",
                                  "DESCONTO1", "DESCONTO2", "ACRESCIMOS", "DESCONTOS"})
            Q_Recebimento_Titulo.Field(valor).DisplayFormat = "##,###,##0.00";
    };

    ComboBox1.SetItemIndex(0);
    ComboBox1.OnChange = {this, &TF_Recebimento_Titulo::ComboBox1Change};
    // The owning company follows the local one, unless the user went on to a date.
    const auto empresaSegueLocal = [this] {
        const TControl* destino = ActiveControl();
        if (destino != &DataBase && destino != &DateEdit1 && destino != &DateEdit2)
            DBLookupComboBox3.SetKeyValue(DBLookupComboBox1.KeyValue());
    };
    DBLookupComboBox1.OnCloseUp = empresaSegueLocal;
    DBLookupComboBox1.OnExit = empresaSegueLocal;
    Edit1.OnExit = {this, &TF_Recebimento_Titulo::Edit1Exit};
    Edit4.OnExit = {this, &TF_Recebimento_Titulo::Edit4Exit};
    Edit2.OnExit = {this, &TF_Recebimento_Titulo::Edit2Exit};
    Edit_Mes.OnExit = {this, &TF_Recebimento_Titulo::b_executaClick};
    // Runs the same code as leaving the field. Edit1Exit returns early on an empty key, so the
    // focus is set here as well to keep the user in the field.
    InsereTitulos1.OnClick = [this] {
        if (Edit1.Visible()) {
            Edit1Exit();
            Edit1.SetFocus();
        } else if (Edit4.Visible()) {
            Edit4Exit();
        }
    };
    // One menu command serves both pages: it searches the settled titles when their page is shown,
    // and otherwise the open ones if the criterion has a search button.
    ExecutaConsulta1.OnClick = [this] {
        if (PageControl1.ActivePage() == &TabLiquidados)
            SpeedButton1.Click();
        else if (b_executa.Visible())
            b_executa.Click();
    };
    // The statement is chosen at the moment of searching, because the same field takes a customer
    // or an agent depending on the criterion.
    LigaPesquisa(Edit2, b_cliente, [this] {
        return Pesquisar({.Sql = ComboBox1.Text() == "Cliente" ? sql::PesquisaCliente : sql::PesquisaRepresentante,
                          .ResultField = 2});
    });
    // Each grid is paired with the query it shows. The handler copies the pointer, since the pairs
    // of this loop are gone by the time a column title is clicked.
    for (const auto& [grade, consulta] :
         {std::pair{&DBGrid3, &Q_Titulo_Aberto}, std::pair{&DBGrid1, &Q_Baixa}, std::pair{&DBGrid2, &Q_Recebimento}})
        grade->OnTitleClick = [consulta](GridColumn& coluna) { OrdenaPorTitulo(*consulta, coluna.FieldName()); };
    b_detalhes.OnClick = {this, &TF_Recebimento_Titulo::MostraDetalhes};
    DBGrid3.OnDblClick = [this] { b_detalhes.Click(); };
    b_executa.OnClick = {this, &TF_Recebimento_Titulo::b_executaClick};
    Edit3.OnExit = {this, &TF_Recebimento_Titulo::Edit3Exit};
    LigaPesquisa(Edit3, b_tipobaixa, {.Sql = sql::PesquisaTipoBaixa, .ResultField = 2});
    b_baixar.OnClick = {this, &TF_Recebimento_Titulo::b_baixarClick};
    DataBase.OnEnter = {this, &TF_Recebimento_Titulo::DataBaseEnter};
    DataBase.OnExit = {this, &TF_Recebimento_Titulo::DataBaseExit};
    PageControl1.OnChange = {this, &TF_Recebimento_Titulo::PageControl1Change};

    Q_Baixa.SetSQL(sql::Q_Baixa);
    Q_Baixa.AfterOpen = [this] {
        for (const char* valor : {"VALOR", "VALOR_TOTAL"})
            Q_Baixa.Field(valor).DisplayFormat = "##,###,##0.00";
        // The totals stand on every line of the list, so an empty list has none to show: it counts 0.
        const bool linhas = !Q_Baixa.IsEmpty();
        T_Valor_Total.SetCaption(
            FormatFloat("##,###,##0.00", linhas ? Q_Baixa["VALOR_TOTAL"].AsCurrency() : Currency()));
        T_Quantidade.SetCaption(QString::number(linhas ? Q_Baixa["QUANTIDADE_TOTAL"].AsInteger() : 0));
    };
    Q_Baixa.AfterScroll = [this] { Q_BaixaAfterScroll(); };
    Q_Recebimento.SetSQL(sql::Q_Recebimento);
    Q_Recebimento.AfterOpen = [this] {
        for (const char* valor : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
            Q_Recebimento.Field(valor).DisplayFormat = ",0.00";
    };
    PreparaCheques();
    SpeedButton1.OnClick = {this, &TF_Recebimento_Titulo::SpeedButton1Click};
    b_cancelar.OnClick = {this, &TF_Recebimento_Titulo::b_cancelarClick};
    SpeedButton2.OnClick = {this, &TF_Recebimento_Titulo::SpeedButton2Click};
    B_Imprime.OnClick = {this, &TF_Recebimento_Titulo::B_ImprimeClick};
    b_modifica.OnClick = {this, &TF_Recebimento_Titulo::b_modificaClick};
    // The button's state is respected, so that a double click cannot open what the button itself
    // would not.
    DBGrid2.OnDblClick = [this] {
        if (b_modifica.Enabled())
            b_modifica.Click();
    };
    b_cancelar.SetEnabled(false);
    SpeedButton2.SetEnabled(false);
    b_modifica.SetEnabled(false);
    B_Imprime.SetVisible(false);
}

void TF_Recebimento_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    PageControl1.SetActivePage(TabPendentes);
    Q_Empresa.Open();
    permite_cancelar = static_cast<int>(SelectValue(sql::PermiteCancelar).AsInteger());
    B_Imprime.SetVisible(false);
    // Settling stays off until Edit3Exit has accepted a settlement type.
    b_baixar.SetEnabled(false);
    if (devolucao) {
        // The return has set the companies, the date and its customer: its titles are listed at once.
        sql_devolucao_titulo = Q_Titulo_Aberto.SQL();
        // This takes the usual route through b_executaClick with the criterion and customer that
        // PreparaDevolucao filled in. The return's statement has to be saved before the click,
        // because AbreTitulos overwrites the query it is read from. The return that follows skips
        // the defaults below, which would wipe those prepared values.
        b_executa.Click();
        return;
    }
    Q_Local.Open();
    DBLookupComboBox1.SetKeyValue(EmpresaAtual());
    DBLookupComboBox3.SetKeyValue(0);
    // The base date comes from the database and not from the workstation's clock, without a time
    // of day.
    DataBase.SetDate(TDateTime(SelectValue("SELECT TRUNC(SYSDATE) FROM DUAL").AsDateTime()));
    ComboBox1.SetItemIndex(0);
    // Besides showing the right fields, this empties the gathered keys and closes the list, so a
    // window shown again does not start with the titles of the last time.
    ComboBox1Change();
    b_detalhes.SetEnabled(false);
    DataBase.SetFocus();
}

// Prepares the window for a return of goods before it is shown: it fills in the search as a user
// would, locks it, and leaves the caller's statement in the query for FormShow to pick up.
void TF_Recebimento_Titulo::PreparaDevolucao(qint64 cliente, bool integral, const QString& sqlTitulos)
{
    devolucao = true;
    devolucao_integral = integral;
    Q_Local.Close();
    // The local company box gets the statement of the owning company box, so both offer the same
    // companies. The query is closed around the change.
    Q_Local.SetSQL(Q_Empresa.SQL());
    Q_Local.Open();
    Q_Empresa.Open();
    DBLookupComboBox1.SetKeyValue(0);
    DBLookupComboBox3.SetKeyValue(0);
    DataBase.SetDate(TDateTime(SelectValue("SELECT TRUNC(SYSDATE) FROM DUAL").AsDateTime()));
    ComboBox1.SetItemIndex(ComboBox1.IndexOf("Cliente"));
    // Comes before the code is filled in, since it shows the customer fields and closes whatever
    // list was open.
    ComboBox1Change();
    Edit2.SetText(QString::number(cliente));
    Edit2Exit();
    // The user may no longer move the search away from the customer being handled. The criterion
    // is locked too, so the fields of the other criteria stay hidden.
    for (TControl* c : std::initializer_list<TControl*>{&DBLookupComboBox1, &DBLookupComboBox3, &DataBase, &ComboBox1,
                                                        &Edit2, &Edit_Mes, &b_cliente})
        c->SetEnabled(false);
    Q_Titulo_Aberto.SetSQL(sqlTitulos);
}

void TF_Recebimento_Titulo::PageControl1Change()
{
    // The details button works on the list of open titles, so it follows that list here and is
    // switched off on the other page.
    if (PageControl1.ActivePage() != &TabLiquidados) {
        b_detalhes.SetEnabled(Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
        return;
    }
    b_detalhes.SetEnabled(false);
    // The period is carried over only while both dates of this page are empty; dates the user
    // typed here are not replaced.
    if (DateEdit3.Date().IsEmpty() && DateEdit4.Date().IsEmpty() && ComboBox1.Text() == "Período") {
        DateEdit3.SetDate(DateEdit1.Date());
        DateEdit4.SetDate(DateEdit2.Date());
    }
    // Done on the first visit only, so that the type chosen in the box survives a change of pages.
    if (!tipos_abertos) {
        Q_Tipo_Baixa.Open();
        DBLookupComboBox2.SetKeyValue(0);
        tipos_abertos = true;
    }
    // The first visit searches by itself when both dates are there. Once the query is open, coming
    // back keeps its result.
    if (!Q_Baixa.Active() && !DateEdit3.Date().IsEmpty() && !DateEdit4.Date().IsEmpty())
        SpeedButton1Click();
}

int TF_Recebimento_Titulo::EmpresaLocal() const
{
    // PreparaDevolucao sets the company box to 0, so in return mode the company is taken from the
    // title under the cursor and can change as the cursor moves. With no title listed, the box's
    // value is used.
    if (devolucao && Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty())
        return static_cast<int>(Q_Titulo_Aberto["CODIGO_EMPRESA_LOCAL"].AsInteger());
    return static_cast<int>(DBLookupComboBox1.KeyValue().AsInteger());
}

void TF_Recebimento_Titulo::ComboBox1Change()
{
    // The keys gathered one by one belong to the criterion that was chosen before; kept, they
    // would come back with the next title typed.
    clausula_in_titulo.clear();
    Q_Titulo_Aberto.Close();
    b_detalhes.SetEnabled(false);
    const QString criterio = ComboBox1.Text();
    const bool codigo = criterio == "Cliente" || criterio == "Representante";
    const bool periodo = criterio == "Período";
    Edit1.SetVisible(criterio == "Chave");
    Edit4.SetVisible(criterio == "Número Título" || criterio == "Código Barras");
    for (TControl* c : std::initializer_list<TControl*>{&Edit2, &b_cliente, &Label2, &Edit_Mes})
        c->SetVisible(codigo);
    DateEdit1.SetVisible(periodo);
    DateEdit2.SetVisible(periodo);
    // The key, number and bar-code criteria have no search button, because leaving their field
    // already looks the title up.
    b_executa.SetVisible(codigo || periodo);
    DateEdit1.Clear();
    DateEdit2.Clear();
}

void TF_Recebimento_Titulo::AbreTitulos(const QString& filtro, const NamedValues& extras)
{
    Q_Titulo_Aberto.Close();
    // In return mode the base is the statement saved by FormShow. The test for emptiness covers a
    // call made before that has happened.
    const QString base = devolucao && !sql_devolucao_titulo.isEmpty() ? sql_devolucao_titulo : sql_anterior_titulo;
    // A statement of the return's own marks no place for the conditions: they go at its end.
    Q_Titulo_Aberto.SetSQL(base.contains("/*CHAVES*/") ? QString(base).replace("/*CHAVES*/", filtro)
                                                       : base + "\n" + filtro);
    // The period section is active only for that criterion, whose callers are also the ones that
    // pass INICIAL and FINAL. A new caller has to keep the two in step.
    HabilitaTrechoSQL(Q_Titulo_Aberto, {"PERIODO"}, ComboBox1.Text() == "Período");
    NamedValues valores{{"EMPRESA", DBLookupComboBox3.KeyValue().AsInteger()},
                        {"LOCAL", DBLookupComboBox1.KeyValue().AsInteger()},
                        {"DATA_BASE", DataBase.Date()}};
    valores.insert(valores.end(), extras.begin(), extras.end());
    Q_Titulo_Aberto.Reopen(valores);
}

void TF_Recebimento_Titulo::Edit1Exit()
{
    // Empty text, or text that is no number, converts to 0, so leaving the field without a key
    // passes silently.
    const qint64 chave = Edit1.Text().trimmed().toLongLong();
    if (chave == 0)
        return;
    if (!Existe(sql::TituloDaChave, {{"chave", chave},
                                     {"codigo_empresa", DBLookupComboBox3.KeyValue().AsInteger()},
                                     {"codigo_empresa_local", DBLookupComboBox1.KeyValue().AsInteger()}}))
        Refuse("Título receber inexistente nesta empresa ou já liquidado !", Edit1, Msg::Error);
    AcumulaTitulo(chave);
    Edit1.Clear();
    // The focus returns to the emptied field so that the next key can follow straight away.
    Edit1.SetFocus();
}

void TF_Recebimento_Titulo::AcumulaTitulo(const Variant& chave)
{
    // The key has just been read back from the database as a number, so it may stand in the statement.
    clausula_in_titulo << QString::number(chave.AsInteger());
    // After keys 15 and 27 the condition ends in IN (15,27), so each new title reopens the list
    // with all those gathered since the criterion was chosen. A key entered twice repeats in the
    // text but adds no second row.
    AbreTitulos("AND SEQUENCIAL_TITULO_RECEBER IN (" + clausula_in_titulo.join(",") + ")");
    b_detalhes.SetEnabled(!Q_Titulo_Aberto.IsEmpty());
}

void TF_Recebimento_Titulo::Edit4Exit()
{
    const QString numero = Edit4.Text().trimmed();
    if (numero.isEmpty())
        return;
    const bool banco = ComboBox1.Text() == "Código Barras";
    // A typed number and a bar code differ only in this lookup; the key it finds then goes the
    // same way as one typed in Edit1.
    const Variant chave = SelectValue(banco ? sql::TituloDoBanco : sql::TituloDoNumero,
                                      {{"numero", numero},
                                       {"codigo_empresa", DBLookupComboBox3.KeyValue().AsInteger()},
                                       {"codigo_empresa_local", DBLookupComboBox1.KeyValue().AsInteger()}});
    if (chave.IsNull())
        Refuse(banco ? "Título receber inexistente nesta empresa!"
                     : "Título receber inexistente nesta empresa ou já liquidado!",
               Edit4, Msg::Error);
    AcumulaTitulo(chave);
    Edit4.Clear();
    Edit4.SetFocus();
}

void TF_Recebimento_Titulo::Edit2Exit()
{
    const bool cliente = ComboBox1.Text() == "Cliente";
    Label2.SetCaption(SelectValue(cliente ? sql::NomeCliente : sql::NomeRepresentante,
                                  {{"codigo", Edit2.Text().trimmed().toLongLong()}})
                          .AsString());
}

void TF_Recebimento_Titulo::b_executaClick()
{
    // The result appears on the page of open titles, so that page is brought forward even if the
    // search was started elsewhere.
    PageControl1.SetActivePage(TabPendentes);
    const QString criterio = ComboBox1.Text();
    if (criterio == "Cliente" || criterio == "Representante") {
        const qint64 codigo = Edit2.Text().trimmed().toLongLong();
        // Without a customer or agent no title is listed, not those of the one asked before.
        if (codigo == 0) {
            Q_Titulo_Aberto.Close();
            b_detalhes.SetEnabled(false);
            return;
        }
        // The month is passed as two digits of text: 3 becomes "03" and 12 stays "12".
        AbreTitulos(criterio == "Cliente" ? sql::PorCliente : sql::PorRepresentante,
                    {{"codigo", codigo}, {"MES", QString("%1").arg(Edit_Mes.AsInteger(), 2, 10, QChar('0'))}});
        b_detalhes.SetEnabled(!Q_Titulo_Aberto.IsEmpty());
        return;
    }
    // The remaining criteria gather their titles on leaving the field, so there is nothing to run
    // for them.
    if (criterio != "Período")
        return;
    // Equal dates are accepted and ask for a single day.
    if (DateEdit2.Date() < DateEdit1.Date()) {
        DateEdit1.Clear();
        Refuse("Data Inicial não pode ser maior que Data Final !", DateEdit1, Msg::Error);
    }
    AbreTitulos({}, {{"INICIAL", DateEdit1.Date()}, {"FINAL", DateEdit2.Date()}});
    b_detalhes.SetEnabled(!Q_Titulo_Aberto.IsEmpty());
}

// Refreshes the list after a settlement or a change of base date without asking the user for the
// criterion again. The period is built anew from its date fields; the other lists keep their
// statement and parameters and change only the base date.
void TF_Recebimento_Titulo::Reativa_Sql()
{
    if (ComboBox1.Text() == "Período") {
        AbreTitulos({}, {{"INICIAL", DateEdit1.Date()}, {"FINAL", DateEdit2.Date()}});
    } else if (Q_Titulo_Aberto.Active()) {
        // A list that a change of criterion closed stays closed: its statement still holds the conditions of the
        // criterion before, whose titles the one now chosen has not asked for.
        Q_Titulo_Aberto.SetParams({{"DATA_BASE", DataBase.Date()}});
        // Closed and opened again, not run through AbreTitulos, because the customer's code or the
        // gathered keys of the last search are needed once more.
        Q_Titulo_Aberto.Close();
        Q_Titulo_Aberto.Open();
    }
    // The page is tested as well, because a refresh may run while the settled titles are shown,
    // where this button has to stay off.
    b_detalhes.SetEnabled(PageControl1.ActivePage() == &TabPendentes && Q_Titulo_Aberto.Active() &&
                          !Q_Titulo_Aberto.IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter()
{
    // Remembered so that merely passing through the date field does not run the query again.
    v_data_base = DataBase.Date();
}

void TF_Recebimento_Titulo::DataBaseExit()
{
    if (DataBase.Date() != v_data_base)
        Reativa_Sql();
}

void TF_Recebimento_Titulo::Edit3Exit()
{
    const int tipo = Edit3.Text().trimmed().toInt();
    // Switched off first, so that every early exit below leaves settling disabled; b_baixarClick
    // reads this state as the outcome of the check.
    b_baixar.SetEnabled(false);
    if (tipo == 0)
        return;
    Label4.SetCaption(SelectValue(sql::DescricaoTipo, {{"TIPO_BAIXA", tipo}}).AsString());
    v_tipo_baixa = TipoDaBaixa(tipo);
    if (v_tipo_baixa.isEmpty())
        return;
    // A type without a kind letter left above without a message; one with a letter that this
    // window does not handle is explained to the user.
    if (!TipoValido(v_tipo_baixa))
        Refuse("Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
               "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
               Edit3, Msg::Information);
    // Several rows can be marked only for the kinds that settle titles together.
    DBGrid3.SetMultiSelect(TipoMultiplo(v_tipo_baixa));
    b_baixar.SetEnabled(true);
}

std::vector<Variant> TF_Recebimento_Titulo::TitulosABaixar()
{
    std::vector<Variant> titulos;
    if (TipoMultiplo(v_tipo_baixa))
        DBGrid3.ForEachSelected([&] { titulos.push_back(Q_Titulo_Aberto["SEQUENCIAL_TITULO_RECEBER"].Value()); });
    // With no title marked, and always when titles are taken one by one, the current one is settled too.
    const Variant atual = Q_Titulo_Aberto["SEQUENCIAL_TITULO_RECEBER"].Value();
    // Titles gathered one by one are all meant to be settled, so there the current one joins the
    // marked ones. With 15 and 27 marked and the cursor on 31, the key criterion gives all three
    // titles, while the customer criterion gives just 15 and 27. The find keeps a marked current
    // title from entering twice.
    if (std::find(titulos.begin(), titulos.end(), atual) == titulos.end() &&
        (titulos.empty() || QStringList{"Chave", "Número Título", "Código Barras"}.contains(ComboBox1.Text())))
        titulos.push_back(atual);
    return titulos;
}

void TF_Recebimento_Titulo::b_baixarClick()
{
    const int tipo = Edit3.Text().trimmed().toInt();
    if (tipo == 0) {
        b_baixar.SetEnabled(false);
        Refuse("Tipo de baixa inválida !", Edit3, Msg::Information);
    }
    // The type is checked again at the click, so that v_tipo_baixa matches what the field holds
    // now.
    Edit3Exit();
    if (!b_baixar.Enabled() || !Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty())
        return;
    // RegistraMovimento records the rows of the work table without being told which titles are
    // meant, so rows of a settlement that was abandoned have to go before new ones are stored.
    EsvaziaTabelaTrabalho();

    const std::vector<Variant> titulos = TitulosABaixar();
    // Every title that this run settles meets the block list, the current one too when it goes unmarked: a title of a
    // barred charge species must not be settled only because it was the one under the cursor.
    const QString bloqueados = TitulosBloqueados(tipo, titulos);
    if (!bloqueados.isEmpty())
        Refuse("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): " + bloqueados +
                   "!",
               Msg::Information);
    const std::optional<Parametros> parametros = LeParametros(EmpresaLocal());
    // The value is used below without another test, so the code counts on Refuse not returning.
    if (!parametros)
        Refuse("Atenção! É preciso configurar a tabela de parâmetros financeiros!", Msg::Warning);
    // A title that another workstation settled since it was listed is not proposed again, and the user is told.
    const QString liquidados = TitulosLiquidados(titulos);
    if (!liquidados.isEmpty()) {
        // The list is refreshed before the message, because nothing after Refuse is reached.
        Reativa_Sql();
        Refuse("Título(s) já liquidado(s) por outra estação ou inexistente(s): " + liquidados +
                   "! Nada foi baixado; a lista foi atualizada.",
               Msg::Information);
    }

    if (!TipoMultiplo(v_tipo_baixa)) {
        BaixaUnica(tipo, *parametros);
        Reativa_Sql();
        return;
    }
    Currency total;
    QStringList propostos;
    for (const Variant& titulo : titulos) {
        // The title is read again at the base date. One that is no longer open by now is passed
        // over and enters neither the total nor the filter.
        const std::optional<TituloAberto> aberto = LeTituloAberto(titulo.AsInteger(), DataBase.Date());
        if (!aberto)
            continue;
        const Proposta proposta = Propoe(*aberto, *parametros, tipo, DataBase.Date());
        GravaProposta(proposta, EmpresaLocal());
        total += proposta.liquido;
        propostos << QString::number(aberto->chave);
    }
    // The marks have served their purpose, and left in place they would count for the next
    // settlement as well.
    DBGrid3.ClearSelection();
    // The filter ends in an open parenthesis on purpose: AbreTrabalho adds the keys and closes it.
    AbreTrabalho(
        "AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (",
        propostos);

    if (v_tipo_baixa == "C") {
        BaixaPorCheque();
        // Edits that are still only cached are dropped; whatever was to be kept must have been
        // saved while the dialogs were open. The other branches end in the same way.
        Q_Recebimento_Titulo.CancelUpdates();
        Reativa_Sql();
        return;
    }
    if (v_tipo_baixa == "V") {
        // The customers are counted over the work rows, so only titles that were really proposed
        // matter. The rows stay after a refusal, until the next run empties the table.
        if (SelectColumn(sql::ClientesTrabalho).size() > 1)
            Refuse("ATENÇÃO: Os titulos devem ser do mesmo cliente !", Msg::Error);
        auto conversao = F_Recebimento_Titulo_Conversao.Scoped();
        conversao->Q_Titulo_Destino.Reopen();
        conversao->ShowModal();
        Q_Recebimento_Titulo.CancelUpdates();
        Reativa_Sql();
        return;
    }

    auto banco = F_Recebimento_Titulo_Banco.Scoped();
    banco->DateEdit1.SetDate(DataBase.Date());
    banco->Label_Total.SetCaption(FormatFloat("#,###,###,##0.00", total));
    // A single title gives its own number as the document; two or more share the word DIVERSOS.
    banco->Edit7.SetText(Q_Recebimento_Titulo.RecordCount() < 2 ? Q_Recebimento_Titulo["NUMERO_TITULO"].AsString()
                                                                : "DIVERSOS");
    const auto empresa = CriaQuery(sql::HistoricoEmpresa, {{"EMPRESA", EmpresaLocal()}});
    banco->Edit5.SetText(empresa["CODIGO_HISTORICO_RECEBIMENTO"].AsString());
    banco->Label_Indice.SetCaption(empresa["DESCRICAO"].AsString());
    banco->operacao = "N";
    banco->ShowModal();
    Q_Recebimento_Titulo.CancelUpdates();
    Reativa_Sql();
}

// The caller's filter must end with the open parenthesis of an IN list. Keys 15 and 27 complete it
// as 15,27) and an empty list as 0), since SQL does not accept empty parentheses. The statement is
// set afresh each time because the last call replaced its marker.
void TF_Recebimento_Titulo::AbreTrabalho(const QString& filtro, const QStringList& titulos)
{
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SetSQL(sql::Q_Recebimento_Titulo);
    Q_Recebimento_Titulo.UpdateObject = UpdateTable(
        "WORK_RECEBIMENTO", {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "SEQUENCIAL_TITULO_RECEBER"},
        {"CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2",
         "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "OBSERVACAO"});
    // The keys were read back from the open titles as numbers, so they may stand in the statement.
    Q_Recebimento_Titulo.ReplaceSQL("/*FILTRO*/", filtro + (titulos.isEmpty() ? "0" : titulos.join(",")) + ")");
    Q_Recebimento_Titulo.Open();
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost()
{
    // Users see and type account numbers; the row stores their codes.
    const std::pair<const char*, const char*> contas[] = {{"CONTA_CA1", "ACRESCIMO1"},
                                                          {"CONTA_CA2", "ACRESCIMO2"},
                                                          {"CONTA_CD1", "DESCONTO1"},
                                                          {"CONTA_CD2", "DESCONTO2"}};
    // Each pass joins three columns: for ACRESCIMO1 it reads the number in CONTA_CA1 and the
    // amount in ACRESCIMO1, and writes the code to CONTA_ACRESCIMO1. Setting an amount back to 0
    // therefore also empties its stored account.
    for (const auto& [numero, valor] : contas)
        Q_Recebimento_Titulo[QString("CONTA_") + valor] = CodigoConta(
            Q_Recebimento_Titulo[numero].AsString(), Q_Recebimento_Titulo[valor].AsCurrency(), EmpresaLocal());
    Q_Recebimento_Titulo["DATA"] = Q_Recebimento_Titulo["DATA"].AsDateTime().DateOnly();
}

void TF_Recebimento_Titulo::BaixaUnica(int tipo, const Parametros& parametros)
{
    const qint64 titulo = Q_Titulo_Aberto["SEQUENCIAL_TITULO_RECEBER"].AsInteger();
    // Read again at the last moment; a title that is no longer open ends the settlement quietly,
    // and the caller refreshes the list afterwards.
    const std::optional<TituloAberto> aberto = LeTituloAberto(titulo, DataBase.Date());
    if (!aberto)
        return;
    // A full return stores a row of zeros in place of the computed amounts; the rest of the path
    // is the same for both.
    GravaProposta(devolucao_integral ? PropostaDevolucaoIntegral(titulo, tipo, DataBase.Date())
                                     : Propoe(*aberto, parametros, tipo, DataBase.Date()),
                  EmpresaLocal());
    AbreTrabalho("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (", {QString::number(titulo)});

    auto detalhe = F_Recebimento_Titulo_Banco_Detalhe.Scoped();
    detalhe->AdrockDBDateTimeEdit1.SetEnabled(true);
    detalhe->AlteraRegistro(Q_Recebimento_Titulo);
    // Nothing is recorded unless the dialog reports 1. Only the title's key is passed on, so the
    // user's changes count through the work row that the dialog edits; an abandoned row waits
    // there for the next emptying.
    if (detalhe->Tag == 1)
        RegistraRecebimentoFatura(titulo);
}

void TF_Recebimento_Titulo::MostraDetalhes()
{
    // The titles list, on the chosen title only, to be looked at.
    auto lista = F_Titulo_Receber_Novo.Scoped();
    lista->MainTable.Close();
    // All three states are asked for, so that the title's own state does not keep it out of the
    // list.
    lista->MainTable.SetParams({{"EMPRESA", Q_Titulo_Aberto["CODIGO_EMPRESA"].Value()},
                                {"CHAVE", Q_Titulo_Aberto["SEQUENCIAL_TITULO_RECEBER"].Value()},
                                {"ABERTO", "S"},
                                {"LIQUIDADO", "S"},
                                {"VENCIDO", "S"}});
    lista->MainTable.Open();
    // After the list's own showing, which fills its fields and enables its buttons by its rules.
    TF_Titulo_Receber_Novo& tela = *lista;
    // This handler takes the place of the list's own, so it has to call FormShow itself. Disabling
    // earlier would be undone by that call, and the exit button is switched on last because the
    // line before turns it off with the rest.
    lista->OnShow = [&tela] {
        tela.FormShow();
        HabilitaControles(tela, false);
        tela.B_Sair.SetEnabled(true);
    };
    lista->ShowModal();
}
