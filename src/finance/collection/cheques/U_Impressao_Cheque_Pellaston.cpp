/*
 * Prints an account's cheques on forms measured by the bank's record: fronts, backs, copies and
 * the list of those issued. Bank, agency and account are chosen in that order, each exit handler
 * storing the key the next one needs, until seq_conta names the account. The waiting cheques live
 * in a scratch table that the constructor builds and the destructor drops, and AtualizaLista shows
 * it again after it changes. B_PrintClick drives the whole run: it checks the numbers, prints,
 * numbers the scratch rows, offers the other prints and closes the batch. clausula_in_movimento
 * carries the batch's movements between these steps.
 */
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"

#include "finance/collection/cheques/Extenso.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Dialogos.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.sql.h"
#include "finance/collection/cheques/U_Rel_Cheque_Emitido.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/print/PrintSystem.h"

using sql = U_Impressao_Cheque_Pellaston_sql;

namespace {

/// Cheque movements are named by this key list while a statement reads them.
constexpr int ChaveMovimentos = 5;

/// The titles of a back: its first 20 characters beside the heading, then five lines of 60; the rest is cut.
QStringList LinhasDoVerso(const QStringList& titulos)
{
    const QString texto = titulos.join(", ");
    QStringList linhas{texto.left(20)};
    // The last start is 260, which ends the text at 320. A text of 150 characters gives four
    // pieces, of 20, 60, 60 and 10; one of 20 or fewer gives a single piece.
    for (qsizetype inicio = 20; inicio < std::min<qsizetype>(texto.size(), 320); inicio += 60)
        linhas << texto.mid(inicio, 60);
    return linhas;
}

} // namespace

TF_Impressao_Cheque_Pellaston::TF_Impressao_Cheque_Pellaston() : TF_Single_Form("Impressão dos Cheques")
{
    Arrange();
    LigaPesquisas();
    // These actions need a cheque to work on. AtualizaLista holds the same set of controls and
    // enables them once the list has rows, so a new action belongs in both places.
    for (TControl* acao : std::initializer_list<TControl*>{&B_Print, &SpeedButton1, &b_modifica, &b_exclui,
                                                           &SpeedButton2, &b_verso, &b_relacao, &B_selecionar})
        acao->SetEnabled(false);
    AdrockSpinEdit3.SetValue(0);
    AdrockSpinEdit4.SetValue(999999);
    DBGrid1.SetMultiSelect(true);

    TB_Banco.SetSQL(sql::TB_Banco);
    Q_Total.SetSQL(sql::Q_Total);
    Q_Total.AfterOpen = [this] { Q_Total.Field("VALOR").DisplayFormat = "###,###,##0.00"; };
    Q_Cheque.SetSQL(sql::Q_Cheque);
    Q_Cheque.AfterOpen = [this] { Q_Cheque.Field("VALOR").DisplayFormat = "##,###,###,##0.00"; };

    // The scratch list of the cheques not yet numbered, of every account. Whatever the user had left is replaced.
    try {
        // Where no table was left the drop fails, and that database error is passed over so that
        // the creation below can go on.
        ExecSQL(sql::DropWorkCheque);
    } catch (const EDatabaseError&) {
    }
    ExecSQL(sql::CreateWorkCheque);
    ExecSQL(sql::CreateIndexWorkCheque);
    ExecSQL(sql::FillWorkCheque);
    // The query is set after the table exists and is filled. Changes and deletions made in the
    // data set are written by the two statements that follow.
    TB_Work_Cheque.SetSQL(sql::TB_Work_Cheque);
    TB_Work_Cheque.UpdateObject.ModifySQL = sql::AlteraWorkCheque;
    TB_Work_Cheque.UpdateObject.DeleteSQL = sql::ExcluiWorkCheque;
    TB_Work_Cheque.AfterOpen = [this] { TB_Work_Cheque.Field("VALOR").DisplayFormat = "###,###,##0.00"; };
    // The change dialog is built once here, bound to the scratch rows; b_modificaClick counts on
    // it being there.
    F_Impressao_Cheque_Modifica_Pellaston.Create(*this, DS_Work_Cheque);

    AdrockSpinEdit1.OnExit = {this, &TF_Impressao_Cheque_Pellaston::AdrockSpinEdit1Exit};
    Edit1.OnExit = {this, &TF_Impressao_Cheque_Pellaston::Edit1Exit};
    AdrockSpinEdit2.OnExit = {this, &TF_Impressao_Cheque_Pellaston::AdrockSpinEdit2Exit};
    b_executa.OnClick = {this, &TF_Impressao_Cheque_Pellaston::b_executaClick};
    B_Print.OnClick = {this, &TF_Impressao_Cheque_Pellaston::B_PrintClick};
    // With an empty list the button does nothing, so the printer is not opened for it.
    b_verso.OnClick = [this] {
        if (!TB_Work_Cheque.IsEmpty())
            Impressao_Verso();
    };
    SpeedButton1.OnClick = {this, &TF_Impressao_Cheque_Pellaston::SpeedButton1Click};
    b_relacao.OnClick = {this, &TF_Impressao_Cheque_Pellaston::b_relacaoClick};
    SpeedButton2.OnClick = {this, &TF_Impressao_Cheque_Pellaston::SpeedButton2Click};
    B_selecionar.OnClick = [this] { DBGrid1.SelectAll(); };
    b_adiciona.OnClick = {this, &TF_Impressao_Cheque_Pellaston::b_adicionaClick};
    b_modifica.OnClick = {this, &TF_Impressao_Cheque_Pellaston::b_modificaClick};
    b_exclui.OnClick = {this, &TF_Impressao_Cheque_Pellaston::b_excluiClick};
    DBGrid1.OnDblClick = [this] {
        if (b_modifica.Enabled())
            b_modificaClick();
    };
    DBGrid1.OnTitleClick = [](GridColumn&) {};
}

