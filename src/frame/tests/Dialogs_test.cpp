/*
 * Drives the shared dialogs (look-ups, filter, second login and error messages) through a
 * simulated user against the sample database. A modal dialog blocks the code that opens it, so the
 * steps to take inside it are registered first with ExpectModal and run once the next call or
 * click opens it. What the dialog returned, or left behind in its query, its list or the calling
 * form, is checked afterwards. The dialogs are shared objects, so several cases open one twice to
 * see what it remembers and what it must forget.
 */
#include "frame/dialogs/U_Erro.h"
#include "frame/dialogs/U_FiltroGlobal.h"
#include "frame/dialogs/U_Login_Confirmacao.h"
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "frame/tests/Screens.h"
#include "testing/GridTexts.h"
#include "testing/Paths.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

using Dialogs = ScreenTest;

// The quoted captions are the names by which the cases pick a column, while :ULTIMO is filled by
// the caller. The half day added to the due date puts it at noon, so that a search for a plain
// date has to match a value with a time. The closing comment holds a lone apostrophe, which must
// not be taken for the start of a literal.
constexpr char Titulos[] = R"(
SELECT T.SEQUENCIAL_TITULO_RECEBER "Código", T.NUMERO_TITULO "Nº Título", B.NOME "Banco", T.VALOR "Valor",
       T.DATA_VENCIMENTO + 0.5 "Vencimento"
  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.BANCO B
 WHERE B.CODIGO_BANCO = T.CODIGO_BANCO AND T.SEQUENCIAL_TITULO_RECEBER <= :ULTIMO -- the sample's first titles)";

} // namespace

TEST_F(Dialogs, ACodeFieldIsFilledFromItsLookupWithTheKeyboard)
{
    auto& form = OpenNew(F_Agencia, Open(F_Agencias).MainTable);
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        user.Screenshot(lookup);
        // The first Enter searches for the word and the second chooses the row found.
        user.Type("itaú\n\n");
    });
    user.Press(form.Banco.Edit, Qt::Key_F3);
    // The focus is back in the code field once the look-up has closed, so the user can go on
    // typing from there.
    EXPECT_TRUE(form.Banco.Edit.Focused());
    EXPECT_EQ(form.MainTable["CODIGO_BANCO"].Value(), 341);
    EXPECT_EQ(form.Banco.Descricao.Caption(), "Itaú");
    user.Screenshot(form);

    // A look-up that ends without a choice must leave the code already in the field, 341, as it
    // was.
    ExpectLookup(Null);
    user.Click(form.Banco.Button);
    EXPECT_EQ(form.Banco.Codigo(), 341);
}

TEST_F(Dialogs, SearchesByColumnAndOperator)
{
    // Each criterion is paired with the codes it must find among titles 1 to 4. Together they
    // cover a leading blank and lower case in the word, "5.200,00" with its thousands dot, a date
    // against a column that carries a time, and an empty value with "<>", which finds all four.
    // The last value holds quotes and an OR: compared as plain text it finds nothing, whereas as
    // part of the statement it would match rows.
    const struct {
        TCriterio criterio;
        Values found;
    } cases[] = {
        {{"Banco", "Contendo", " desc"}, {4}},     {{"Banco", "=", "bradesco"}, {4}},
        {{"Nº Título", "Iniciado", "49"}, {3, 4}}, {{"Nº Título", "Finalizado", "6-01"}, {2}},
        {{"Valor", "<=", "5.200,00"}, {1, 2}},     {{"Vencimento", "=", DateToStr(Today() + 10)}, {3}},
        {{"Banco", "<>", ""}, {1, 2, 3, 4}},       {{"Banco", "=", "x' OR '1' = '1"}, {}},
    };
    user.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& lookup) {
        // DefaultField counts from 1, so 3 is "Banco"; joining the two texts checks the field and
        // the operator at once.
        EXPECT_EQ(lookup.CB_Campo.Text() + lookup.CB_Operador.Text(), "BancoIniciado");
        const auto search = [&](const TCriterio& criterio) {
            user.Pick(lookup.CB_Campo, criterio.Campo);
            user.Pick(lookup.CB_Operador, criterio.Operador);
            user.Type(lookup.E_Pesquisa, criterio.Valor);
            user.Click(lookup.B_Pesquisar);
        };
        // The message is expected before the search that causes it. "1.5" is refused for a number
        // column, although "5.200,00" is accepted below.
        user.ExpectError("Valor Inválido!");
        search({"Valor", ">", "1.5"});
        for (const auto& [criterio, found] : cases) {
            search(criterio);
            EXPECT_EQ(ValoresDe(lookup.Query, "Código"), found) << criterio.Valor;
        }
        // The last criterion found no row, so OK has nothing to hand over and Open returns Null.
        user.Click(lookup.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal2->Open({.Sql = Titulos,
                                       .Values = {{"ULTIMO", 4}},
                                       .DefaultField = 3,
                                       .Operador = "Iniciado",
                                       .OrderField = "Código"}),
              Null);
    // The query must not stay open behind a closed dialog.
    EXPECT_FALSE(F_PesquisaGlobal2->Query.Active());
}

