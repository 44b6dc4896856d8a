/*
 * Turns searched titles into collection instructions in three stages: a search builds the
 * statement of Q_Titulo, adding copies chosen titles into the in-memory Q_Instrucao, and
 * confirming inserts one instruction for each of those entries. A search leaves its text in
 * sql_apos_pesquisa and Reconstroi runs it, so a listed title drops out of the result and a
 * removed one can come back. Two control states double as flags: an enabled Edit_Especie means a
 * change of species, and a visible pnlContaCorrente means that an account is required. In return
 * mode the opener supplies Q_Titulo, Reconstroi does nothing, and FormClose may check the recorded
 * complements against the return's discount.
 */
#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"

#include "finance/receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"
#include "platform/ui/Application.h"

using sql = U_Instrucao_Titulo_sql;
using namespace instrucao;

namespace {

const QString Atencao = ".:: Atenção ::.";

/// A key read back from the database as a number, so that it may stand in a statement.
QString ListaDeChaves(const std::vector<Variant>& chaves)
{
    QStringList texto;
    for (const Variant& chave : chaves)
        texto << QString::number(chave.AsInteger());
    // Keys 7 and 12 give "7, 12". No keys give an empty text, which IN ( ) does not accept, so the
    // callers drop the whole WHERE in that case.
    return texto.join(", ");
}

} // namespace

void TContaCorrente::carregaDados(qint64 chave)
{
    limpaDados();
    auto conta = CriaQuery(sql::CarregaConta, {{"CONTA", chave}});
    if (conta.IsEmpty())
        return;
    // The key is set only once the row is known to exist, so a value of 0 tells VerificaConta that
    // no account was loaded.
    sequencialContaCorrente = chave;
    numeroConta = conta["NUMERO_CONTA"].AsInteger();
    codigoBanco = conta["CODIGO_BANCO"].AsInteger();
    descricaoConta = conta["NOME"].AsString();
    nomeBanco = conta["NOME_BANCO"].AsString();
    codigoAgencia = conta["CODIGO_AGENCIA"].AsString();
    nomeAgencia = conta["NOME_AGENCIA"].AsString();
}

// Assigning a new object restores the member initialisers, so a field added to the class later is
// cleared here as well.
void TContaCorrente::limpaDados()
{
    *this = TContaCorrente();
}