// The data set is closed before its table is dropped. Errors are caught because an exception that
// leaves a destructor ends the program.
TF_Impressao_Cheque_Pellaston::~TF_Impressao_Cheque_Pellaston()
{
    TB_Work_Cheque.Close();
    try {
        ExecSQL(sql::DropWorkCheque);
    } catch (const std::exception&) {
        // The screen is going: a table that is already gone needs no dropping.
    }
}

// Each search reads the boxes when it is opened, not when it is bound here, so agencies are those
// of the bank typed at that moment.
void TF_Impressao_Cheque_Pellaston::LigaPesquisas()
{
    LigaPesquisa(AdrockSpinEdit1, b_conta, {.Sql = sql::PesquisaBancos, .Style = pgWordSearch});
    LigaPesquisa(Edit1, SpeedButton3, [this] {
        return Pesquisar({.Sql = sql::PesquisaAgencias, .Values = {{"CODIGO_BANCO", AdrockSpinEdit1.AsInteger()}}});
    });
    // This lambda captures nothing, so sequencial_agencia_atual is not a member of one screen
    // object but is shared more widely. Accounts are narrowed by that agency and by the current
    // company.
    LigaPesquisa(AdrockSpinEdit2, SpeedButton4, [] {
        return Pesquisar(
            {.Sql = sql::PesquisaContas,
             .Values = {{"SEQUENCIAL_AGENCIA", sequencial_agencia_atual}, {"CODIGO_EMPRESA", EmpresaAtual()}}});
    });
}

// Reloads list and total for the account in seq_conta and enables the actions by whether a row
// came back. Callers must have set seq_conta first.
void TF_Impressao_Cheque_Pellaston::AtualizaLista()
{
    TB_Work_Cheque.Reopen({{"CONTA", seq_conta}});
    const bool temCheques = !TB_Work_Cheque.IsEmpty();
    for (TControl* acao : std::initializer_list<TControl*>{&B_Print, &SpeedButton1, &b_modifica, &b_exclui,
                                                           &SpeedButton2, &b_verso, &b_relacao, &B_selecionar})
        acao->SetEnabled(temCheques);
    Q_Total.Reopen({{"CONTA", seq_conta}});
}

