/*
 * Runs the list of payable titles: the search boxes become sections and parameters of one designed
 * statement, and the current row goes to the editor, to deletion or to the receipt. Searches end
 * in Q_TituloPagar.Open(), whose BeforeOpen event rebuilds the SQL text from sql_titulo_pagar, so
 * callers set only the flags, the company and the key before opening. The index of the field box
 * ties together the captions, the Pesquisas table, the CRITERIO section numbers and the operator
 * list, so these must change together.
 */
#include "finance/payables/U_Titulo_Pagar.h"

#include "finance/payables/U_Titulo_Pagar.sql.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Filtro.h"
#include "frame/Relatorios.h"
#include "platform/ui/Application.h"

using sql = U_Titulo_Pagar_sql;

// The index in this list is what the search works with. A field added or moved here needs the same
// change in Pesquisas, in the upper bound used by Secoes and in the indexes tested by
// ComboBox1Change.
const QStringList CamposPesquisaTituloPagar{"Numero_Titulo",
                                            "Sequencial_Titulo_Pagar",
                                            "Codigo_Especie",
                                            "Numero_Titulo_Banco",
                                            "Favorecido",
                                            "Nome_Fantasia_Fornecedor",
                                            "Data_Emissao",
                                            "Data_Vencimento",
                                            "Data_Baixa",
                                            "Valor",
                                            "Código Fornecedor",
                                            "No. Ordem Venda",
                                            "No. Referência Frigorifico",
                                            "No. Referência Cliente"};