// The two dialogs order their operators apart: one named opens either on itself, and a name that neither has on
// "Contendo".
TEST_F(Dialogs, AnOperatorGivenByItsNameOpensEitherDialogOnIt)
{
    for (const char* operador : {"Finalizado", "Iniciado", "<>", "Terminado"}) {
        // "Terminado" is the name that neither dialog lists. The conversion to QString makes this
        // a comparison of letters and not of pointers.
        const QString esperado = QString(operador) == "Terminado" ? "Contendo" : operador;
        const TParametrosPesquisa pesquisa{.Sql = Titulos, .Values = {{"ULTIMO", 4}}, .Operador = operador};
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
            EXPECT_EQ(lookup.CB_Operador.Text(), esperado);
            user.Close(lookup);
        });
        F_PesquisaGlobal5->Open(pesquisa);
        user.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& lookup) {
            EXPECT_EQ(lookup.CB_Operador.Text(), esperado);
            user.Close(lookup);
        });
        F_PesquisaGlobal2->Open(pesquisa);
    }
}

// An operator that a look-up names but its dialog does not list would open it on "Contendo" unnoticed.
TEST_F(Dialogs, EveryOperatorThatTheLookupsNameIsOneBothDialogsList)
{
    // Works on the source text, so it sees an operator written as a literal after ".Operador ="
    // and not one passed in a variable. The group captures what stands between the quotes.
    static const QRegularExpression nomeado(R"re(\.Operador\s*=\s*"([^"]*)")re");
    QSet<QString> nomes;
    for (QDirIterator it(SourcePath(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString arquivo = it.next();
        // Operators named in tests are left out; what counts is what the program's own look-ups
        // ask for.
        if (arquivo.contains("/tests/"))
            continue;
        QFile fonte(arquivo);
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly)) << arquivo;
        for (const QRegularExpressionMatch& match : nomeado.globalMatch(QString::fromUtf8(fonte.readAll())))
            nomes.insert(match.captured(1));
    }
    // Two names known to be in use prove that the scan found its sources. With an empty set the
    // loop below would pass without checking anything.
    ASSERT_TRUE(nomes.contains("Finalizado") && nomes.contains("Iniciado"));
    for (const QString& nome : nomes) {
        EXPECT_GE(F_PesquisaGlobal5->CB_Operador.IndexOf(nome), 0) << nome;
        EXPECT_GE(F_PesquisaGlobal2->CB_Operador.IndexOf(nome), 0) << nome;
    }
}

// Captions decide what the user sees: the last two columns have none, so they appear neither in
// the grid nor in the field list, yet the caller can still read them. The statement hides an
// apostrophe in its comment and quotes inside a literal, which a careless search for captions
// would trip over.
TEST_F(Dialogs, ALookupShowsItsCaptionedColumnsAndKeepsTheHelpersForTheCaller)
{
    // A comment's apostrophe and a literal's quote are no captions.
    const QString especies = R"(-- the customer's species
SELECT E.DESCRICAO "Descrição", E.ID_ESPECIE_COBRANCA "Código", DECODE(E.TIPO, 'CO', 'Cobrança "CO"', E.TIPO) "Tipo",
       E.TIPO, E.VALIDA_MINIMO_PARCELAS
  FROM TALVO_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = 1)";
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        EXPECT_EQ(TitleTexts(lookup.DBGrid1), (QStringList{"Descrição", "Código", "Tipo"}));
        QStringList campos;
        for (const Choice& campo : lookup.CB_Campo.Items())
            campos << campo.caption;
        EXPECT_EQ(campos, (QStringList{"Descrição", "Código", "Tipo"}));
        EXPECT_EQ(lookup.CB_Campo.Text(), "Tipo") << "the statement's third column";
        user.Click(lookup.B_OK);
    });
    // ResultField and DefaultField both count from 1: the result is the second column, the code 1,
    // and the search starts on the third.
    EXPECT_EQ(F_PesquisaGlobal5->Open({.Sql = especies, .ResultField = 2, .DefaultField = 3}), 1);
    // The helper column is read from the chosen row after the dialog has closed.
    EXPECT_FALSE(F_PesquisaGlobal5->GetResults()["VALIDA_MINIMO_PARCELAS"].IsNull());

    // With no caption in the whole statement there is nothing to tell helpers by, so the columns
    // appear under their own names.
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        EXPECT_EQ(TitleTexts(lookup.DBGrid1), (QStringList{"NOME", "CODIGO_BANCO"})) << "no captions, every column";
        user.Click(lookup.B_Cancela);
    });
    F_PesquisaGlobal5->Open({.Sql = "SELECT NOME, CODIGO_BANCO FROM TALVO_FIN.BANCO"});
}