void TF_Impressao_Cheque_Pellaston::AdrockSpinEdit1Exit()
{
    // The first number goes back to 0 because AdrockSpinEdit2Exit proposes one just when it finds
    // 0 there; a number left from another bank would otherwise stay.
    AdrockSpinEdit3.SetValue(0);
    AdrockSpinEdit4.SetValue(999999);
    if (AdrockSpinEdit1.AsInteger() == 0)
        return;
    TB_Banco.Reopen({{"CODIGO_BANCO", AdrockSpinEdit1.AsInteger()}});
    if (TB_Banco.IsEmpty())
        Refuse("Banco Inexistente !", AdrockSpinEdit1, Msg::Error);
    Edit2.SetText(TB_Banco["NOME"].AsString());
    // Agency and account belong to the former bank and are emptied before the new bank's own are
    // looked up.
    for (TEdit* campo : {&Edit1, &Edit3, &Edit4})
        campo->Clear();
    AdrockSpinEdit2.SetValue(0);
    // A bank that names an account of its own brings it, with its agency.
    if (!TB_Banco["SEQUENCIAL_CONTA_CORRENTE"].IsNull()) {
        auto conta = CriaQuery(sql::ContaDoBanco,
                               {{"SEQUENCIAL_CONTA_CORRENTE", TB_Banco["SEQUENCIAL_CONTA_CORRENTE"].Value()}});
        if (!conta.IsEmpty()) {
            // The handlers are called by hand, since setting a box from code is not leaving it.
            // The agency comes first: the account is looked up by the agency key that Edit1Exit
            // stores.
            Edit1.SetText(conta["CODIGO_AGENCIA"].AsString());
            Edit1Exit();
            AdrockSpinEdit2.SetValue(conta["NUMERO_CONTA"].Value());
            AdrockSpinEdit2Exit();
        }
    }
}

void TF_Impressao_Cheque_Pellaston::Edit1Exit()
{
    // Cleared before anything else, so an empty box leaves no earlier agency behind for the
    // account lookup.
    sequencial_agencia_atual = 0;
    if (Edit1.IsEmpty())
        return;
    auto agencia =
        CriaQuery(sql::Agencia, {{"CODIGO_BANCO", AdrockSpinEdit1.AsInteger()}, {"CODIGO_AGENCIA", Edit1.Text()}});
    sequencial_agencia_atual = agencia["SEQUENCIAL_AGENCIA"].AsInteger();
    if (agencia.IsEmpty())
        Refuse("Agência Inexistente !", Edit1, Msg::Error);
    Edit3.SetText(agencia["NOME"].AsString());
}

void TF_Impressao_Cheque_Pellaston::AdrockSpinEdit2Exit()
{
    // Cleared first, so that a box left at 0 or an unknown account does not keep the former
    // account's key.
    seq_conta = 0;
    if (AdrockSpinEdit2.AsInteger() == 0)
        return;
    auto conta = CriaQuery(
        sql::Conta, {{"SEQUENCIAL_AGENCIA", sequencial_agencia_atual}, {"NUMERO_CONTA", AdrockSpinEdit2.AsInteger()}});
    if (conta.IsEmpty())
        Refuse("Conta Inexistente !", AdrockSpinEdit2, Msg::Error);
    Edit4.SetText(conta["NOME"].AsString());
    seq_conta = conta["SEQUENCIAL_CONTA_CORRENTE"].AsInteger();

    // The next number after the greatest one used.
    if (AdrockSpinEdit3.AsInteger() != 0)
        return;
    const Variant maior = SelectValue(sql::MaiorNumero, {{"SEQUENCIAL_CONTA_CORRENTE", seq_conta}});
    if (!maior.IsNull())
        AdrockSpinEdit3.SetValue(maior.AsInteger() + 1);
}

// The exit handler is run again so that seq_conta agrees with the account box at the moment of the
// query.
void TF_Impressao_Cheque_Pellaston::b_executaClick()
{
    AdrockSpinEdit2Exit();
    AtualizaLista();
}