TF_Instrucao_Titulo::TF_Instrucao_Titulo() : TF_Single_Form("Instruções")
{
    Arrange();
    AddMenuItems({&Adiciona1, &Remove1});
    // The original text is taken before a search can replace it. BaseDaPesquisa starts from this
    // copy each time, so the filters of successive searches do not pile up.
    sql_anterior_titulo = Q_Titulo.SQL();
    sql_apos_pesquisa = sql_anterior_titulo;
    // These columns are the whole entry: AcrescentaEntrada fills them by name and ConfirmaEntradas
    // reads them back. The width of 40 for FAVORECIDO and DESCRICAO_INSTRUCAO is matched by the
    // left(40) calls there.
    for (const ColumnInfo& coluna : std::initializer_list<ColumnInfo>{
             {"SEQUENCIAL_TITULO_RECEBER", FieldType::Integer},
             {"NUMERO_TITULO", FieldType::String, 30},
             {"NUMERO_TITULO_BANCO", FieldType::String, 30},
             {"DATA_VENCIMENTO", FieldType::DateTime},
             {"VALOR", FieldType::Float},
             {"FAVORECIDO", FieldType::String, 40},
             {"CODIGO_INSTRUCAO_COBRANCA", FieldType::Integer},
             {"DATA", FieldType::DateTime},
             {"USUARIO", FieldType::String, 30},
             {"COMPLEMENTO", FieldType::String, 30},
             {"DESCRICAO_INSTRUCAO", FieldType::String, 40},
             {"ID_ESPECIE_COBRANCA", FieldType::Integer},
             {"OBSERVACAO", FieldType::String, 1024},
             {"SEQUENCIAL_CONTA_CORRENTE", FieldType::Integer},
         })
        Q_Instrucao.AddColumn(coluna);
    // Shared by both lists, whose columns differ, so a name that a list does not have is skipped.
    auto formata = [](TDataSet& lista) {
        for (const char* valor : {"Valor", "VALOR", "VALOR_ABERTO", "ABATIMENTO"})
            if (TField* campo = lista.FindField(valor))
                campo->DisplayFormat = ",0.00";
    };
    Q_Instrucao.AfterOpen = [this, formata] { formata(Q_Instrucao); };
    // The add button follows the title list: it is enabled here when there are rows and disabled
    // by AfterClose, so it stays off while Reconstroi has the query closed.
    Q_Titulo.AfterOpen = [this, formata] {
        formata(Q_Titulo);
        b_adiciona.SetEnabled(!Q_Titulo.IsEmpty());
    };
    // The detail form is given Q_Instrucao itself, so it works on the row that b_adicionaClick has
    // appended and not yet posted.
    F_Instrucao_Titulo_Detalhe.Create(*this, Q_Instrucao);
    Q_Empresa.Open();
    DBLookupComboBox1.SetKeyValue(0);
    ComboBox2.SetItemIndex(0);
    // Index 2 is "Idêntico": the search text is used as typed until the user picks upper or lower
    // case.
    RG_Caixa.SetItemIndex(2);
    Radio_Vencimento.SetChecked(true);
    DBGrid1.SetMultiSelect(true);

    Edit_Instrucao.OnExit = {this, &TF_Instrucao_Titulo::Edit_InstrucaoExit};
    // Built on demand, unlike the fixed searches below, because limiteInstrucao is read only in
    // FormShow, after this constructor has run.
    LigaPesquisa(Edit_Instrucao, b_instrucao, [this] {
        return Pesquisar({.Sql = sql::PesquisaInstrucao, .Values = {{"LIMITE", limiteInstrucao}}, .ResultField = 2});
    });
    Edit_Especie.OnExit = {this, &TF_Instrucao_Titulo::Edit_EspecieExit};
    LigaPesquisa(Edit_Especie, b_especie, {.Sql = sql::PesquisaEspecie, .DefaultField = 2});
    EdtEmpresaLocal.OnExit = {this, &TF_Instrucao_Titulo::EdtEmpresaLocalExit};
    LigaPesquisa(EdtEmpresaLocal, b_empresa_local, {.Sql = sql::PesquisaEmpresaLocal, .DefaultField = 2});
    // Leaving the edit checks the number typed, while the button opens a choice first. Both end in
    // the same method, so the labels and contaCorrenteSelecionada are filled in one place.
    EdtContaCorrente.OnExit = [this] { VerificaConta(false); };
    EdtContaCorrente.SetLookupButton(b_conta);
    b_conta.OnClick = [this] { VerificaConta(true); };
    edEspecie.OnExit = [this] {
        lbEspecie.SetCaption(
            BuscaCampo("TALVO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", edEspecie.Text().trimmed())
                .AsString());
    };
    LigaPesquisa(edEspecie, b_edEspecie, {.Sql = sql::PesquisaEspecieTitulo, .DefaultField = 2});

    CheckBox1.OnClick = {this, &TF_Instrucao_Titulo::CheckBox1Click};
    CheckBox2.OnClick = {this, &TF_Instrucao_Titulo::CheckBox2Click};
    CheckBox3.OnClick = [this] {
        edEspecie.SetEnabled(CheckBox3.Checked());
        b_edEspecie.SetEnabled(CheckBox3.Checked());
    };
    B_Pesquisa.OnClick = {this, &TF_Instrucao_Titulo::B_PesquisaClick};
    SpeedButton2.OnClick = {this, &TF_Instrucao_Titulo::SpeedButton2Click};
    b_seleciona.OnClick = [this] {
        DBGrid1.SelectAll();
        Q_Titulo.First();
    };
    DBGrid1.OnTitleClick = [this](GridColumn& coluna) {
        OrdenaPorTitulo(Q_Titulo, coluna.FieldName(), OrdemTitulo::Simples, "/* Clausula ORDER BY T */");
    };
    Q_Titulo.AfterClose = [this] { b_adiciona.SetEnabled(false); };
    b_adiciona.OnClick = {this, &TF_Instrucao_Titulo::b_adicionaClick};
    b_remove.OnClick = {this, &TF_Instrucao_Titulo::b_removeClick};
    b_confirmar.OnClick = {this, &TF_Instrucao_Titulo::b_confirmarClick};
}

void TF_Instrucao_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    // Key 0 holds the titles found by SpeedButton2Click and key 5 those instructed for a return.
    // Both lists must start empty, or titles from an earlier showing would count in this one.
    LimpaClausulaIn(0);
    LimpaClausulaIn(5);
    instrucoesGravadas.clear();
    pnlContaCorrente.SetVisible(false);
    // In return mode the opener has already written the proposed instruction's description here,
    // so it is kept.
    if (!devolucao)
        Lb_Instrucao.SetCaption("< Nenhum >");
    Lb_Especie.SetCaption("< Nenhum >");
    if (!devolucao)
        Reconstroi();
    QStringList colunas;
    // The columns offered for searching are those of the open title list, which is why Reconstroi
    // runs first. In return mode the opener has already opened the query.
    if (Q_Titulo.Active())
        for (const TField* campo : Q_Titulo.Fields())
            colunas << campo->FieldName();
    ComboBox1.SetItems(colunas);
    // With five columns or more the fifth is proposed, otherwise the first: 5 columns give index
    // 4, and 4 columns give index 0.
    ComboBox1.SetItemIndex(colunas.size() > 4 ? 4 : 0);
    ComboBox2.SetItemIndex(0);
    Q_Instrucao.Close();
    Q_Instrucao.Open();
    b_remove.SetEnabled(false);
    b_confirmar.SetEnabled(false);
    limiteInstrucao = Q_Parametro.Reopen({{"EMPRESA", EmpresaAtual()}})["CODIGO_INSTRUCAO_COBRANCA"].Value();
    if (devolucao)
        Q_Parametro_Devolucao.Reopen({{"EMPRESA", EmpresaAtual()}});
}

