// The libraries as a host sees them: through their files.
#include "host/shell/Menu.h"
#include "platform/core/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Translation.h"
#include "sales/returns/reasons/U_MotivoDevolucao.h"
#include "sales/returns/reasons/U_MotivoDevolucaoDetalhe.h"
#include "testing/HostTest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <dlfcn.h>

namespace {

class Libraries : public HostTest {};

// RTLD_NOLOAD makes dlopen answer with a handle only when the library is already in the process,
// and never bring it in. A handle that is found counts as one more reference, so dlclose must give
// it back, or the probe itself would keep the library loaded.
bool IsLoaded(const QString& path)
{
    void* handle = dlopen(qUtf8Printable(path), RTLD_NOW | RTLD_NOLOAD);
    return handle && dlclose(handle) == 0;
}

// Collects the first capture group of each match, so a pattern needs one. MultilineOption lets ^
// match at the start of every line. The result is sorted and keeps duplicates, so two lists
// compare equal whatever order their sources had.
QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const auto& match : QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found += match.captured(1);
    found.sort();
    return found;
}

// Reads the table from the source tree, not from the built library: "Varnok" gives
// libraries/varnok/exports.inc.
QString TableOf(const Plugin& library)
{
    return ReadTextFile(SourcePath("libraries/" + library.Name().toLower() + "/exports.inc"));
}

/// A server whose clock is some hours off.
class SkewedSession : public Session {
public:
    explicit SkewedSession(std::unique_ptr<Session> session) : real(std::move(session)) {}

    std::unique_ptr<Statement> Prepare(const QString& sql) override
    {
        // Dates count in days, hence the division by 24: with hours at 3.1 the text becomes
        // "SELECT SYSDATE + 3.1 / 24". The match is on the exact text, so a statement that spells
        // it otherwise keeps the true clock.
        return real->Prepare(QString(sql).replace("SELECT SYSDATE", QString("SELECT SYSDATE + %1 / 24").arg(hours)));
    }
    void Begin() override { real->Begin(); }
    void Commit() override { real->Commit(); }
    void Rollback() override { real->Rollback(); }
    bool InTransaction() const override { return real->InTransaction(); }
    // This and OpenAs hand out what the real session opens, without the wrapper, so the shift does
    // not follow into further sessions.
    std::unique_ptr<Session> OpenAnother() override { return real->OpenAnother(); }
    std::unique_ptr<Session> OpenAs(const QString& name, const QString& password) override
    {
        return real->OpenAs(name, password);
    }

    double hours = 0;

private:
    std::unique_ptr<Session> real;
};

} // namespace

TEST_F(Libraries, ExportTheirTablesAndNothingElse)
{
    for (const Plugin* library : {&host->Varnok, &host->Felmar}) {
        QProcess nm;
        nm.start("llvm-nm-16", {"--dynamic", "--defined-only", "--format=just-symbols", library->Path()});
        ASSERT_TRUE(nm.waitForFinished());

        // SCREEN or ROUTINE with one digit opens a table line, and the word after the parenthesis
        // is the exported name. DBSync and LibExit are added by hand, after Matches has sorted, so
        // the list is sorted once more before the comparison.
        QStringList expected = Matches(TableOf(*library), R"(^(?:SCREEN|ROUTINE\d)\((\w+))") << "DBSync"
                                                                                             << "LibExit";
        expected.sort();
        EXPECT_EQ(Matches(nm.readAllStandardOutput(), R"(^(\S+))"), expected);
        // The C library defines this name, so a bare symbol search through the library's handle
        // could find it among the dependencies. Exports has to answer for the library's own
        // symbols.
        EXPECT_FALSE(library->Exports("system"));
    }
}

TEST_F(Libraries, EveryScreenThatTheyOfferOpensFromTheMenu)
{
    const QString menu = ReadTextFile(SourcePath("host/shell/menu.inc"));
    // The greedy .* runs to the last comma, so the captured word is the last argument of the menu
    // line, the one to compare with the SCREEN names.
    const QStringList listed = Matches(menu, R"(^(?:ENTRY_POINT|LIBRARY_FORM)\(.*, (\w+)\))");
    for (const Plugin* library : {&host->Varnok, &host->Felmar})
        for (const QString& screen : Matches(TableOf(*library), R"(^SCREEN\((\w+))"))
            EXPECT_TRUE(listed.contains(screen)) << screen << " is not in the host's menu";

    user.Screenshot(*window);
    for (const MenuEntry& entry : HostMenu()) {
        SCOPED_TRACE(qUtf8Printable(entry.caption));
        // Any form satisfies TForm, an error form included, so an entry that fails while opening
        // shows itself only by the class name checked here.
        Open<TForm>(entry.caption, [&](TForm& form) {
            EXPECT_NE(form.ClassName(), "TF_Erro");
            user.Close(form);
        });
        user.Verify();
    }
}