// The fields set at the top serve the later steps: contador limits how many cheques the queries
// take, and 101 to 103 gives 3. The range is tested before anything is printed or numbered, and
// the checks count on Refuse not returning.
void TF_Impressao_Cheque_Pellaston::B_PrintClick()
{
    const qint64 inicial = AdrockSpinEdit3.AsInteger(), final = AdrockSpinEdit4.AsInteger();
    inicial_copia = 0;
    inicial_cheque = inicial;
    contador = final - inicial + 1;
    numero_cheque_atual = inicial;
    if (inicial == 0 || final == 0)
        Refuse("Número inicial e/ou final não pode ser ZERO !", AdrockSpinEdit3, Msg::Error);
    if (inicial < 0 || final < 0)
        Refuse("Número inicial e/ou final não pode ser negativo !", AdrockSpinEdit3, Msg::Error);
    if (final < inicial)
        Refuse("Número inicial não pode ser maior que o final !", AdrockSpinEdit3, Msg::Error);
    VerificaNumeracao(inicial);

    if (Confirm("Deseja imprimir o(s) cheque(s) ?"))
        Imprime_Cheque();
    // Runs whether or not the fronts were printed, because it also fills clausula_in_movimento,
    // which the closing statement below depends on.
    NumeraCheques();

    if (Confirm("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?") && !TB_Work_Cheque.IsEmpty())
        Impressao_Verso();
    if (Confirm("Deseja imprimir a(s) cópia(s) de cheque(s) ?") && !TB_Work_Cheque.IsEmpty())
        SpeedButton1Click();
    if (Confirm("Deseja imprimir a relação de cheques emitidos ?"))
        b_relacaoClick();

    {
        // NaoImprimeMais is given no parameters: it finds its movements through the key list, so
        // this object must live until the statement has run. The braces end it before the list is
        // loaded again.
        const ClausulaIn movimentos{ChaveMovimentos, clausula_in_movimento};
        ExecSQL(sql::NaoImprimeMais);
    }
    AtualizaLista();
}

// Refuses a first number that would give a cheque of this batch a number already held by another
// movement of the account. It reads contador, so B_PrintClick must have set that before.
void TF_Impressao_Cheque_Pellaston::VerificaNumeracao(qint64 inicial)
{
    std::set<qint64> daLista;
    for (TDataSet& cheque : Q_Cheque.Reopen({{"CONTA", seq_conta}, {"QTDE", contador}}))
        daLista.insert(cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].AsInteger());
    if (daLista.empty())
        return;
    // A cheque of the list that has a number of the range gives it up when it is numbered again.
    const qint64 final = inicial + static_cast<qint64>(daLista.size()) - 1;
    for (TDataSet& usado :
         CriaQuery(sql::NumerosUsados, {{"CONTA", seq_conta}, {"INICIAL", inicial}, {"FINAL", final}}))
        if (!daLista.contains(usado["SEQUENCIAL_MOVIMENTO_BANCARIO"].AsInteger()))
            Refuse("O cheque número " + usado["NUMERO_CHEQUE"].AsString() + " desta conta já foi emitido, para " +
                       usado["NOMINAL"].AsString() + " em " + DateToStr(usado["DATA"].AsDateTime()) +
                       ". Informe outra numeração.",
                   AdrockSpinEdit3, Msg::Error);
}

// Writes the numbers into the scratch rows, in the order of Q_Cheque, which is also the order
// Imprime_Cheque numbers by; the two have to stay alike. The key list is rebuilt along the way.
void TF_Impressao_Cheque_Pellaston::NumeraCheques()
{
    numero_cheque_atual = inicial_cheque;
    clausula_in_movimento.clear();
    Q_Cheque.Reopen({{"CONTA", seq_conta}, {"QTDE", contador}});
    for (TDataSet& cheque : Q_Cheque) {
        if (TB_Work_Cheque.Locate(
                {{"SEQUENCIAL_MOVIMENTO_BANCARIO", cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value()}})) {
            TB_Work_Cheque.Edit();
            TB_Work_Cheque["DOCUMENTO"] = FloatToStr(numero_cheque_atual);
            TB_Work_Cheque.Post();
        }
        // Moves on even if the scratch list lacks the cheque, so the following ones keep the
        // numbers their fronts were given.
        numero_cheque_atual += 1;
        clausula_in_movimento.push_back(cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value());
    }
}