namespace {

// Decides how the typed text is converted before it is bound to the field's parameter.
enum class Tipo { Texto, Numero, Data };

struct Pesquisa {
    const char* parametro;
    Tipo tipo;
};

// By the position of the field box, which is also the number of the statement's section.
const Pesquisa Pesquisas[] = {
    {"NUMERO_TITULO", Tipo::Texto},
    {"CHAVE", Tipo::Numero},
    {"CODIGO_ESPECIE", Tipo::Texto},
    {"NUMERO_TITULO_BANCO", Tipo::Texto},
    {"FAVORECIDO", Tipo::Texto},
    {"NOME_FANTASIA", Tipo::Texto},
    {"DATA_EMISSAO", Tipo::Data},
    {"DATA_VENCIMENTO", Tipo::Data},
    {"DATA_BAIXA", Tipo::Data},
    {"VALOR", Tipo::Numero},
    {"CODIGO_FORNECEDOR", Tipo::Texto},
    {"NUMERO_ORDEM_VENDA", Tipo::Texto},
    {"NUMERO_REFERENCIA_FRIGORIFICO", Tipo::Texto},
    {"NUMERO_REFERENCIA_CLIENTE", Tipo::Texto},
};

// The first three are not SQL: Padrao turns them into LIKE, and Q_TituloPagarBeforeOpen adds the
// wildcards. The others go into the statement exactly as they are written here.
const QStringList OperadoresTexto{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
// Numbers and dates get no pattern operators, so a text with "%" is not converted to a number or a
// date.
const QStringList OperadoresValor{"=", "<", "<=", ">", ">=", "<>"};

// Two digits with a leading zero, so field 7 gives "CRITERIO-07" and field 13 gives "CRITERIO-13".
QString Secao(int campo)
{
    return QString("CRITERIO-%1").arg(campo, 2, 10, QChar('0'));
}

// The sections that SqlTituloPagar switches off before it switches on the wanted ones. A new
// optional section must be added here, or it is not reset first.
QStringList Secoes()
{
    QStringList secoes;
    for (int campo = 0; campo <= 13; ++campo)
        secoes << Secao(campo);
    return secoes << QStringList{"A", "B", "C", "D", "E", "U", "U2", "R", "F"};
}

QString SN(bool marcado)
{
    return marcado ? "S" : "N";
}

// True for the operators that need LIKE and a pattern instead of a comparison sign.
bool Padrao(const QString& operador)
{
    return IsOneOf(operador, {"Contendo", "Iniciado", "Finalizado"});
}

} // namespace

QString SqlTituloPagar(const QString& projetado, const QStringList& secoes, const QString& secaoPesquisa,
                       const QString& operador)
{
    // Off first, then on: the result depends only on the requested sections and not on how the
    // designed text had them.
    QStringList linhas = HabilitaTrechoSQL(HabilitaTrechoSQL(projetado, Secoes(), false), secoes, true).split('\n');
    // Only lines that carry the section's "(I)" mark are changed, and only where " = :" is spaced
    // exactly so. For CRITERIO-00, " = :NUMERO_TITULO" becomes " LIKE :NUMERO_TITULO" with
    // "Contendo" and " >= :NUMERO_TITULO" with ">=".
    if (!secaoPesquisa.isEmpty())
        for (QString& linha : linhas)
            if (linha.contains("/*" + secaoPesquisa + "(I)*/"))
                linha.replace(" = :", " " + (Padrao(operador) ? QString("LIKE") : operador) + " :");
    return linhas.join('\n');
}

TF_Titulo_Pagar::TF_Titulo_Pagar() : TF_EntryGrid2("Título a Pagar", sql::Q_TituloPagar)
{
    Arrange();
    // Each letter of "Imprime" is another control's here ("&Idêntico", "E&mpresa", "&Pesquisar", "&Recibo", "&Exclui"),
    // so the listing answers Ctrl+P.
    B_Print.SetCaption("Imprime");
    B_Print.SetShortCut("Ctrl+P");
    Maximized = true;
    // Kept before the first opening, because BeforeOpen overwrites the query's own text.
    sql_titulo_pagar = Q_TituloPagar.SQL();
    Q_TituloPagar.CachedUpdates = true;
    Q_TituloPagar.UpdateObject = {sql::InsereTitulo, sql::AlteraTitulo, sql::ExcluiTitulo};
    // Starting values for a caller that opens the query without the search boxes: no company
    // filter, no single title, open titles only.
    Q_TituloPagar.SetParams(
        {{"EMPRESA", 0}, {"CHAVE", 0}, {"ABERTO", "S"}, {"LIQUIDADO", "N"}, {"VENCIDO", "N"}, {"RETORNO_PAGFOR", 0}});
    Q_TituloPagar.BeforeOpen = {this, &TF_Titulo_Pagar::Q_TituloPagarBeforeOpen};
    Q_TituloPagar.AfterOpen = {this, &TF_Titulo_Pagar::Q_TituloPagarAfterOpen};
    Q_TituloPagar.AfterInsert = {this, &TF_Titulo_Pagar::Q_TituloPagarAfterInsert};
    Q_TituloPagar.AfterEdit = {this, &TF_Titulo_Pagar::Q_TituloPagarAfterEdit};
    Q_TituloPagar.BeforePost = {this, &TF_Titulo_Pagar::Q_TituloPagarBeforePost};
    Q_TituloPagar.AfterPost = {this, &TF_Titulo_Pagar::Q_TituloPagarAfterPost};
    Q_TituloPagar.BeforeDelete = {this, &TF_Titulo_Pagar::Q_TituloPagarBeforeDelete};
    Q_TituloPagar.AfterScroll = {this, &TF_Titulo_Pagar::Q_TituloPagarAfterScroll};
    SetGrid(DBGrid1);
    SetEditor(F_Titulo_Pagar_Detalhe.Create(*this));
    F_Titulo_Pagar_DataPagamento.Create(*this);
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;

    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_BloqueiaAlteracaoTitulo.SetSQL(sql::Q_BloqueiaAlteracaoTitulo);
    Q_BloqueiaAlteracaoTitulo.Reopen({{"CODIGO_EMPRESA", EmpresaAtual()}});

    ComboBox1.SetItems(CamposPesquisaTituloPagar);
    RadioMaiuscula.SetChecked(true);
    ComboBox1.OnChange = {this, &TF_Titulo_Pagar::ComboBox1Change};
    Combo_Empresa.OnCloseUp = {this, &TF_Titulo_Pagar::Combo_EmpresaCloseUp};
    B_Pesquisa.OnClick = {this, &TF_Titulo_Pagar::B_PesquisaClick};
    B_Recibo.OnClick = {this, &TF_Titulo_Pagar::B_ReciboClick};
    // F9 goes through the button's click, so key and mouse share one path.
    OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_F9)) {
            key.Swallow();
            B_Pesquisa.Click();
        }
    };
    // "PagFor" looks at the open titles, settled ones never wait for the bank.
    CheckBox4.OnClick = [this] {
        if (!CheckBox4.Checked())
            return;
        // Unticking CheckBox2 here cannot clear CheckBox4 in turn, as the handler below acts only
        // when CheckBox2 is ticked.
        CheckBox1.SetChecked(true);
        CheckBox3.SetChecked(true);
        CheckBox2.SetChecked(false);
    };
    CheckBox2.OnClick = [this] {
        if (CheckBox2.Checked())
            CheckBox4.SetChecked(false);
    };
}