// Enter chooses the highlighted row: at once over the rows that the look-up opened with, in the grid wherever the user
// went by keys or mouse, and after a search over what it found; a word changed since is searched for first.
TEST_F(Dialogs, EnterChoosesTheHighlightedRow)
{
    const QString bancos = R"(SELECT CODIGO_BANCO "Código", NOME "Nome" FROM TALVO_FIN.BANCO ORDER BY CODIGO_BANCO)";
    // Read in the same order as the look-up's statement, so codigos[n] is the code expected on row
    // n of the grid.
    const QStringList codigos = SqlRows("SELECT CODIGO_BANCO FROM TALVO_FIN.BANCO ORDER BY CODIGO_BANCO");
    // The cases index rows 0 to 2, so fewer than three banks would read past the end.
    ASSERT_GE(codigos.size(), 3);
    struct Case {
        const char* what;
        std::function<void(TF_PesquisaGlobal5&)> keys;
        Variant chosen;
    };
    const Case cases[] = {
        {"Enter at once", [&](TF_PesquisaGlobal5&) { user.Press(Qt::Key_Return); }, codigos[0].toInt()},
        {"down into the grid, down a row, Enter",
         [&](TF_PesquisaGlobal5&) {
             // The first Down only moves from the search field into the grid, still on the first
             // row; the second goes to the next row, hence codigos[1].
             user.Press(Qt::Key_Down);
             user.Press(Qt::Key_Down);
             user.Press(Qt::Key_Return);
         },
         codigos[1].toInt()},
        {"a click on a row, Enter",
         [&](TF_PesquisaGlobal5& lookup) {
             user.PickRow(lookup.DBGrid1, RowOf("Código", codigos[2].toInt()));
             user.Press(Qt::Key_Return);
         },
         codigos[2].toInt()},
        {"a word, Enter searches, Enter chooses",
         [&](TF_PesquisaGlobal5& lookup) {
             user.Type(lookup.E_Pesquisa, "itaú");
             user.Press(Qt::Key_Return);
             // Still open, because the typed word had not been searched for yet: this Enter
             // searched, and the next one chooses.
             EXPECT_TRUE(lookup.Visible());
             EXPECT_EQ(lookup.Query.RecordCount(), 1);
             user.Press(Qt::Key_Return);
         },
         341},
        {"a search, a word changed back in its field, Enter searches again",
         [&](TF_PesquisaGlobal5& lookup) {
             user.Type(lookup.E_Pesquisa, "itaú\n");
             // The word now differs from the one last searched for, so Enter must search again and
             // not choose the Itaú row still on show.
             user.Type(lookup.E_Pesquisa, "bradesco");
             user.Press(Qt::Key_Return);
             EXPECT_TRUE(lookup.Visible());
             // Pressed in the search field itself: the word has not changed since the last search,
             // so this Enter chooses.
             user.Press(lookup.E_Pesquisa, Qt::Key_Return);
         },
         237},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) { c.keys(lookup); });
        // DefaultField 2 is "Nome", so the words typed in the cases are searched for in the bank's
        // name.
        EXPECT_EQ(F_PesquisaGlobal5->Open({.Sql = bancos, .DefaultField = 2}), c.chosen);
        user.Verify();
    }
}