// Sets the page to the bank's form and opens the printer; TB_Banco must already be on the right
// bank. Cheques lie side by side, so two of 80 columns make a page of 160.
void TF_Impressao_Cheque_Pellaston::PreparaFormulario(bool espacamento)
{
    const qint64 colunas = TB_Banco["LARGURA"].AsInteger() * TB_Banco["QUANTIDADE_CHEQUES"].AsInteger();
    const qint64 linhas = TB_Banco["QUANTIDADE_LINHAS"].AsInteger();
    const auto aplica = [&] {
        RDprint1.TamanhoQteColunas = static_cast<int>(colunas);
        RDprint1.TamanhoQteLinhas = static_cast<int>(linhas);
        if (espacamento)
            RDprint1.TamanhoQteLPP = TB_Banco["IMPRESSAO_OITAVOS"].AsInteger() == 1 ? Oito : Seis;
    };
    // The sizes are set before Abrir and again after Setup, so that the bank's measures hold
    // whatever Setup leaves in those fields.
    aplica();
    RDprint1.Abrir();
    RDprint1.Setup();
    aplica();
}

// Numbers the bank movements and prints their fronts, all inside one transaction. An empty query
// returns before the transaction begins and before the printer is opened.
void TF_Impressao_Cheque_Pellaston::Imprime_Cheque()
{
    numero_cheque_atual = AdrockSpinEdit3.AsInteger();
    TB_Banco.Reopen({{"CODIGO_BANCO", AdrockSpinEdit1.AsInteger()}});
    Q_Cheque.Reopen({{"CONTA", seq_conta}, {"QTDE", AdrockSpinEdit4.AsInteger() - AdrockSpinEdit3.AsInteger() + 1}});
    if (Q_Cheque.IsEmpty())
        return;
    // The numbers are taken before the printer is asked for, in the transaction that keeps them: one that another
    // workstation took meanwhile is refused by the account's key before any form is used, and fronts that did not leave
    // the window give theirs back. The cheques first give up the numbers they had, so that two of the list may swap
    // theirs.
    Transaction numeracao;
    std::vector<NamedValues> numeros;
    // The values are gathered first because two separate passes use them. With 101 as the first
    // number, the row whose RecNo is 3 gets 101 + 3 - 1 = 103.
    for (TDataSet& cheque : Q_Cheque)
        numeros.push_back(
            {{"DOCUMENTO", QString::number(static_cast<qint64>(numero_cheque_atual) + Q_Cheque.RecNo() - 1)},
             {"NOMINAL", cheque["NOMINAL"].AsString()},
             {"SEQUENCIAL_MOVIMENTO_BANCARIO", cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value()}});
    // back() is the last pair of each entry, the movement's key, so that pair must stay last in
    // the list above.
    for (const auto& numero : numeros)
        ExecSQL(sql::LiberaNumero, {numero.back()});
    for (const auto& numero : numeros)
        ExecSQL(sql::Q_Update_Movimento, numero);

    RDprint1.TitulodoRelatorio = "Cheques";
    PreparaFormulario(true);

    // Reads one measure of the bank's form, a line as well as a column.
    const auto coluna = [this](const char* campo) { return static_cast<int>(TB_Banco[campo].AsInteger()); };
    const QString cidade = SelectValue(sql::CidadeEmpresa, {{"CODIGO_EMPRESA", EmpresaAtual()}}).AsString();

    // k is the cheque's place across the page, counted from 0.
    int k = 0;
    bool novaPagina = false;
    for (TDataSet& cheque : Q_Cheque) {
        // A value other than 0 puts the amount in figures ahead of the words.
        const bool comValor =
            SelectValue(sql::Q_Parametros,
                        {{"SEQUENCIAL_MOVIMENTO_BANCARIO", cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value()}})
                .AsInteger() != 0;
        // The columns in the bank's record are those of the first cheque; on a form 80 wide the
        // second one is moved by 80.
        const int deslocamento = coluna("LARGURA") * k;
        // The page is turned when another cheque is about to be printed, not when one fills up, so
        // no blank page follows the last.
        if (novaPagina)
            RDprint1.Novapagina();

        const QString valor = FormatFloat("###,###,##0.00", cheque["VALOR"].AsCurrency());
        RDprint1.Imp(coluna("LINHA_VALOR"), coluna("COLUNA_VALOR") + deslocamento, "(" + valor + ")");
        const LinhasExtenso linhas = LinhasDoExtenso(PalavrasDoValor(cheque["VALOR"].AsCurrency()), comValor, valor);
        RDprint1.Imp(coluna("LINHA_EXTENSO1"), coluna("COLUNA_EXTENSO1") + deslocamento, linhas.primeira);
        RDprint1.Imp(coluna("LINHA_EXTENSO2"), coluna("COLUNA_EXTENSO2") + deslocamento, linhas.segunda);

        const QString nominal = cheque["NOMINAL"].AsString();
        // Stars fill the payee up to 55 characters; a longer name is printed whole, with none.
        RDprint1.Imp(coluna("LINHA_NOMINAL"), coluna("COLUNA_NOMINAL") + deslocamento,
                     nominal + QString(std::max<qsizetype>(55 - nominal.size(), 0), '*'));

        // Day, month and year are cut by position out of dd/mm/yyyy, at 0, 3 and 6, so the format
        // must keep its two-digit day and month.
        const QString data = FormatDateTime("dd/mm/yyyy", cheque["DATA"].AsDateTime());
        // The month is written as a name begins: "Dezembro".
        QString mes = MonthName(data.mid(3, 2).toInt()).left(9);
        if (!mes.isEmpty())
            mes[0] = mes[0].toUpper();
        RDprint1.Imp(coluna("LINHA_DATA"), coluna("COLUNA_DATA") + deslocamento,
                     cidade + ", " + data.left(2) + "    " + mes);
        RDprint1.Imp(coluna("LINHA_ANO"), coluna("COLUNA_ANO") + deslocamento, data.mid(6, 4));

        // With two cheques to a page k runs 0, 1, 0, and the return to 0 asks for a new page. A
        // bank with 0 cheques per page counts as 1, which keeps the division by zero out.
        k = (k + 1) % static_cast<int>(std::max<qint64>(TB_Banco["QUANTIDADE_CHEQUES"].AsInteger(), 1));
        novaPagina = k == 0;
        numero_cheque_atual += 1;
    }
    RDprint1.Fechar();

    // A bank movement keeps its cheque's number once the front is printed: sent to the printer, or printed or saved as
    // PDF from the window that shows it where there is no printer. A front only looked at and closed keeps "-".
    if (RDprint1.Saiu())
        numeracao.Commit();
}