void TF_Instrucao_Titulo::LeInstrucao(TQuery& instrucao)
{
    instrucao.SetSQL(sql::Instrucao);
    // Text that is not a number converts to 0, so it is looked up as code 0 and raises no
    // conversion error.
    instrucao.Reopen({{"CODIGO", Edit_Instrucao.Text().trimmed().toLongLong()}});
    // The lines after each Refuse count on it not returning: PERMISSAO may be read only from a row
    // that exists.
    if (instrucao.IsEmpty())
        Refuse("Instrução cobrança inválida !", Edit_Instrucao, Msg::Error);
    if (instrucao["PERMISSAO"].AsInteger() == 0)
        Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco().trimmed() +
                   "\", não tem permissão na instrução de cobrança: \"" + instrucao["DESCRICAO"].AsString() +
                   "\".  Por favor, verifique",
               Msg::Information);
}

void TF_Instrucao_Titulo::LimpaEspecieConta()
{
    for (TEdit* edit : {&Edit_Especie, &EdtEmpresaLocal, &EdtContaCorrente})
        edit->Clear();
    for (TLabel* rotulo : {&Lb_Especie, &Lb_EmpresaLocal, &Lb_Conta, &Lb_Banco, &Lb_Agencia})
        rotulo->SetCaption({});
    contaCorrenteSelecionada.limpaDados();
    // Hiding the panel is more than appearance: ParametrosDaPesquisa then binds 0 as local
    // company, b_adicionaClick skips the account check and AcrescentaEntrada stores no account.
    pnlContaCorrente.SetVisible(false);
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit()
{
    // The label is reset before anything can refuse the code, so the description of a previous
    // instruction never stays beside an empty or rejected one.
    Lb_Instrucao.SetCaption("< Nenhum >");
    if (Edit_Instrucao.Text().trimmed().isEmpty())
        return;
    TQuery instrucao;
    LeInstrucao(instrucao);
    Lb_Instrucao.SetCaption(instrucao["DESCRICAO"].AsString());
    // "I" marks an instruction that changes the species. Enabling the edit is what later makes
    // b_adicionaClick and AcrescentaEntrada treat the entry as such a change, so the two branches
    // must keep it in step with the instruction.
    if (instrucao["CAMPO_MODIFICACAO"].AsString() == "I") {
        Edit_Especie.SetEnabled(true);
        b_especie.SetEnabled(true);
        Edit_Especie.SetFocus();
        return;
    }
    Edit_Especie.SetEnabled(false);
    b_especie.SetEnabled(false);
    LimpaEspecieConta();
    // The return opens this form with ComboBox1 disabled, so focus moves on only when the column
    // can be chosen.
    if (ComboBox1.Enabled())
        ComboBox1.SetFocus();
}

void TF_Instrucao_Titulo::Edit_EspecieExit()
{
    if (Edit_Especie.Text().trimmed().isEmpty())
        Refuse("É necessário selecionar uma Espécie Cobrança!", Edit_Especie, Msg::Warning);
    auto especie = CriaQuery(sql::Especie, {{"ESPECIE", Edit_Especie.Text().trimmed().toLongLong()}});
    // Only a known species of type "CO" asks for an account. An unknown code hides the panel and
    // blanks the label without refusing.
    pnlContaCorrente.SetVisible(!especie.IsEmpty() && especie["TIPO"].AsString() == "CO");
    Lb_Especie.SetCaption(especie.IsEmpty() ? QString() : especie["DESCRICAO"].AsString());
    // From here on the species decides the instruction, which happens only for a return whose
    // parameter row was found.
    if (!devolucao || !Q_Parametro_Devolucao.Active() || Q_Parametro_Devolucao.IsEmpty())
        return;
    auto codigo = [&](const char* coluna) { return Q_Parametro_Devolucao[coluna].AsInteger(); };
    const ParametrosDevolucao parametros{
        .parcial = codigo("CODIGO_INSTRUCAO_PARCIAL"),
        .integral = codigo("CODIGO_INSTRUCAO_INTEGRAL"),
        .parcialDeposito = codigo("INSTRUCAO_PARCIAL_DEPOSITO"),
        .integralDeposito = codigo("INSTRUCAO_INTEGRAL_DEPOSITO"),
        .classificacaoSemEnvio = codigo("CLASSIFICACAO_SEM_ENVIO"),
        .classificacaoComEnvio = codigo("CLASSIFICACAO_COM_ENVIO"),
        .outraVendaComEnvio = codigo("DEVOLUCAO_OUTRA_VENDA_C_ENVIO"),
        .outraVendaSemEnvio = codigo("DEVOLUCAO_OUTRA_VENDA_S_ENVIO"),
    };
    const bool eletronica = !especie.IsEmpty() && especie["COBRANCA_ELETRONICA"].AsInteger() == 1;
    // A result of 0 means that no instruction follows from the return, and the one already in the
    // edit stays. Otherwise the code and its description are replaced together.
    if (const qint64 instrucao = InstrucaoDevolucao(retorno, parametros, eletronica); instrucao != 0) {
        Edit_Instrucao.SetText(QString::number(instrucao));
        Lb_Instrucao.SetCaption(
            BuscaCampo("TALVO_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", instrucao).AsString());
    }
}

void TF_Instrucao_Titulo::EdtEmpresaLocalExit()
{
    if (EdtEmpresaLocal.Text().trimmed().isEmpty())
        return;
    // A null name is how an unknown code shows itself. The old name is then cleared before
    // refusing, so that it does not stand beside the wrong code.
    const Variant nome = SelectValue(sql::EmpresaLocal, {{"CODIGO", EdtEmpresaLocal.Text().trimmed().toLongLong()}});
    if (nome.IsNull()) {
        Lb_EmpresaLocal.SetCaption({});
        Refuse("Empresa Local não cadastrada!", EdtEmpresaLocal, Msg::Warning, Atencao);
    }
    Lb_EmpresaLocal.SetCaption(nome.AsString());
    // The local company is a filter of the title list.
    Reconstroi();
}

// Checks species, bank and local company in turn, since the candidate accounts depend on them,
// then finds the account by typed number or by choice. A missing item is refused with a message.
// False is returned only for a disabled button or when no account was loaded.
bool TF_Instrucao_Titulo::VerificaConta(bool doBotao)
{
    if (doBotao && !b_conta.Enabled())
        return false;
    if (Edit_Especie.Text().trimmed().isEmpty())
        Refuse("Informe a Epécie de Cobrança!", Edit_Especie, Msg::Warning, Atencao);
    auto especie = CriaQuery(sql::Especie, {{"ESPECIE", Edit_Especie.Text().trimmed().toLongLong()}});
    if (especie.IsEmpty())
        Refuse("Espécie de Cobrança não cadastrada!", Msg::Warning, Atencao);
    if (especie["CODIGO_BANCO"].IsNull())
        Refuse("Banco não informado na Epécie de Cobrança!", Msg::Warning, Atencao);
    if (EdtEmpresaLocal.Text().trimmed().isEmpty())
        Refuse("Informe a Empresa Local!", EdtEmpresaLocal, Msg::Information, Atencao);

    const Variant banco = especie["CODIGO_BANCO"].Value();
    const qint64 empresaLocal = EdtEmpresaLocal.Text().trimmed().toLongLong();
    // Lists the candidates with neither number nor key given, both passed as 0. Closing the search
    // without a choice gives null, turned into key 0.
    auto escolhe = [&] {
        const Variant chave =
            Pesquisar({.Sql = sql::ContasCandidatas,
                       .Values = {{"BANCO", banco}, {"EMPRESA_LOCAL", empresaLocal}, {"NUMERO", 0}, {"CHAVE", 0}},
                       .ResultField = 7});
        return chave.IsNull() ? 0 : chave.AsInteger();
    };
    qint64 chave = doBotao ? escolhe() : 0;
    const QString numero = EdtContaCorrente.Text().trimmed();
    // An empty number matters only when leaving the edit or adding; after the button the account
    // comes from the choice.
    if (numero.isEmpty() && !doBotao)
        Refuse("Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de alteração de Espécie de "
               "Cobrança.",
               EdtContaCorrente, Msg::Warning, Atencao);
    // The two ways in share one statement. A typed 4711 goes in as NUMERO 4711 and CHAVE 0, and a
    // chosen key 812 as NUMERO 0 and CHAVE 812, so a chosen account is also checked against bank
    // and local company.
    auto contas = CriaQuery(sql::ContasCandidatas, {{"BANCO", banco},
                                                    {"EMPRESA_LOCAL", empresaLocal},
                                                    {"NUMERO", doBotao ? 0 : numero.toLongLong()},
                                                    {"CHAVE", chave}});
    if (contas.IsEmpty()) {
        for (TLabel* rotulo : {&Lb_Conta, &Lb_Banco, &Lb_Agencia})
            rotulo->SetCaption({});
        Refuse("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", EdtContaCorrente,
               Msg::Warning, Atencao);
    }
    // A single match settles the account, while several, such as one number at two agencies, make
    // the user choose. A cancelled choice gives key 0, which ends in the return of false below
    // with the labels untouched.
    chave = contas.RecordCount() == 1 ? contas["Chave"].AsInteger() : escolhe();

    contaCorrenteSelecionada.carregaDados(chave);
    if (contaCorrenteSelecionada.getSequencialContaCorrente() <= 0)
        return false;
    const TContaCorrente& conta = contaCorrenteSelecionada;
    Lb_Conta.SetCaption(conta.descricaoConta);
    Lb_Banco.SetCaption(QString::number(conta.codigoBanco) + " - " + conta.nomeBanco);
    Lb_Agencia.SetCaption(conta.codigoAgencia + " - " + conta.nomeAgencia);
    // Writes back the number as stored, so a typed "0123" becomes "123" and a later check starts
    // from the same account number.
    EdtContaCorrente.SetText(QString::number(conta.numeroConta));
    return true;
}

void TF_Instrucao_Titulo::CheckBox1Click()
{
    const bool periodo = CheckBox1.Checked();
    for (TControl* c : std::initializer_list<TControl*>{&DateEdit1, &DateEdit2, &Radio_Vencimento, &Radio_Emissao})
        c->SetVisible(periodo);
    if (!periodo)
        return;
    const TDateTime hoje = Now().DateOnly();
    DateEdit1.SetDate(hoje);
    DateEdit2.SetDate(hoje);
    // Period and closed folders exclude each other, so checking one unchecks the other.
    // BaseDaPesquisa relies on this, since it looks at CheckBox1 first and would ignore the
    // folders.
    CheckBox2.SetChecked(false);
}

void TF_Instrucao_Titulo::CheckBox2Click()
{
    const bool pastas = CheckBox2.Checked();
    for (TControl* c : std::initializer_list<TControl*>{&CheckBox3, &edEspecie, &b_edEspecie, &lbEspecie})
        c->SetVisible(pastas);
    if (!pastas)
        return;
    // The species filter starts off each time the folders are chosen, so an edEspecie value left
    // from before does not narrow the search unnoticed.
    CheckBox3.SetChecked(false);
    CheckBox1.SetChecked(false);
}

QString TF_Instrucao_Titulo::BaseDaPesquisa() const
{
    // The chosen fragment is appended to the original text after a line break, which keeps the
    // last word of one from running into the first of the other.
    if (CheckBox1.Checked())
        return sql_anterior_titulo + '\n' +
               (Radio_Emissao.Checked() ? sql::Q_Titulo_Emissao : sql::Q_Titulo_Vencimento).Text();
    if (CheckBox2.Checked())
        return sql_anterior_titulo + '\n' + sql::Q_PastasFechadas.Text() +
               (CheckBox3.Checked() ? '\n' + sql::PorEspecie.Text() : QString());
    return sql_anterior_titulo;
}

// Also stores the value to bind in textoPesquisa, so it must run before ParametrosDaPesquisa is
// asked for the parameters of the new statement.
QString TF_Instrucao_Titulo::CondicaoDaPesquisa()
{
    QString texto = Edit_Pesquisa.Text();
    if (RG_Caixa.ItemIndex() == 0)
        texto = texto.toUpper();
    else if (RG_Caixa.ItemIndex() == 1)
        texto = texto.toLower();
    const QString operador = ComboBox2.Text();
    // The column is one of the list's own, chosen from a closed box; what was typed is bound.
    const QString coluna = "WHERE \"" + ComboBox1.Text() + "\" ";
    if (operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado") {
        // For the text " ana ", "Iniciado" gives "ana%", "Finalizado" gives "%ana" and "Contendo"
        // gives "%ana%".
        textoPesquisa = (operador == "Iniciado" ? "" : "%") + texto.trimmed() + (operador == "Finalizado" ? "" : "%");
        return coluna + "LIKE :PESQUISA";
    }
    // The remaining choices of ComboBox2 are SQL operators and go into the statement as they
    // stand: ">=" gives >= :PESQUISA. The text is bound with its spaces, unlike the LIKE forms.
    textoPesquisa = texto;
    return coluna + operador + " :PESQUISA";
}

void TF_Instrucao_Titulo::B_PesquisaClick()
{
    if (devolucao)
        return;
    WaitCursor ampulheta;
    // The base becomes a subquery so that the condition can name its output columns, such as
    // "Chave", and so that it applies after the base's own filters.
    sql_apos_pesquisa = "SELECT * FROM (" + BaseDaPesquisa() + ")\n/* Clausula WHERE */\n" + CondicaoDaPesquisa() +
                        "\n/* Clausula ORDER BY */";
    Reconstroi();
}

void TF_Instrucao_Titulo::SpeedButton2Click()
{
    if (devolucao)
        return;
    WaitCursor ampulheta;
    const QString base = BaseDaPesquisa();
    // The visible list reads the keys stored under 0 and not the search itself. Keys from earlier
    // clicks remain there until FormShow, so they stay in the list unless they have become
    // entries.
    sql_apos_pesquisa =
        "SELECT * FROM (" + base + ")" + " WHERE \"Chave\" IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)";
    sql_apos_pesquisa2 = "SELECT * FROM (" + base + ")\n" + CondicaoDaPesquisa();
    const std::vector<Variant> listados = ValoresDe(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER");
    // The search runs in Q_Auxiliar without the titles already listed, so only new ones are stored
    // under key 0.
    Q_Auxiliar.SetSQL("SELECT * FROM ( " + sql_apos_pesquisa2 + " ) " +
                      (listados.empty() ? QString() : "WHERE \"Chave\" not In ( " + ListaDeChaves(listados) + ")"));
    Q_Auxiliar.Reopen(ParametrosDaPesquisa(Q_Auxiliar));
    for (TDataSet& titulo : Q_Auxiliar)
        GravaClausulaIn(0, titulo["Chave"].Value());
    // Must follow the loop, because the statement it opens reads the keys just stored.
    Reconstroi();
    // When the search finds nothing new, the add step is skipped, although the rebuilt list may
    // still show titles from earlier clicks.
    if (!Q_Auxiliar.IsEmpty())
        b_adicionaClick();
}

// Offers each value by name and keeps only those that the statement has a parameter for. The
// statements differ: the one left by SpeedButton2Click, for instance, has no :PESQUISA of its own.
NamedValues TF_Instrucao_Titulo::ParametrosDaPesquisa(const TQuery& query) const
{
    NamedValues valores;
    auto poe = [&](const QString& nome, const Variant& valor) {
        if (query.HasParam(nome))
            valores.push_back({nome, valor});
    };
    poe("codigo_empresa", DBLookupComboBox1.KeyValue().AsInteger());
    if (CheckBox1.Checked()) {
        poe("data_inicial", DateEdit1.Date());
        poe("data_final", DateEdit2.Date());
    }
    if (CheckBox2.Checked() && CheckBox3.Checked())
        poe("CODIGO_ESPECIE", edEspecie.Text().trimmed());
    // The local company filters only while the account panel is shown: code 12 is bound as 12 with
    // the panel visible and as 0 once it is hidden.
    const bool local = pnlContaCorrente.Visible() && !EdtEmpresaLocal.Text().trimmed().isEmpty();
    poe("codigo_empresa_local", local ? EdtEmpresaLocal.Text().trimmed().toLongLong() : 0);
    poe("PESQUISA", textoPesquisa);
    return valores;
}

void TF_Instrucao_Titulo::Reconstroi()
{
    if (devolucao)
        return;
    const std::vector<Variant> listados = ValoresDe(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER");
    Q_Titulo.Close();
    // With titles 7 and 12 listed, the statement ends in WHERE "Chave" not In ( 7, 12). This keeps
    // a title from being added twice.
    Q_Titulo.SetSQL("SELECT * FROM ( " + sql_apos_pesquisa + " ) " +
                    (listados.empty() ? QString() : "WHERE \"Chave\" not In ( " + ListaDeChaves(listados) + ")"));
    Q_Titulo.Reopen(ParametrosDaPesquisa(Q_Titulo));
}

// Copies the current title into a new entry and leaves it unposted: the caller must Post or Cancel
// it. The values in comuns are written last, so they win over those set here.
void TF_Instrucao_Titulo::AcrescentaEntrada(const NamedValues& comuns)
{
    Q_Instrucao.Append();
    Q_Instrucao["SEQUENCIAL_TITULO_RECEBER"] = Q_Titulo["Chave"].Value();
    Q_Instrucao["CODIGO_INSTRUCAO_COBRANCA"] = Edit_Instrucao.Text().trimmed().toLongLong();
    Q_Instrucao["DESCRICAO_INSTRUCAO"] = Lb_Instrucao.Caption().left(40);
    Q_Instrucao["USUARIO"] = UsuarioBanco().trimmed();
    // Left null for other instructions, and ConfirmaEntradas takes that null to mean that the
    // title's charges need no look.
    if (Edit_Especie.Enabled())
        Q_Instrucao["ID_ESPECIE_COBRANCA"] = Edit_Especie.Text().trimmed().toLongLong();
    Q_Instrucao["NUMERO_TITULO"] = Q_Titulo["Numero"].Value();
    Q_Instrucao["NUMERO_TITULO_BANCO"] = Q_Titulo["NUMERO_TITULO_BANCO"].Value();
    Q_Instrucao["DATA_VENCIMENTO"] = Q_Titulo["Vencimento"].Value();
    Q_Instrucao["VALOR"] = Q_Titulo["Valor"].Value();
    Q_Instrucao["FAVORECIDO"] = Q_Titulo["Favorecido"].AsString().left(40);
    if (pnlContaCorrente.Visible())
        Q_Instrucao["SEQUENCIAL_CONTA_CORRENTE"] = contaCorrenteSelecionada.getSequencialContaCorrente();
    for (const auto& [campo, valor] : comuns)
        Q_Instrucao[campo] = valor;
}

void TF_Instrucao_Titulo::b_adicionaClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    // The account is checked again from the edits, since bank, local company or number may have
    // changed after it was chosen.
    if (pnlContaCorrente.Visible() && !VerificaConta(false))
        return;
    TQuery instrucao;
    LeInstrucao(instrucao);

    TF_Instrucao_Titulo_Detalhe& detalhe = *F_Instrucao_Titulo_Detalhe;
    const QString tipo = instrucao["TIPO_COMPLEMENTO"].AsString();
    const bool comComplemento = instrucao["COMPLEMENTO"].AsInteger() == 1;
    detalhe.tipoComplemento = tipo;
    detalhe.DBEdit1.SetEditMask(comComplemento && tipo == "D" ? "99/99/0000" : "");
    detalhe.DBEdit1.SetEnabled(comComplemento);
    detalhe.DBEdit1.SetReadOnly(comComplemento && tipo == "V");
    // Empty only when the user has to type a complement. An instruction without one, or of type
    // "V", whose field is disabled or read-only, starts with ".".
    QString complemento = comComplemento && tipo != "V" ? QString() : QString(".");
    if (devolucao)
        complemento = ComplementoDevolucao(retorno, {.valor = Q_Titulo["Valor"].AsFloat(),
                                                     .abatimento = Q_Titulo["ABATIMENTO"].AsFloat(),
                                                     .valorAberto = Q_Titulo["VALOR_ABERTO"].AsFloat()});

    const bool trocaEspecie = Edit_Especie.Enabled();
    const TDateTime hoje = DataHoraServidor().DateOnly();
    // A change of species needs no complement of its own: it is the new species.
    const NamedValues daEspecie{{"DATA", hoje}, {"COMPLEMENTO", Edit_Especie.Text().trimmed()}, {"OBSERVACAO", "."}};

    // With no selection or a single one, the current title is taken and its entry is edited
    // directly. A change of species skips the detail form, and cancelling that form discards the
    // appended row.
    if (DBGrid1.SelectedCount() < 2) {
        AcrescentaEntrada(trocaEspecie ? daEspecie : NamedValues{{"DATA", hoje}, {"COMPLEMENTO", complemento}});
        if (!trocaEspecie && !detalhe.Execute()) {
            Q_Instrucao.Cancel();
            return;
        }
        Q_Instrucao.Post();
        valor_total += Q_Instrucao["VALOR"].AsFloat();
    } else {
        NamedValues comuns = daEspecie;
        if (!trocaEspecie) {
            // For several titles the detail form is shown once, on a temporary entry that only
            // collects the common values.
            AcrescentaEntrada({{"DATA", hoje}, {"COMPLEMENTO", complemento}});
            const bool ok = detalhe.Execute();
            // The values must be copied before Cancel, which throws the temporary row away. It is
            // cancelled even after OK, since the loop below appends a row for each selected title,
            // this one included if selected.
            comuns = {{"DATA", Q_Instrucao["DATA"].Value()},
                      {"COMPLEMENTO", Q_Instrucao["COMPLEMENTO"].Value()},
                      {"OBSERVACAO", Q_Instrucao["OBSERVACAO"].Value()}};
            Q_Instrucao.Cancel();
            if (!ok)
                return;
        }
        DBGrid1.ForEachSelected([&] {
            AcrescentaEntrada(comuns);
            Q_Instrucao.Post();
            valor_total += Q_Instrucao["VALOR"].AsFloat();
        });
    }
    // Comes after the loop because it closes Q_Titulo, from which AcrescentaEntrada is still
    // reading the selected titles.
    Reconstroi();
    AtualizaTotal();
}

void TF_Instrucao_Titulo::b_removeClick()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty())
        return;
    // The total is kept by adding and subtracting, so the value is read while the row still
    // exists: 100.00 and 250.50 make 350.50, and removing the first leaves 250.50.
    valor_total -= Q_Instrucao["VALOR"].AsFloat();
    Q_Instrucao.Delete();
    Reconstroi();
    AtualizaTotal();
}