TEST_F(Libraries, EachMenuOpensWithAltAndALetterAndEachItemHasOneOfItsOwn)
{
    // Gives one character per action: the one after the ampersand in lower case, or a null QChar
    // where the text has no ampersand.
    const auto letters = [](const QList<QAction*>& actions) {
        QString found;
        for (const QAction* action : actions)
            found += action->text().contains('&') ? action->text()[action->text().indexOf('&') + 1].toLower() : QChar();
        return found;
    };
    // A null character means that some action lacks a letter. Sorting brings equal letters
    // together, which std::unique needs: "fvf" becomes "ffv", the second f is dropped, the
    // returned end falls short of text.end() and the check fails.
    const auto unique = [](QString text) {
        const qsizetype size = text.size();
        std::sort(text.begin(), text.end());
        return !text.contains(QChar()) && std::unique(text.begin(), text.end()) == text.end() && text.size() == size;
    };
    window->Show();
    const auto* found = window->Widget()->findChild<QMenuBar*>();
    ASSERT_TRUE(found);
    const QMenuBar& bar = *found;
    ASSERT_GT(bar.actions().size(), 1);
    EXPECT_TRUE(unique(letters(bar.actions()))) << letters(bar.actions()).toStdString();

    const QList<QAction*> areas = bar.actions();
    // The ampersand is part of the action's text, so the search must include it; it also makes F
    // the letter pressed below.
    const auto area = std::ranges::find(areas, QString("&Financeiro"), &QAction::text);
    ASSERT_NE(area, areas.end());
    QAction& financeiro = **area;
    user.Press(Qt::Key_F, Qt::AltModifier);
    // The menu may appear only after further events are handled, so the test runs the event loop
    // until it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return financeiro.menu()->isVisible(); }));
    const QList<QAction*> items = financeiro.menu()->actions();
    EXPECT_EQ(items.size(), std::ranges::count(HostMenu(), QString("Financeiro"), &MenuEntry::area));
    EXPECT_TRUE(unique(letters(items))) << letters(items).toStdString();
    QStringList captions;
    // The ampersand may stand anywhere in a caption, so it goes before the comparison with the
    // plain name.
    for (const QAction* item : items)
        captions << item->text().remove('&');
    EXPECT_EQ(captions.count("Aprovação de títulos a receber"), 1) << captions.join(", ").toStdString();
    financeiro.menu()->close();
}

// Each sample user opens what the work of his name promises, and every other entry refuses, also when its button is
// pressed: sales do not reach invoicing, fiscal documents or the collection parameters, finance does not invoice.
TEST_F(Libraries, EachUserOpensTheEntriesOfHisWorkAndIsRefusedTheRest)
{
    // Builds the captions granted to a user: whole areas first, then single entries by caption.
    // The result is drawn from HostMenu, so a caption misspelt here grants nothing and the user is
    // then expected to be refused.
    const auto de = [](std::initializer_list<const char*> areas, std::initializer_list<const char*> entradas = {}) {
        QStringList concedidas;
        for (const MenuEntry& entrada : HostMenu())
            if (std::ranges::any_of(areas, [&](const char* area) { return entrada.area == area; }) ||
                std::ranges::any_of(entradas, [&](const char* caption) { return entrada.caption == caption; }))
                concedidas << entrada.caption;
        return concedidas;
    };
    const std::vector<std::pair<QString, QStringList>> usuarios{
        {"ADMIN", de({"Cadastros", "Vendas", "Financeiro", "Fiscal", "Compras"})},
        {"CONSULTA", de({"Cadastros", "Vendas", "Compras", "Fiscal"}, {"Parâmetros de cobrança"})},
        {"GERENTE", de({"Vendas", "Fiscal", "Compras"}, {"Motivos de devolução"})},
        {"VENDAS",
         de({}, {"Pedidos", "Liberação de preço", "Solicitações de limite de crédito", "Devolução de produtos"})},
        {"AGENTE", de({}, {"Pedidos"})},
        {"FINANCEIRO", de({"Financeiro"}, {"Bancos"})},
    };
    for (const auto& [usuario, concedidas] : usuarios) {
        SCOPED_TRACE(usuario.toStdString());
        LoginAs(usuario);
        for (const MenuEntry& entrada : HostMenu()) {
            SCOPED_TRACE(entrada.caption.toStdString());
            // The rule is checked for both outcomes, but only refused entries are clicked. Expect
            // stands before the click because the message appears during it.
            EXPECT_EQ(MayOpen(entrada.area, entrada.caption), concedidas.contains(entrada.caption));
            if (concedidas.contains(entrada.caption))
                continue;
            user.Expect("Usuário sem permissão.");
            user.Click(window->Button(entrada.caption));
            user.Verify();
        }
    }

    // Granted entries were only asked of MayOpen above; two of them are opened for real here.
    LoginAs("FINANCEIRO");
    Open<TForm>("Enviar pagamentos", [&](TForm& form) { user.Close(form); });
    LoginAs("VENDAS");
    Open<TForm>("Pedidos", [&](TForm& form) { user.Close(form); });
}