// Here the statement holds its own :wordsearch and compares it with UPPER(NOME), so "bra" with
// "Iniciado por" has to arrive in capitals and with a wildcard after it to find Bradesco.
// Pesquisar opens TF_PesquisaGlobal for this statement, while Titulos, further down, gets
// TF_PesquisaGlobal5.
TEST_F(Dialogs, TheOlderLookupFillsTheStatementsOwnParameter)
{
    user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& lookup) {
        user.Pick(lookup.RG_Modo, "Iniciado por");
        user.Type(lookup.E_Pesquisa, "bra\n");
        EXPECT_EQ(lookup.Query.RecordCount(), 1);
        user.Screenshot(lookup);
        user.Click(lookup.B_OK);
    });
    EXPECT_EQ(Pesquisar({.Sql = "SELECT NOME, CODIGO_BANCO FROM TALVO_FIN.BANCO WHERE UPPER(NOME) LIKE :wordsearch",
                         .ResultField = 2}),
              237);
    // The other columns of the chosen row stay readable after the dialog has closed.
    EXPECT_EQ(F_PesquisaGlobal->GetResults()["NOME"], "Bradesco");
}

TEST_F(Dialogs, ChoosesSeveralAmongTheActiveRows)
{
    user.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& lookup) {
        // CampoAtivo names the column behind the CK_Ativos box, which starts ticked: one of the
        // two entities is active, and unticking the box brings in the other.
        EXPECT_EQ(lookup.Query.RecordCount(), 1);
        user.Check(lookup.CK_Ativos, false);
        lookup.DBGrid1.SelectAll();
        user.Click(lookup.B_OK);
    });
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(
                  {.Sql = "SELECT CODIGO_ENTIDADE, ATIVA FROM TALVO_VEN.ENTIDADE WHERE CODIGO_ENTIDADE IN (108, 109)",
                   .OrderField = "CODIGO_ENTIDADE",
                   .CampoAtivo = "ATIVA",
                   .MultiplaSelecao = true}),
              (Values{108, 109}));
}

TEST_F(Dialogs, TheFilterIsRememberedAndCanBeLifted)
{
    auto& lista = Open(F_Agencias);
    // Kept to compare with at the end: lifting the filter must give back the same statement, not
    // just the same rows.
    const QString unfiltered = lista.MainTable.SQL();
    user.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& filtro) {
        user.Pick(filtro.Linhas[0].Campo, "Banco");
        user.Pick(filtro.Linhas[0].Operador, ">");
        user.Type(filtro.Linhas[0].Valor, "200");
        user.Pick(filtro.Ordem, "Banco");
        user.Check(filtro.Decrescente);
        user.Screenshot(filtro);
        user.Click(filtro.B_OK);
    });
    user.Click(lista.B_Filtro);
    // The sample company's agencies of banks above 200, whichever banks it has.
    EXPECT_EQ(ValoresDe(lista.MainTable, "CODIGO_BANCO"),
              SelectColumn("SELECT CODIGO_BANCO FROM TALVO_FIN.AGENCIA WHERE CODIGO_BANCO > 200 "
                           "ORDER BY CODIGO_BANCO DESC"));
    // Two empty lists would also have been equal above, so this demands a row: 237 comes last as
    // the lowest code over 200 in descending order.
    EXPECT_EQ(ValoresDe(lista.MainTable, "CODIGO_BANCO").back(), 237);

    user.ExpectModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& filtro) {
        // The dialog opens again with the value last applied; clearing it takes effect through OK.
        EXPECT_EQ(filtro.Linhas[0].Valor.Text(), "200");
        user.Click(filtro.B_Limpa);
        user.Click(filtro.B_OK);
    });
    user.Click(lista.B_Filtro);
    EXPECT_EQ(lista.MainTable.SQL(), unfiltered);
}

TEST_F(Dialogs, ASecondLoginNeedsItsPassword)
{
    user.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& login) {
        EXPECT_EQ(login.Usuario.Text(), "ADMIN");
        // Typed with no field named, so it goes wherever the focus is: the user name is already
        // filled in and the password is next.
        user.Type("errada");
        user.Screenshot(login);
        user.Expect("Senha e usuário não combinam !");
        user.Press(Qt::Key_Return);
        // After the refusal the dialog stays open with the password ready to be typed again.
        EXPECT_TRUE(login.Senha.Focused());
        user.Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(ConfirmaLogin());

    ExpectLogin("gerente", "gerente");
    EXPECT_EQ(ConfirmaLogin(), "GERENTE");
    // Confirming as another user only returns that user's name; the database session keeps the one
    // that logged in.
    EXPECT_EQ(UsuarioBanco(), "ADMIN");
}