// The company and the operators are set before the search is clicked, because that opening reads
// the company box and, when there is a search text, the operator box.
void TF_Titulo_Pagar::FormShow()
{
    Q_Empresa.Reopen();
    // Company 0 means no company filter: BeforeOpen adds section E only for another value.
    Combo_Empresa.SetKeyValue(0);
    ComboBox1.SetItemIndex(0);
    ComboBox1Change();
    B_Pesquisa.Click();
    B_Recibo.SetVisible(LeConfiguracao("Recibo_Titulo_Pagar").AsInteger() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_origem = "T";
    TF_EntryGrid2::FormShow();
}

void TF_Titulo_Pagar::ComboBox1Change()
{
    // Indexes 1 and 6 to 9 are the entries that Pesquisas marks as Numero or Data. The two must
    // stay in step, or a pattern operator would reach a value that is converted.
    ComboBox2.SetItems(IsOneOf(ComboBox1.ItemIndex(), {1, 6, 7, 8, 9}) ? OperadoresValor : OperadoresTexto);
    // The operator chosen before may not exist in the new list, so the choice returns to the first
    // one.
    ComboBox2.SetItemIndex(0);
}

void TF_Titulo_Pagar::AbreComFiltro()
{
    // CHAVE goes back to 0 so that a key left by an earlier opening does not narrow this search.
    // RETORNO_PAGFOR is not set here; B_PesquisaClick does it before calling.
    Q_TituloPagar.SetParams({{"EMPRESA", Combo_Empresa.KeyValue().Or(0)},
                             {"USUARIO", Trim(UsuarioBanco())},
                             {"CHAVE", 0},
                             {"ABERTO", SN(CheckBox1.Checked())},
                             {"LIQUIDADO", SN(CheckBox2.Checked())},
                             {"VENCIDO", SN(CheckBox3.Checked())}});
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::B_PesquisaClick()
{
    // Also when F9 runs it, which no pointer's click does.
    const WaitCursor espera;
    // Closed before the text and the parameters change, so that Open passes through BeforeOpen
    // again.
    Q_TituloPagar.Close();
    Q_TituloPagar.SetSQL(sql_titulo_pagar);
    Q_TituloPagar.Param("RETORNO_PAGFOR") = CheckBox4.Checked() ? 1 : 0;
    AbreComFiltro();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp()
{
    Q_TituloPagar.Close();
    AbreComFiltro();
}

bool TF_Titulo_Pagar::RestringeTitulosUsuario() const
{
    // A result of 0 means restricted, which makes Q_TituloPagarBeforeOpen switch on section U.
    return SelectValue(sql::RestringeTitulosUsuario).AsInteger() == 0;
}

// Builds the statement for each opening. It reads the flags set by the caller, collects the
// sections they need, adds the typed search if there is one, and then installs text and values
// together.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen()
{
    TQuery& q = Q_TituloPagar;
    // The day comes from the server, so the workstation's clock has no part in it.
    NamedValues valores{{"HOJE", DataHoraServidor().DateOnly()}, {"USUARIO", Trim(UsuarioBanco())}};
    // The search parameters are set to null first, so a value from an earlier search does not
    // linger. CHAVE is left out because the caller sets it and it is read below.
    for (const Pesquisa& pesquisa : Pesquisas)
        if (QString(pesquisa.parametro) != "CHAVE")
            valores.push_back({pesquisa.parametro, Null});

    QStringList ligadas{"U2"};
    if (RestringeTitulosUsuario())
        ligadas << "U";
    if (q.Param("EMPRESA").AsFloat() != 0)
        ligadas << "E";
    if (q.Param("RETORNO_PAGFOR").AsInteger() == 1)
        ligadas << "R";
    // A key set by the caller asks for one title whatever its status, so the status sections are
    // not added. A key typed in the search box is different: CHAVE is still 0 here, and the status
    // boxes keep counting.
    if (q.Param("CHAVE").AsFloat() != 0)
        ligadas << Secao(1);
    else
        ligadas << SecoesDaSituacao(q.Param("ABERTO").AsString() == "S", q.Param("LIQUIDADO").AsString() == "S",
                                    q.Param("VENCIDO").AsString() == "S");

    QString secaoPesquisa, operador;
    QString texto = Trim(Word_Search.Text());
    const int campo = ComboBox1.ItemIndex();
    // An empty search text adds no criterion, and index -1, when no field is chosen, must not
    // reach the Pesquisas array.
    if (!texto.isEmpty() && campo >= 0) {
        secaoPesquisa = Secao(campo);
        operador = ComboBox2.Text();
        ligadas << secaoPesquisa;
        // With RadioIdentico neither branch applies and the text keeps the case in which it was
        // typed.
        if (RadioMaiuscula.Checked())
            texto = texto.toUpper();
        else if (RadioMinuscula.Checked())
            texto = texto.toLower();
        // For "123" the patterns are "%123%", "123%" and "%123"; a comparison operator leaves the
        // text as it is.
        if (operador == "Contendo")
            texto = "%" + texto + "%";
        else if (operador == "Iniciado")
            texto += "%";
        else if (operador == "Finalizado")
            texto = "%" + texto;
        const Pesquisa& pesquisa = Pesquisas[campo];
        Variant valor = texto;
        if (pesquisa.tipo == Tipo::Numero)
            valor = Variant(texto).AsFloat();
        else if (pesquisa.tipo == Tipo::Data)
            valor = Variant(texto).AsDateTime();
        // The parameter already has a null entry from the loop above, so this later entry has to
        // win.
        valores.push_back({pesquisa.parametro, valor});
    }
    q.SetSQL(SqlTituloPagar(sql_titulo_pagar, ligadas, secaoPesquisa, operador));
    q.SetParams(valores);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen()
{
    // Set at each opening on the fields of the result: amounts show two decimals, and the exchange
    // fields below show four.
    for (const char* campo :
         {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
          "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR", "VALOR_TOTAL"})
        Q_TituloPagar[campo].DisplayFormat = ",0.00";
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_TituloPagar[campo].DisplayFormat = ",0.0000";
    Ativa_Desativa_Botoes();
}

// The instalment button is enabled for a new title only; B_AlteraClick disables it before an
// existing one is edited.
void TF_Titulo_Pagar::B_NovoClick()
{
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela.SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick()
{
    if (Q_TituloPagar.IsEmpty())
        return;
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    // Composed before the editor opens, so it holds the values as they were before the change.
    Log_Talvo = "Chave: " + Q_TituloPagar["SEQUENCIAL_TITULO_PAGAR"].AsString() +
                "; Emissao: " + Q_TituloPagar["DATA_EMISSAO"].DisplayText() +
                "; Vencimento: " + Q_TituloPagar["DATA_VENCIMENTO"].DisplayText() +
                "; Valor: " + FormatFloat("###,###,##0.00", Q_TituloPagar["VALOR"].AsFloat()) +
                "; Baixa: " + Q_TituloPagar["DATA_BAIXA"].DisplayText() +
                "; Valor Pago: " + FormatFloat("###,###,##0.00", Q_TituloPagar["VALOR_PAGO"].AsFloat()) +
                "; Local de cobrança: " + Q_TituloPagar["CODIGO_EMPRESA_LOCAL"].AsString();
    // A title with no approval and no "visto" is free at once, without asking the database.
    // Otherwise the company's setting decides: with EXISTE_APROVACAO 1 and a setting of 0 the
    // title is not free, and the editor is shown without starting a change.
    const bool livre =
        (Q_TituloPagar["EXISTE_APROVACAO"].AsInteger() <= 0 && Q_TituloPagar["EXISTE_VISTO"].AsInteger() <= 0) ||
        SelectValue(sql::Q_BloqueiaAlteracaoTitulo, {{"CODIGO_EMPRESA", Q_TituloPagar["CODIGO_EMPRESA"].Value()}})
                .AsInteger() != 0;
    editor.AtivaOuDesativa = livre;
    if (livre) {
        editor.b_parcela.SetEnabled(false);
        editor.AlteraRegistro(Q_TituloPagar);
    } else {
        editor.MainTable = Q_TituloPagar;
        editor.ShowModal();
    }
    // The form and the query are tested again because a modal window ran in between.
    if (F_Titulo_Pagar_Detalhe && Q_TituloPagar.Active())
        F_Titulo_Pagar_Detalhe->Q_Total.Reopen({{"CHAVE", Q_TituloPagar["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    // The changed title shows what the database makes of it, such as its charges in the updated value.
    if (Q_TituloPagar.Active())
        Q_TituloPagar.RefreshRecord();
}

void TF_Titulo_Pagar::B_ExcluiClick()
{
    if (Q_TituloPagar.IsEmpty())
        return;
    Log_Talvo = "Número: " + Q_TituloPagar["NUMERO_TITULO"].AsString() +
                "; Emissao: " + Q_TituloPagar["DATA_EMISSAO"].DisplayText() +
                "; Vencimento: " + Q_TituloPagar["DATA_VENCIMENTO"].DisplayText() +
                "; Valor: " + FormatFloat("###,###,##0.00", Q_TituloPagar["VALOR"].AsFloat()) +
                "; Baixa: " + Q_TituloPagar["DATA_BAIXA"].DisplayText() +
                "; Valor Pago: " + FormatFloat("###,###,##0.00", Q_TituloPagar["VALOR_PAGO"].AsFloat());
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_ReciboClick()
{
    if (Q_TituloPagar.IsEmpty())
        return;
    // The current row must itself be selected, because it supplies the company, the last payment
    // date and the number shown in the message below.
    if (DBGrid1.SelectedCount() == 0 || !DBGrid1.CurrentRowSelected())
        Refuse("ATENÇÃO: É necessário selecionar o(s) Título(s) !", DBGrid1, Msg::Information);
    // Emptied first, or the titles of the previous receipt would be printed along with these.
    LimpaClausulaIn(0);
    const TBookmark atual = Q_TituloPagar.Bookmark();
    DBGrid1.ForEachSelected([&] { GravaClausulaIn(0, Q_TituloPagar["SEQUENCIAL_TITULO_PAGAR"].Value()); });
    // Walking through the selection moves the cursor, and the steps below read the current row
    // again.
    Q_TituloPagar.GotoBookmark(atual);

    TF_Titulo_Pagar_DataPagamento& recibos = *F_Titulo_Pagar_DataPagamento;
    recibos.AbreEmpresa(Q_TituloPagar["CODIGO_EMPRESA"].Value());
    const QString layout = LeConfiguracao("IMPRIME_RECIBO_PAGAR").AsString();
    // These two layouts are for one payment date. The prompt starts at the current title's last
    // payment, and cancelling it prints nothing.
    if (layout == "LAYOUT_C" || layout == "LAYOUT_D") {
        const Variant data = recibos.UltimoPagamento(Q_TituloPagar["SEQUENCIAL_TITULO_PAGAR"].Value());
        if (data.IsNull())
            Refuse("Não existe Pagamento nesta data!", Msg::Warning);
        recibos.data_pagamento.SetDate(data.AsDateTime());
        if (!recibos.Execute())
            return;
    }
    // AbreRecibo must come after the prompt, whose date it binds, and before the check, which
    // takes the payee from Q_Recibo. Layout A skips this block because ImprimeRecibo opens its
    // query.
    if (IsOneOf(layout, {"LAYOUT_B", "LAYOUT_E", "LAYOUT_F", "LAYOUT_C", "LAYOUT_D"})) {
        recibos.AbreRecibo();
        if (recibos.ValorPago(recibos.Q_Recibo["CODIGO_FORNECEDOR"].Value()) <= 0)
            Refuse("Não existe pagamento para o título " + Q_TituloPagar["NUMERO_TITULO"].AsString() + "!",
                   Msg::Warning);
    }
    recibos.ImprimeRecibo(layout);
}
