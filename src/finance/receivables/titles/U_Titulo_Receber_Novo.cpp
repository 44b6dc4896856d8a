/*
 * Lists receivable titles by company, status and one search field, and leads to their editor,
 * inconsistencies, printing and export. Each opening of the query passes through
 * Q_Titulo_ReceberBeforeOpen, which rebuilds the statement from the untouched text in
 * sql_anterior, the query's parameters and the search controls. Code that changes a filter or the
 * sort therefore only has to reopen the query. The flag vSelecao separates marking a row from
 * editing a title, and the position in Campos ties together the field box, the operators and the
 * statement's sections.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

#include "finance/receivables/titles/ExportacaoTitulos.h"

#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Filtro.h"
#include "frame/Relatorios.h"
#include "platform/core/Files.h"
#include "platform/ui/Application.h"

using sql = U_Titulo_Receber_Novo_sql;

namespace {

// How the typed text becomes a parameter. NumeroOuZero turns unreadable text into 0, and
// TextoComoDigitado is left out of the upper or lower case conversion.
enum class Valor { Texto, Numero, NumeroOuZero, Data, TextoComoDigitado };

struct CampoPesquisa {
    const char* legenda;
    // Empty for the period, which fills DATA_INICIAL and DATA_FINAL instead of one parameter of
    // its own.
    const char* parametro;
    Valor valor;
};

// In the order of the field box; the position is the number of the statement's section.
const CampoPesquisa Campos[] = {
    {"Numero Titulo", "NUMERO_TITULO", Valor::Texto},
    {"Chave", "CHAVE", Valor::Numero},
    {"Codigo Especie", "CODIGO_ESPECIE", Valor::Texto},
    {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", Valor::Texto},
    {"Favorecido", "FAVORECIDO", Valor::Texto},
    {"Nome Fantasia Cliente", "NOME_FANTAZIA", Valor::Texto},
    {"Nota Saida", "nota_saida", Valor::Numero},
    {"Data Emissao", "DATA_EMISSAO", Valor::Data},
    {"Data Vencimento", "DATA_VENCIMENTO", Valor::Data},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", Valor::Data},
    {"Data Baixa", "DATA_BAIXA", Valor::Data},
    {"Valor", "VALOR", Valor::Numero},
    {"Agente", "AGENTE", Valor::Texto},
    {"Conta Contabil - Empenho", "EMPENHO", Valor::Texto},
    {"Borderô", "BORDERO", Valor::NumeroOuZero},
    {"Código Cliente", "CODIGO_CLIENTE", Valor::Texto},
    {"Invoice", "NUMERO_INVOICE", Valor::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Valor::NumeroOuZero},
    {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", Valor::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Valor::Texto},
    {"Boleto Gerado", "GERADO", Valor::TextoComoDigitado},
    {"Data Vencimento (Período)", "", Valor::Data},
};
// Both constants are positions in Campos, so inserting or moving a field there means changing
// them, the list in OperadoresDoCampo and the statement's sections together.
constexpr int BoletoGerado = 20;
constexpr int Periodo = 21;

const QStringList OperadoresTexto{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
const QStringList OperadoresNumero{"=", "<", "<=", ">", ">=", "<>"};

const QStringList& OperadoresDoCampo(int campo)
{
    static const QStringList entre{"Entre"};
    if (campo == Periodo)
        return entre;
    // These are the positions of the number and date fields in Campos. They get no "Contendo",
    // "Iniciado" or "Finalizado", so their values reach the statement converted and not as LIKE
    // patterns.
    if (IsOneOf(campo, {1, 6, 7, 8, 9, 10, 11, 14, 17}))
        return OperadoresNumero;
    return OperadoresTexto;
}

QString Secao(int campo)
{
    // Two digits, padded with zero: field 5 gives "CRITERIO-05".
    return QString("CRITERIO-%1").arg(campo, 2, 10, QChar('0'));
}

// Every optional section of the statement.
QStringList Secoes()
{
    QStringList secoes;
    // Stops at BoletoGerado because the period's section is named plain "21" and is added with the
    // lettered ones.
    for (int campo = 0; campo <= BoletoGerado; ++campo)
        secoes << Secao(campo);
    return secoes << "A"
                  << "B"
                  << "C"
                  << "D"
                  << "U"
                  << "E"
                  << "F"
                  << "21";
}

QString SN(bool marcado)
{
    return marcado ? "S" : "N";
}

/// "sim" and "não" as the boleto state is written.
QString NormalizaGerado(const QString& texto)
{
    // Upper case and a missing tilde are accepted: " NAO " gives "Não". Other text comes back
    // exactly as typed, spaces included.
    const QString minusculo = texto.trimmed().toLower();
    if (minusculo == "sim")
        return "Sim";
    if (minusculo == "não" || minusculo == "nao")
        return "Não";
    return texto;
}

} // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo() : TF_EntryGrid2("Títulos a Receber", sql::Q_Titulo_Receber)
{
    Arrange();
    Maximized = true;
    // Kept before the first opening, because opening replaces the query's SQL with a version whose
    // sections are already chosen.
    sql_anterior = Q_Titulo_Receber.SQL();
    Q_Titulo_Receber.CachedUpdates = true;
    // BeforeOpen reads these parameters, so they need values from the start. EMPRESA 0 stands for
    // all companies and CHAVE 0 for no particular title.
    Q_Titulo_Receber.SetParams({{"EMPRESA", 0}, {"CHAVE", 0}, {"ABERTO", "S"}, {"LIQUIDADO", "N"}, {"VENCIDO", "N"}});
    // The approval columns, the creation audit and the bank number are the database's; MANUAL is set when the row
    // is inserted.
    Q_Titulo_Receber.UpdateObject = UpdateTable("TALVO_FIN.TITULO_RECEBER", {"SEQUENCIAL_TITULO_RECEBER"},
                                                {"NUMERO_TITULO",
                                                 "ORIGEM",
                                                 "CODIGO_EMPRESA",
                                                 "CODIGO_EMPRESA_LOCAL",
                                                 "CODIGO_EMPRESA_ORIGEM",
                                                 "CODIGO_CLIENTE",
                                                 "CODIGO_CLIENTE_EMITENTE",
                                                 "CODIGO_CEDENTE",
                                                 "CODIGO_REPRESENTANTE",
                                                 "CODIGO_REPRESENTANTE_BAIXA",
                                                 "CODIGO_EMPENHO",
                                                 "CODIGO_OBJETO_CUSTO",
                                                 "SEQUENCIAL_ESPECIE_TITULO",
                                                 "CODIGO_INDICE",
                                                 "DATA_EMISSAO",
                                                 "DATA_VENCIMENTO_ORIGINAL",
                                                 "DATA_VENCIMENTO",
                                                 "DATA_DESCONTO",
                                                 "VALOR",
                                                 "ABATIMENTO",
                                                 "DESPESAS",
                                                 "COMISSAO",
                                                 "DESCONTO",
                                                 "MULTA",
                                                 "MORA_DIARIA",
                                                 "VALOR_FECHAMENTO_CAMBIO",
                                                 "VALOR_LUCRO_PERDA",
                                                 "CODIGO_INDICE_LUCRO_PERDA",
                                                 "DATA_LUCRO_PERDA",
                                                 "TERMO_RESPONSABILIDADE",
                                                 "ID_ESPECIE_COBRANCA",
                                                 "CODIGO_BANCO",
                                                 "SEQUENCIAL_CONTA_CORRENTE",
                                                 "BANCO_CORRESPONDENTE",
                                                 "SEQ_CONTA_CORRESPONDENTE",
                                                 "NUMERO_COBRANCA",
                                                 "SEQUENCIAL_ROMANEIO",
                                                 "OBSERVACAO",
                                                 "JUSTIFICATIVA"});
    Q_Titulo_Receber.BeforeOpen = {this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen};
    Q_Titulo_Receber.AfterOpen = {this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen};
    Q_Titulo_Receber.AfterInsert = {this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert};
    Q_Titulo_Receber.AfterEdit = {this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit};
    Q_Titulo_Receber.BeforePost = {this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost};
    Q_Titulo_Receber.AfterPost = {this, &TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost};
    SetGrid(grd_TituloReceber);
    // The editor is created with the list, since the new, change and delete buttons use it
    // directly.
    SetEditor(F_Titulo_Receber_Novo_Detalhe.Create(*this));
    F_Titulo_Receber_Inconsistencias.Create(*this);
    grd_TituloReceber["GERADO"].OnButtonClick = [this] {
        // Without inconsistencies the button does nothing. Otherwise the key is handed over before
        // ShowModal, as the dialog queries with it when shown.
        if (Q_Titulo_Receber["QTDE_INCONSISTENCIAS"].AsInteger() == 0)
            return;
        F_Titulo_Receber_Inconsistencias->SequencialTitulo = Q_Titulo_Receber["CHAVE"].Value();
        F_Titulo_Receber_Inconsistencias->ShowModal();
    };

    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_Empresa.Open();
    DBLookupComboBox1.SetKeyValue(0);
    LimpaClausulaIn(33);

    // Items are added in array order, so the selected index can be used directly as an index into
    // Campos.
    for (const CampoPesquisa& campo : Campos)
        ComboBox1.AddItem(QString(campo.legenda));
    rbMaiusculas.SetChecked(true);
    edtDataInicial.SetDate(DataHoraServidor().DateOnly());
    edtDataFinal.SetDate(DataHoraServidor().DateOnly());

    // A cleared company box has no key and counts as 0, all companies. The other parameters stay
    // as the last opening left them.
    DBLookupComboBox1.OnClick = [this] { Q_Titulo_Receber.Reopen({{"EMPRESA", DBLookupComboBox1.KeyValue().Or(0)}}); };
    ComboBox1.OnChange = {this, &TF_Titulo_Receber_Novo::ComboBox1Change};
    Word_Search.OnExit = {this, &TF_Titulo_Receber_Novo::Word_SearchExit};
    edtDataInicial.OnExit = {this, &TF_Titulo_Receber_Novo::Word_SearchExit};
    edtDataFinal.OnExit = {this, &TF_Titulo_Receber_Novo::Word_SearchExit};
    // The boxes share one handler, which is told which box was clicked. The click alone does not
    // search again.
    for (TCheckBox* box : {&cbAbertos, &cbLiquidados, &cbVencidos})
        box->OnClick = [this, box] { CliqueCheck(*box); };
    B_Pesquisa.OnClick = {this, &TF_Titulo_Receber_Novo::Pesquisa};
    OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_F9)) {
            key.Swallow();
            B_Pesquisa.Click();
        }
    };
    b_SelecionarTodos.OnClick = [this] { MarcaTodos(1); };
    b_DesmarcarTodos.OnClick = [this] { MarcaTodos(0); };
    b_InverterSelecao.OnClick = {this, &TF_Titulo_Receber_Novo::InverteSelecao};
    // Set as soon as a mark changes in the grid, so that the post which follows is taken as a
    // selection and not as an edited title.
    grd_TituloReceber["check"].OnChange = [this] { vSelecao = true; };
    grd_TituloReceber.OnSortChanged = {this, &TF_Titulo_Receber_Novo::OrdenacaoAlterada};
    b_exportar.OnClick = {this, &TF_Titulo_Receber_Novo::b_exportarClick};
    b_Boleto.OnClick = {this, &TF_Titulo_Receber_Novo::b_BoletoClick};
}

void TF_Titulo_Receber_Novo::FormShow()
{
    vSelecao = false;
    // A sort chosen at an earlier showing is dropped, so the list starts in the statement's own
    // order.
    OrdenacaoCxGrid.clear();
    ComboBox1.SetItemIndex(0);
    // Called explicitly to empty the search text and load the operators of the first field, so
    // that the opening below carries no criterion from an earlier showing.
    ComboBox1Change();
    edtDataInicial.SetDate(DataHoraServidor().DateOnly());
    edtDataFinal.SetDate(DataHoraServidor().DateOnly());

    // An opener that asked for one title keeps its parameters, so that the list shows that title.
    if (Q_Titulo_Receber.Param("CHAVE").AsFloat() != 0)
        Q_Titulo_Receber.Reopen();
    else
        Pesquisa();
    TF_EntryGrid2::FormShow();
    ComboBox2.SetItemIndex(0);
    consulta = false;
    plano_contas_unificado = LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger();
    // The value 1 of the setting shows the column as an accounting account; other values keep
    // "Empenho".
    grd_TituloReceber["CODIGO_EMPENHO"].SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
}

void TF_Titulo_Receber_Novo::B_NovoClick()
{
    // Parcels can be generated while a new title is entered; B_AlteraClick disables the same
    // button for an existing one.
    F_Titulo_Receber_Novo_Detalhe->b_parcela.SetEnabled(true);
    F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick()
{
    F_Titulo_Receber_Novo_Detalhe->b_parcela.SetEnabled(false);
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick()
{
    F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::Pesquisa()
{
    // Also when F9 runs it, which no pointer's click does.
    const WaitCursor espera;
    // F9 can start the search while the text box still has the focus, so its exit handler has not
    // run yet and "sim" would be searched instead of "Sim".
    if (!Trim(Word_Search.Text()).isEmpty())
        Word_SearchExit();
    vSelecao = false;
    // The key 0 ends an opener's request for a single title; from here the company, the status
    // boxes and the search field decide.
    Abre(DBLookupComboBox1.KeyValue().Or(0), 0, cbAbertos.Checked(), cbLiquidados.Checked(), cbVencidos.Checked());
}

// Shows the open titles whose number contains the given text, across all companies.
void TF_Titulo_Receber_Novo::PesquisaParcelas(const QString& numero)
{
    MainTable.Param("CHAVE") = 0;
    DBLookupComboBox1.SetKeyValue(0);
    cbAbertos.SetChecked(true);
    cbLiquidados.SetChecked(false);
    cbVencidos.SetChecked(false);
    // The field's own operators come with it, "Contendo" first, whatever field was chosen before.
    ComboBox1.SetItemIndex(0);
    // This empties Word_Search, so the number has to be set after it.
    ComboBox1Change();
    Word_Search.SetText(numero);
    Pesquisa();
}

void TF_Titulo_Receber_Novo::Abre(const Variant& empresa, const Variant& chave, bool aberto, bool liquidado,
                                  bool vencido)
{
    // The query is closed before its statement is replaced. Reopen then sets the parameters first,
    // because BeforeOpen reads them to choose the sections.
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.SetSQL(sql_anterior);
    Q_Titulo_Receber.Reopen({{"EMPRESA", empresa},
                             {"CHAVE", chave},
                             {"ABERTO", SN(aberto)},
                             {"LIQUIDADO", SN(liquidado)},
                             {"VENCIDO", SN(vencido)}});
}

// Builds the statement for one opening. It switches all optional sections off, collects in
// `ligadas` the ones to switch on, with their operators and values, and then applies sections,
// operators, sort and parameters in that order. Since it starts from sql_anterior each time,
// nothing from an earlier search stays in the text.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen()
{
    TQuery& q = Q_Titulo_Receber;
    // Carried into the final SetParams, so that reopening keeps the company, key and status chosen
    // before.
    const NamedValues anteriores{{"EMPRESA", q.Param("EMPRESA")},
                                 {"CHAVE", q.Param("CHAVE")},
                                 {"ABERTO", q.Param("ABERTO")},
                                 {"LIQUIDADO", q.Param("LIQUIDADO")},
                                 {"VENCIDO", q.Param("VENCIDO")}};
    // With everything off first, a section takes part only if it is named in `ligadas` below.
    q.SetSQL(HabilitaTrechoSQL(sql_anterior, Secoes(), false));
    NamedValues valores = anteriores;
    // The search's own values are echoed in the rows, so one left from an earlier search must not show.
    for (const CampoPesquisa& campo : Campos)
        if (*campo.parametro && QString(campo.parametro) != "CHAVE") // the key is the opener's
            valores.push_back({campo.parametro, Null});
    valores.push_back({"DATA_INICIAL", Null});
    valores.push_back({"DATA_FINAL", Null});
    // The date comes from the server, so the workstation's clock does not affect the list.
    valores.push_back({"HOJE", DataHoraServidor().DateOnly()});
    valores.push_back({"USUARIO", Trim(UsuarioBanco())});

    QStringList ligadas;
    if (SelectValue(sql::SomenteTitulosProprios).AsInteger() == 0)
        ligadas << "U";
    // Company 0 leaves this section off, which lists all companies.
    if (q.Param("EMPRESA").AsFloat() != 0)
        ligadas << "E";

    const int campo = ComboBox1.ItemIndex();
    const QString texto = Trim(Word_Search.Text());
    // The period has its own dates and is handled apart. The lower bound keeps an empty field box
    // from indexing Campos with a negative position.
    const bool pesquisaTexto = campo >= 0 && campo < Periodo && !texto.isEmpty();
    // The field "Chave" writes the same parameter as an opener's title: a key that the search put there is no
    // opener's, so that reopening the list, as a sort does, keeps the rows that the search found.
    const bool chaveDoAbridor = q.Param("CHAVE").AsFloat() != 0 && !(pesquisaTexto && campo == 1);

    // The operator of each switched-on criterion, in place of its "==".
    QHash<QString, QString> operadores;
    // An opener's title is found by key alone among the status rules: the status sections stay
    // off, so it appears whether open, settled or overdue. The company section still applies if a
    // company is set.
    if (chaveDoAbridor) {
        ligadas << Secao(1);
        operadores[Secao(1)] = "=";
    } else {
        ligadas << SecoesDaSituacao(q.Param("ABERTO").AsString() == "S", q.Param("LIQUIDADO").AsString() == "S",
                                    q.Param("VENCIDO").AsString() == "S");
    }

    // Example: field 0 with "Contendo" and "ab12" in upper case switches on CRITERIO-00, sets its
    // operator to LIKE and passes NUMERO_TITULO as "%AB12%".
    if (pesquisaTexto) {
        const CampoPesquisa& pesquisa = Campos[campo];
        const QString operador = ComboBox2.Text();
        QString valor = texto;
        // The boleto state is exempt because "Sim" and "Não" are written in mixed case, and "SIM"
        // would be another text.
        if (pesquisa.valor != Valor::TextoComoDigitado)
            valor = rbMaiusculas.Checked() ? valor.toUpper() : rbMinusculas.Checked() ? valor.toLower() : valor;
        if (operador == "Contendo")
            valor = "%" + valor + "%";
        else if (operador == "Iniciado")
            valor += "%";
        else if (operador == "Finalizado")
            valor = "%" + valor;
        // These three choices are captions and not SQL operators: they place the wildcards and
        // become LIKE, while the others go into the statement as they are.
        const bool padrao = IsOneOf(operador, {"Contendo", "Iniciado", "Finalizado"});
        Variant convertido = valor;
        if (!padrao && pesquisa.valor == Valor::Numero)
            convertido = Variant(valor).AsFloat();
        else if (!padrao && pesquisa.valor == Valor::NumeroOuZero) {
            // Text such as "12a" searches for 0 and raises no error.
            bool numero = false;
            const double lido = valor.toDouble(&numero);
            convertido = numero ? lido : 0.0;
        } else if (!padrao && pesquisa.valor == Valor::Data)
            convertido = Variant(valor).AsDateTime();
        ligadas << Secao(campo);
        operadores[Secao(campo)] = padrao ? "LIKE" : operador;
        // This entry follows the Null pushed above for the same name, and must stay behind it.
        valores.push_back({pesquisa.parametro, convertido});
    }
    // The period ignores the operator box. Both limits are cut to whole days.
    if (campo == Periodo) {
        ligadas << "21";
        valores.push_back({"DATA_INICIAL", edtDataInicial.Date().DateOnly()});
        valores.push_back({"DATA_FINAL", edtDataFinal.Date().DateOnly()});
    }

    // Must come before the operators are put in, and works on the text in which all sections were
    // just switched off.
    QString texto_sql = HabilitaTrechoSQL(q.SQL(), ligadas, true);
    QStringList linhas = texto_sql.split('\n');
    for (auto [secao, operador] : operadores.asKeyValueRange())
        for (QString& linha : linhas)
            if (linha.contains("/*" + secao + "(I)*/"))
                linha.replace("==", operador);
    texto_sql = linhas.join('\n');
    // Without a chosen sort the marker stays in place, where SQL reads it as a comment.
    if (!OrdenacaoCxGrid.isEmpty())
        texto_sql.replace("/*ORDENACAO*/", " ORDER BY " + OrdenacaoCxGrid);
    // The text goes in before the values, so that the values are set on the statement about to
    // run.
    q.SetSQL(texto_sql);
    q.SetParams(valores);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen()
{
    // Amounts are shown with two decimals and thousands separators; the rates and the daily
    // interest below get four, as two would hide part of them.
    for (const char* campo :
         {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO",
          "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO",
          "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
        Q_Titulo_Receber[campo].DisplayFormat = ",0.00";
    for (const char* campo : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_Titulo_Receber[campo].DisplayFormat = ",0.0000";
    Ativa_Desativa_Botoes();
}

// Prepares the controls for the chosen field: the two period dates or the text box, and the
// operators that suit it. The caller sets the search text afterwards.
void TF_Titulo_Receber_Novo::ComboBox1Change()
{
    const int campo = ComboBox1.ItemIndex();
    // Text typed for one field must not be applied to the next, for instance a name to a number
    // field.
    Word_Search.SetText("");
    Word_Search.SetVisible(campo != Periodo);
    pnlPeriodo.SetVisible(campo == Periodo);
    ComboBox2.SetItems(OperadoresDoCampo(campo));
    ComboBox2.SetItemIndex(0);
    if (campo == Periodo) {
        edtDataInicial.SetDate(DataHoraServidor().DateOnly());
        edtDataFinal.SetDate(DataHoraServidor().DateOnly());
    }
}

void TF_Titulo_Receber_Novo::Word_SearchExit()
{
    // The period's date boxes share this handler, but the field is then another one and nothing
    // changes.
    if (ComboBox1.ItemIndex() == BoletoGerado)
        Word_Search.SetText(NormalizaGerado(Word_Search.Text()));
}

// Keeps at least one status box checked, since with none the list would have no status to show.
void TF_Titulo_Receber_Novo::CliqueCheck(TCheckBox& clicado)
{
    // Reached when the last checked box was cleared: clearing cbAbertos checks cbLiquidados, and
    // clearing either of the others checks cbAbertos.
    if (cbAbertos.Checked() || cbLiquidados.Checked() || cbVencidos.Checked())
        return;
    (&clicado == &cbAbertos ? cbLiquidados : cbAbertos).SetChecked(true);
}

// Each post clears vSelecao, so each mark sets it again: a mark alone never runs the save rules.
void TF_Titulo_Receber_Novo::MarcaTodos(int marca)
{
    // The mark is 1 or 0 and is written row by row through the dataset, so each row passes through
    // the edit and post handlers.
    grd_TituloReceber.ForEachRow([&] {
        vSelecao = true;
        Q_Titulo_Receber.Edit();
        Q_Titulo_Receber["check"] = marca;
        Q_Titulo_Receber.Post();
    });
}

void TF_Titulo_Receber_Novo::InverteSelecao()
{
    grd_TituloReceber.ForEachRow([&] {
        // Set again in each row for the same reason as in MarcaTodos.
        vSelecao = true;
        Q_Titulo_Receber.Edit();
        Q_Titulo_Receber["check"] = Q_Titulo_Receber["check"].AsInteger() != 0 ? 0 : 1;
        Q_Titulo_Receber.Post();
    });
}

// Sorting is done by the database: the grid's keys become an ORDER BY text, and the query is
// reopened to use it.
void TF_Titulo_Receber_Novo::OrdenacaoAlterada()
{
    QStringList ordem;
    // Keys keep their order of priority: a due date descending and then a value ascending give
    // "DATA_VENCIMENTO DESC ,VALOR ASC". With no keys the text is empty and the statement's own
    // order returns.
    for (const SortKey& chave : grd_TituloReceber.SortKeys())
        ordem << chave.field + (chave.descending ? " DESC " : " ASC");
    OrdenacaoCxGrid = ordem.join(",");
    // Closing and opening runs BeforeOpen, which puts the sort into the statement and keeps the
    // current parameters.
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.Open();
}

// The heading reads the controls and not the query's parameters.
void TF_Titulo_Receber_Novo::B_PrintClick()
{
    // What was listed: the company and the three status boxes, as they stand; who printed it stands in the footer.
    const auto marca = [](const TCheckBox& caixa) { return (caixa.Checked() ? "(X) " : "( ) ") + caixa.Caption(); };
    ImprimeListagem(grd_Listagem, "Listagem de Títulos a Receber",
                    "Empresa: " + DBLookupComboBox1.Text() + "    " + marca(cbAbertos) + "  " + marca(cbLiquidados) +
                        "  " + marca(cbVencidos),
                    "Usuário: " + Trim(UsuarioBanco()));
}

void TF_Titulo_Receber_Novo::b_exportarClick()
{
    // The dialog names a file to be written, which need not exist yet.
    const std::optional<QString> arquivo = AskFileToSave({.title = "Exportar"});
    // No value means that the dialog was cancelled, which ends quietly; a blank name is refused
    // with a message.
    if (!arquivo)
        return;
    if (arquivo->trimmed().isEmpty())
        Refuse("ATENÇÃO: Escolha um arquivo de saída válido !", Msg::Error);
    if (MainTable.IsEmpty()) {
        Inform("Não há dados para serem gerados !");
        return;
    }
    QString texto = CabecalhoExportacao() + "\r\n";
    // The export walks the same dataset that the grid shows, so the current row is remembered and
    // restored on every way out, also when a line fails.
    const TBookmark marca = MainTable.Bookmark();
    const Finally volta([&] { MainTable.GotoBookmark(marca); });
    for (TDataSet& titulo : MainTable)
        texto += LinhaExportacao(titulo) + "\r\n";
    // The whole text is built in memory before the file is written, so an error while reading the
    // rows leaves no partial file. The extension is added here: "titulos" becomes "titulos.csv".
    WriteTextFile(*arquivo + ".csv", texto);
    Inform("Arquivo gerado !");
}