// Prints on the back of each listed cheque the titles it pays. It walks the scratch list of the
// account, not the number range, and keeps the printer's line spacing as it is.
void TF_Impressao_Cheque_Pellaston::Impressao_Verso()
{
    TB_Banco.Reopen({{"CODIGO_BANCO", AdrockSpinEdit1.AsInteger()}});
    TB_Work_Cheque.Reopen({{"CONTA", seq_conta}});
    RDprint1.TitulodoRelatorio = "Versos dos cheques";
    PreparaFormulario(false);

    const qint64 largura = TB_Banco["LARGURA"].AsInteger();
    const int linha = static_cast<int>(TB_Banco["LINHA_EXTENSO1"].AsInteger());
    int i = 0;
    bool novaPagina = false, impressos = false;
    for (TDataSet& cheque : TB_Work_Cheque) {
        QStringList titulos;
        for (TDataSet& titulo :
             CriaQuery(sql::Q_Impressao_Verso, {{"SEQ", cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value()}})) {
            const QString banco = titulo["NUMERO_TITULO_BANCO"].AsString();
            // A bank number of "." or "-" stands for none, and the title's own number is used
            // instead: species DM with number 123 becomes "DM-123".
            titulos << titulo["CODIGO_ESPECIE"].AsString() + "-" +
                           (banco != "." && banco != "-" ? banco : titulo["NUMERO_TITULO"].AsString());
        }
        // Skipped before i moves on, so a cheque without titles takes no place on the page.
        if (titulos.isEmpty())
            continue;
        const QStringList texto = LinhasDoVerso(titulos);
        if (novaPagina)
            RDprint1.Novapagina();
        // A margin of 5 columns from the edge of each cheque: on a form 80 wide the second one
        // starts at 85.
        const int c = static_cast<int>(i * largura + 5);
        RDprint1.Imp(linha, c, "Este cheque destina-se ao pagamento de: ");
        // The heading is 40 characters long, so the first piece starts one column clear of it. The
        // pieces after it go on the lines below, back at the margin.
        RDprint1.Imp(linha, c + 41, texto.value(0));
        for (int parte = 1; parte < texto.size(); ++parte)
            RDprint1.Imp(linha + parte, c, texto[parte]);
        i = (i + 1) % static_cast<int>(std::max<qint64>(TB_Banco["QUANTIDADE_CHEQUES"].AsInteger(), 1));
        novaPagina = i == 0;
        impressos = true;
    }
    RDprint1.Fechar();
    // Only a cheque that pays titles has a back: a list of none ends in a word, not in silence.
    if (!impressos)
        Inform("Nenhum cheque da lista paga títulos: não há verso a imprimir.");
}