// The refusal reaches Translate as a database error and opens the list of inconsistencies instead
// of the plain message. Once listed they are not shown again, so the next error, "CTB_ONLINE",
// ends in the ordinary error dialog.
TEST_F(Dialogs, AnAccountingErrorListsItsInconsistenciesOnce)
{
    user.ExpectModal<TF_InconsistenciaContabil>([&](TF_InconsistenciaContabil& lista) {
        EXPECT_EQ(ValoresDe(lista.Q_Inconsistencias, "MENSAGEM"), Values{"Conta sem histórico"});
        user.Click(lista.B_Sair);
    });
    try {
        EmTransacao([] { ExecSQL("BEGIN TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.RECUSA('Conta sem histórico'); END;"); });
    } catch (const EDatabaseError& error) {
        F_Erro->Translate(error);
    }

    user.ExpectModal<TF_Erro>([&](TF_Erro& erro) { user.Press(erro.B_OK, Qt::Key_Escape); });
    F_Erro->Translate(Exception("CTB_ONLINE"));
}

TEST_F(Dialogs, ALookupMayPaintItsRowsForThatLookupOnly)
{
    const auto vermelhoAcimaDe = [](GridCell& cell) {
        // The test reads "Valor" from the cell's row whichever column is being painted, so the
        // whole row turns red, as the check on "Nº Título" shows.
        if (cell["Valor"].AsFloat() > 5200)
            cell.color = Color::Red;
    };
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        EXPECT_EQ(CellOf(lookup.DBGrid1, {"Código", 4}, "Nº Título").color, Color::Red);
        EXPECT_EQ(CellOf(lookup.DBGrid1, {"Código", 1}, "Nº Título").color, Color::Default);
        user.Close(lookup);
    });
    Pesquisar({.Sql = Titulos, .Values = {{"ULTIMO", 4}}, .PintaCelula = vermelhoAcimaDe});

    // The same dialog opened without PintaCelula must have dropped the earlier rule, or title 4
    // would still be red.
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        EXPECT_EQ(CellOf(lookup.DBGrid1, {"Código", 4}, "Nº Título").color, Color::Default);
        user.Close(lookup);
    });
    Pesquisar({.Sql = Titulos, .Values = {{"ULTIMO", 4}}});
}

TEST_F(Dialogs, TheDatabasesRefusalsThatAUserMeetsAreShownInPortuguese)
{
    // Each statement is really run, so that the text translated is the database's own and not a
    // copy of it.
    const struct {
        QString sql, shown;
    } cases[] = {
        {"INSERT INTO TALVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Outro')",
         "Já existe um registro com estes dados."},
        // A value too long, too large or no number, as a value received from outside brings it, in the words of the
        // field that the screen shows, or of the column where no screen shows it.
        {"UPDATE TALVO_FIN.BANCO SET NOME = RPAD('X', 61, 'X') WHERE CODIGO_BANCO = 1",
         "O campo \"NOME\" comporta no máximo 60 caracteres, e o valor informado tem 61. Corrija-o e grave novamente."},
        {"UPDATE TALVO_FIN.BANCO SET TAXA = 123456 WHERE CODIGO_BANCO = 1",
         "O valor informado para o campo \"TAXA\" é maior do que ele comporta. Corrija-o e grave novamente."},
        {"SELECT TO_NUMBER('dez') FROM DUAL", "O valor \"dez\" não é um número. Corrija-o e grave novamente."},
        {"UPDATE TALVO_FIN.BANCO SET TAXA = 'onze' WHERE CODIGO_BANCO = 1",
         "O valor \"onze\" para o campo \"TAXA\" não é um número. Corrija-o e grave novamente."},
    };
    for (const auto& [sql, shown] : cases) {
        try {
            Sql(sql);
            // Reached only if the database accepted the statement; without it such a case would
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << sql.toStdString();
        } catch (const EDatabaseError& error) {
            const QString text = TraduzMensagemErro(QString::fromUtf8(error.what()));
            // Only the beginning is compared, which leaves room for more text after the translated
            // sentence.
            EXPECT_TRUE(text.startsWith(shown)) << text.toStdString();
        }
    }
    // A row that another session holds.
    EXPECT_EQ(TraduzMensagemErro("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"),
              "O registro está sendo alterado por outro usuário. Tente novamente em instantes.");
}