void TF_Instrucao_Titulo::AtualizaTotal()
{
    Label6.SetCaption(FormatFloat("0.00", valor_total));
    b_remove.SetEnabled(Q_Instrucao.Active() && !Q_Instrucao.IsEmpty());
    b_confirmar.SetEnabled(b_remove.Enabled());
}

void TF_Instrucao_Titulo::b_confirmarClick()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty())
        return;
    // The return in progress owns its transaction.
    if (devolucao)
        ConfirmaEntradas();
    else
        EmTransacao([this] { ConfirmaEntradas(); });
    // An exception leaving ConfirmaEntradas skips this, so the entries stay listed and can be
    // confirmed again.
    Limpa();
    Inform("Operação confirmada !");
}

void TF_Instrucao_Titulo::ConfirmaEntradas()
{
    for (TDataSet& entrada : Q_Instrucao) {
        const qint64 chave = ProximoSequencial("TALVO_FIN.SQ_INSTRUCAO_TITULO");
        const qint64 titulo = entrada["SEQUENCIAL_TITULO_RECEBER"].AsInteger();
        const qint64 conta = entrada["SEQUENCIAL_CONTA_CORRENTE"].AsInteger();
        // The title as it was: the database may move it to the new account's bank as soon as the instruction is in.
        auto aberto = CriaQuery(sql::TituloAberto, {{"TITULO", titulo}});
        // An entry without an account is written with a null SEQ_CONTA_CORRENTE, not with 0.
        ExecSQL(sql::InsereInstrucao, {{"SEQUENCIAL_INSTRUCAO_RECEBER", chave},
                                       {"CODIGO_INSTRUCAO_COBRANCA", entrada["CODIGO_INSTRUCAO_COBRANCA"].Value()},
                                       {"SEQUENCIAL_TITULO_RECEBER", titulo},
                                       {"DATA", entrada["DATA"].AsDateTime().DateOnly()},
                                       {"USUARIO", CodigoUsuarioBanco()},
                                       {"COMPLEMENTO", entrada["COMPLEMENTO"].AsString()},
                                       {"OBSERVACAO", entrada["OBSERVACAO"].AsString()},
                                       {"SEQ_CONTA_CORRENTE", conta > 0 ? Variant(conta) : Variant()}});
        if (devolucao) {
            // Kept at once: the return's transaction keeps this row even when a later entry fails, and closing may
            // have to take it back.
            instrucoesGravadas.push_back(chave);
            ExecSQL(sql::RelacionaInstrucao,
                    {{"id_devolucao_pedido", retorno.idDevolucao}, {"sequencial_instrucao_receber", chave}});
            // Records the title under key 5 for the reopening of the list in Limpa. The charges
            // below are not touched for a return.
            GravaClausulaIn(5, titulo);
            continue;
        }
        if (entrada["ID_ESPECIE_COBRANCA"].IsNull())
            continue;
        auto especie = CriaQuery(sql::Especie, {{"ESPECIE", entrada["ID_ESPECIE_COBRANCA"].Value()}});
        // Charges are recalculated only when an open title with ORIGEM "D" moves to a "CO" species
        // of another bank. Going from bank 1 to bank 2 updates them, while staying at bank 1 keeps
        // them. The comparison needs the title as read before the insert.
        if (especie.IsEmpty() || aberto.IsEmpty() || aberto["ORIGEM"].AsString() != "D" ||
            especie["TIPO"].AsString() != "CO" ||
            aberto["CODIGO_BANCO"].AsInteger() == especie["CODIGO_BANCO"].AsInteger())
            continue;
        const Encargos encargos = EncargosEspecie(
            aberto["VALOR"].AsFloat(), especie["PERCENTUAL_MORA_DIARIA"].AsFloat(), especie["MULTA"].AsFloat(),
            LeConfiguracao("CALCULO_MORA").AsString(), LeConfiguracao("CALCULO_MULTA").AsString());
        ExecSQL(sql::Q_Atualiza_Titulo,
                {{"MULTA", encargos.multa}, {"MORA_DIARIA", encargos.moraDiaria}, {"TITULO", titulo}});
    }
}