// Writes the cheque copies as lines of plain text, in pages of 34 lines with up to 14 titles each.
// Cancelling the number dialog ends the method before anything is built.
void TF_Impressao_Cheque_Pellaston::SpeedButton1Click()
{
    auto dialogo = F_Impressao_Cheque_Pellaston_Numero.Scoped();
    if (!dialogo->Execute())
        return;
    // One below the number asked for, since n is raised at the start of each copy. Cheques without
    // titles are passed over before that, so they leave no gap in the numbering.
    qint64 n = dialogo->AdrockSpinEdit1.AsInteger() - 1;
    inicial_copia = dialogo->AdrockSpinEdit1.AsInteger();

    TB_Work_Cheque.Reopen({{"CONTA", seq_conta}});
    QStringList linhas;
    for (TDataSet& cheque : TB_Work_Cheque) {
        auto titulos = CriaQuery(sql::Q_Impressao, {{"SEQ", cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value()},
                                                    {"CODIGO_BANCO", AdrockSpinEdit1.AsInteger()}});
        if (titulos.IsEmpty())
            continue;
        ++n;
        qint64 pagina = 1;
        const int total = titulos.RecordCount();
        const QString palavras = PalavrasDoValor(cheque["VALOR"].AsCurrency());
        // Captures by reference, so each call gives the current page: "50/1" on the first and
        // "50/2" once pagina has moved on.
        const auto copia = [&] { return QString::number(n) + "/" + QString::number(pagina); };
        const QString banco = Espacos(12) + titulos["NOME_BANCO"].AsString().left(40);
        const QString agencia = Espacos(12) + Edit1.Text() + Espacos(44) + titulos["DATA"].AsString();
        const QString nominal = Espacos(29) + cheque["NOMINAL"].AsString().left(45);
        const QString traco = Espacos(5) + QString(69, '=');

        linhas << Espacos(46) + "Copia: " + copia() << banco << agencia << ""
               << "";
        linhas << Espacos(8) + AlinhaDireita(titulos["DOCUMENTO"].AsString(), 10) + Espacos(30) +
                      FormatFloat("#,###,##0.00", cheque["VALOR"].AsCurrency());
        // The words get two lines, the first of 65 characters and the second of up to 100.
        linhas << "" << Espacos(7) + palavras.left(65) << Espacos(7) + palavras.mid(65, 100) << "" << nominal << traco;

        int naPagina = 0;
        for (TDataSet& titulo : titulos) {
            // Tested before a title is written, so a cheque with exactly 14 titles opens no second
            // page.
            if (naPagina == 14) {
                ++pagina;
                naPagina = 0;
                // These eight lines close a full page: 12 lines of heading, 14 titles and 8 more
                // make 34.
                linhas << ""
                       << ""
                       << ""
                       << ""
                       << "       CONTINUA NA PROXIMA COPIA"
                       << ""
                       << ""
                       << "";
                linhas << "       CONTINUACAO DA COPIA ANTERIOR         Copia: " + copia() << banco << agencia;
                for (int vazia = 0; vazia < 8; ++vazia)
                    linhas << "";
                linhas << nominal << traco;
            }
            linhas << Espacos(3) + AlinhaDireita(titulo["CODIGO_ESPECIE"].AsString(), 5) + " " +
                          AlinhaDireita(titulo["NUMERO_TITULO"].AsString(), 8) + " " +
                          titulo["RAZAO_SOCIAL"].AsString() + " " +
                          AlinhaDireita(FormatFloat("#,###,##0.00", titulo["VALOR_LIQUIDO"].AsCurrency()), 12);
            ++naPagina;
        }
        // Fills the last page up to 34 lines. A first page has 12 lines of heading, leaving 22 for
        // titles and blanks; a continuation has 13, leaving 21. With 10 titles 12 blanks follow;
        // with 20, the second page holds 6 and gets 15.
        const int resto = total <= 14 ? 22 - total : 21 - naPagina;
        for (int vazia = 0; vazia < resto; ++vazia)
            linhas << "";
    }

    // The copy goes to the printer as plain text, each line ended by CR LF.
    RawText texto;
    for (const QString& linha : linhas)
        texto << linha;
    // The file is a copy kept on disk; what is printed comes from texto itself.
    const QString arquivo = TempFolder() + "/Cheque.txt";
    WriteFile(arquivo, texto.Bytes());
    PrintRawOrShow(texto, "Cópias dos cheques");
}