TEST_F(Libraries, TakeTheHandOverAndCanBeUnloadedAndLoadedAgain)
{
    TLanguageDispatcher languages;
    // Declared after the dispatcher, so it is destroyed first and still finds it alive. It
    // restores Portuguese even when an assertion leaves the test early, and later tests do not
    // inherit English.
    const Finally portuguese([&] { languages.SetActiveLanguage(Portuguese); });
    languages.SetCatalogue(English, {{"Descrição", "Description"}});
    // The paths are copied before the first Logout, because they are needed afterwards to ask
    // whether the files are still loaded.
    const QStringList files{host->Varnok.Path(), host->Felmar.Path()};

    // The round doubles as the company number: round 1 enters company 1 in English, round 2
    // company 2 in Portuguese. Values left over from the first login would therefore show in the
    // second.
    for (const int round : {1, 2}) {
        // The form is left open on purpose: Logout has to close it before the library with its
        // code goes away.
        CreateForm("TF_MotivoDevolucao", "Varnok").Show();
        Logout();
        EXPECT_TRUE(Application::Forms().empty());
        EXPECT_TRUE(RegisteredForms().isEmpty());
        for (const QString& file : files)
            EXPECT_FALSE(IsLoaded(file)) << file;

        LoginAs("ADMIN", round, round == 1 ? English : Portuguese);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.TALVO_SESSION").AsInteger(), 0);
        EXPECT_EQ(EmpresaAtual(), round);
        EXPECT_EQ(Translated("Descrição"), round == 1 ? "Description" : "Descrição");
    }
}

TEST_F(Libraries, AScreenEntryPointIsModalOrModeless)
{
    const Plugin library("Probe");
    host->Connect(library);
    const std::size_t formsBefore = Application::Forms().size();

    // The handler is set up first, since a modal OpenScreen returns only once the form is closed.
    user.ExpectModal<TF_MotivoDevolucao>([&](TF_MotivoDevolucao& form) { user.Click(form.B_Sair); });
    library.OpenScreen("ex_motivos", true);
    EXPECT_EQ(Application::Forms().size(), formsBefore);

    // The modeless call returns with the form still showing, so the test finds it as the active
    // form and closes it itself.
    library.OpenScreen("ex_motivos", false);
    auto* form = dynamic_cast<TF_MotivoDevolucao*>(Application::ActiveForm());
    ASSERT_TRUE(form && form->Visible() && !form->IsModal());
    EXPECT_GT(form->DBGrid1.RowCount(), 0);
    user.Click(form->B_Sair);
    EXPECT_EQ(Application::Forms().size(), formsBefore);
}