void TF_Instrucao_Titulo::Limpa()
{
    // Emptied first, so that the Reconstroi below finds no listed titles to leave out.
    Q_Instrucao.EmptyTable();
    valor_total = 0;
    AtualizaTotal();
    // In return mode the instruction stays in place for the titles that remain to be instructed.
    if (!devolucao) {
        Edit_Instrucao.Clear();
        Lb_Instrucao.SetCaption("< Nenhum >");
    }
    LimpaEspecieConta();
    if (devolucao) {
        // The titles just instructed leave the list.
        Q_Titulo.AddSQL(sql::SemInstruidos);
        Q_Titulo.Reopen();
        return;
    }
    Reconstroi();
    Edit_Instrucao.SetFocus();
}

void TF_Instrucao_Titulo::FormClose(CloseAction& action)
{
    TF_Single_Form::FormClose(action);
    // The total is checked only for an ungrouped return of type 0 or 1 with escolha 1, a
    // composition other than "O" and a parameter row, which supplies the integral instruction used
    // below. In other cases the form simply closes.
    if (!devolucao || retorno.agrupamento != 0 || (retorno.tipo != 0 && retorno.tipo != 1) || retorno.escolha != 1 ||
        retorno.composicao == "O" || !Q_Parametro_Devolucao.Active() || Q_Parametro_Devolucao.IsEmpty())
        return;
    double soma = 0;
    for (TDataSet& instrucao : CriaQuery(
             sql::ComplementosDevolucao,
             {{"INSTRUCAO", Q_Parametro_Devolucao["CODIGO_INSTRUCAO_INTEGRAL"].Value()}, {"PEDIDO", retorno.pedido}}))
        soma += ComplementoNumerico(instrucao["COMPLEMENTO"].AsString());
    // Compared as text with two decimals, so rounding in the sum does not count: 0.1 + 0.2 and 0.3
    // differ as doubles, but both give "0.30".
    if (FormatFloat("0.00", soma) == FormatFloat("0.00", retorno.totalDesconto))
        return;
    if (Confirm("Valor da Instrução (R$ " + FormatFloat("###,###,##0.00", soma) +
                ") não confere com o Valor Total da Devolução (R$ " +
                FormatFloat("###,###,##0.00", retorno.totalDesconto) + "). Deseja Continuar!"))
        return;
    // Only what this screen wrote is taken back: older instructions of the order's titles have nothing to do with this
    // return. Their titles come back to the list, to be instructed again.
    for (const qint64 chave : instrucoesGravadas)
        ExecSQL(sql::ExcluiInstrucao, {{"SEQUENCIAL_INSTRUCAO_RECEBER", chave}});
    // Forgetting the keys keeps a second closing from deleting them again, and key 5 must be
    // emptied before the list is reopened.
    instrucoesGravadas.clear();
    LimpaClausulaIn(5);
    Q_Titulo.Reopen();
    // Cancels the closing, so the user stays on the screen with the titles to instruct.
    action = CloseAction::None;
}