// Builds its own key list, because the button can be used without a print run. Called from
// B_PrintClick, it replaces the list that NumeraCheques left, and the closing statement there then
// works from this one.
void TF_Impressao_Cheque_Pellaston::b_relacaoClick()
{
    clausula_in_movimento.clear();
    for (TDataSet& cheque : Q_Cheque.Reopen(
             {{"CONTA", seq_conta}, {"QTDE", AdrockSpinEdit4.AsInteger() - AdrockSpinEdit3.AsInteger() + 1}}))
        clausula_in_movimento.push_back(cheque["SEQUENCIAL_MOVIMENTO_BANCARIO"].Value());
    // Must outlive Preview, since the report finds its movements through the key list.
    const ClausulaIn movimentos{ChaveMovimentos, clausula_in_movimento};
    TF_Rel_Cheque_Emitido relatorio{Edit2.Text()};
    relatorio.Style.Size = 8;
    relatorio.Preview();
}

void TF_Impressao_Cheque_Pellaston::SpeedButton2Click()
{
    // The receipt is made for rows marked in the grid, so with none marked the message is followed
    // by Abort and the report does not open.
    if (DBGrid1.SelectedCount() == 0) {
        Inform("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");
        Abort();
    }
    F_Relatorio_Recibo.Scoped()->ShowModal();
}

// The dialog refreshes the list after each cheque it adds. The call after it closes brings rows,
// total and buttons into line once more.
void TF_Impressao_Cheque_Pellaston::b_adicionaClick()
{
    TB_Work_Cheque.Reopen({{"CONTA", seq_conta}});
    F_Impressao_Cheque_Adiciona_Pellaston.Scoped()->ShowModal();
    AtualizaLista();
}

void TF_Impressao_Cheque_Pellaston::b_modificaClick()
{
    if (TB_Work_Cheque.IsEmpty())
        return;
    // The dialog posts or cancels the row before it closes, so the total is read again afterwards.
    F_Impressao_Cheque_Modifica_Pellaston->AlteraRegistro(TB_Work_Cheque);
    Q_Total.Reopen({{"CONTA", seq_conta}});
}

void TF_Impressao_Cheque_Pellaston::b_excluiClick()
{
    DBGrid1.SetFocus();
    if (!Confirm("Deseja excluir o registro ?"))
        return;
    TB_Work_Cheque.Delete();
    // Also locks the actions when the deleted row was the last one.
    AtualizaLista();
}