TEST_F(Libraries, AServerClockMoreThanThreeHoursOffRefusesAModalScreen)
{
    // The limit holds in both directions: 3.1 hours ahead or behind is refused, while 2.9 still
    // opens the screen.
    for (const double hours : {3.1, -3.1, 2.9}) {
        // The new session is opened from the current login's, so this comes before Logout. The
        // host is then rebuilt on it, and the library connected to that host, in each round.
        auto session = std::make_unique<SkewedSession>(DatabaseSession().OpenAnother());
        session->hours = hours;
        Logout();
        host.emplace(std::move(session), HostLogin{});
        const Plugin library("Probe");
        host->Connect(library);

        if (std::abs(hours) > 3)
            user.Expect("Data/hora do servidor é muito diferente do computador local.");
        else
            user.ExpectModal<TF_MotivoDevolucao>([&](TF_MotivoDevolucao& form) { user.Close(form); });
        library.OpenScreen("ex_motivos", true);
        user.Verify();
    }
}

TEST_F(Libraries, AnEntryPointRefusesACallOutOfTurnOrWithoutItsObjects)
{
    const Plugin library("Probe");
    QString company;
    // Used before DBSync and again after LibExit: in both states a screen and a routine must fail
    // with an error that names the missing call.
    const auto expectRefusal = [&] {
        EXPECT_ERROR(library.OpenScreen("ex_motivos", true), "DBSync");
        EXPECT_ERROR(library.Call("ex_empresa", company), "DBSync");
    };

    expectRefusal();
    EXPECT_ERROR(library.Entry<EntryPoint::DBSync>("DBSync")(nullptr, nullptr, nullptr), "não foi informada");
    host->Connect(library);
    EXPECT_ERROR(library.Entry<void(QString*)>("ex_empresa")(nullptr), "ex_empresa: um argumento");
    // Export names are case-sensitive.
    EXPECT_ERROR(library.Call("EX_EMPRESA", company), "não exporta");

    // The other libraries have their own globals, and go on.
    library.Entry<EntryPoint::LibExit>("LibExit")();
    expectRefusal();
    Open<TF_MotivoDevolucao>("Motivos de devolução", [&](TF_MotivoDevolucao& form) { user.Close(form); });
}

TEST_F(Libraries, AConfiguredNameReachesOnlyTheLibrarysOwnRoutinesOfThatKind)
{
    LoginAs("ADMIN", 2);
    const Plugin library("Probe");
    host->Connect(library);
    QString answer;
    const auto call = [&](const QString& name) { library.Call("ex_chama", name, answer); };

    // Blanks around a configured name are ignored, and the answer is the company chosen at login.
    call(" ex_empresa ");
    EXPECT_EQ(answer, "2");
    // Each name fails for its own reason: empty, wrong case, a routine with other arguments, a
    // screen, a lifecycle call, and a C library function.
    for (const char* name : {"", "EX_EMPRESA", "ex_chama", "ex_motivos", "LibExit", "exit"})
        EXPECT_ERROR(call(name), "erro tratado") << name;
}

TEST_F(Libraries, AFailedSaveIsShownRolledBackAndKeepsWhatWasTyped)
{
    // Only the exact text 'Atraso' is refused, so the longer text typed later passes the same
    // trigger.
    Sql(R"(CREATE TRIGGER TALVO_VEN.RECUSA BEFORE INSERT ON TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA FOR EACH ROW
           BEGIN
               IF :NEW.DESCRICAO = 'Atraso' THEN RAISE_APPLICATION_ERROR(-20001, 'Motivo vago demais.'); END IF;
           END;)");
    // LIKE covers both typed texts. MAX over no rows yields NULL, so IsNull means that neither was
    // saved.
    const auto saved = [] {
        return SelectValue("SELECT MAX(DESCRICAO) FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE DESCRICAO LIKE 'Atraso%'"
                           " AND CODIGO_MOTIVO_DEVOLUCAO_VENDA >= 1000");
    };

    Open<TF_MotivoDevolucao>("Motivos de devolução", [&](TF_MotivoDevolucao& list) {
        // This handler is queued now and runs when B_Novo is clicked below.
        user.ExpectModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& editor) {
            user.Type(editor.E_Descricao, "Atraso");
            ExpectErrorForm("Motivo vago demais.");
            user.Click(editor.B_Grava);

            EXPECT_FALSE(DefaultDatabase().InTransaction());
            EXPECT_TRUE(saved().IsNull());
            EXPECT_EQ(editor.E_Descricao.Text(), "Atraso");
            user.Type(editor.E_Descricao, "Atraso do motorista");
            user.Click(editor.B_Grava);
        });
        user.Click(list.B_Novo);
        user.Click(list.B_Sair);
    });
    EXPECT_EQ(saved().AsString(), "Atraso do motorista");
}
