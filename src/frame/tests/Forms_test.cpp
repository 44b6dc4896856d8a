/*
 * Drives the list and editor screens, and the print dialogs, through a simulated user, and
 * compares what the screen shows with what the database holds. An editor works on the row of the
 * list that opened it, so a case usually checks three places after a save, a refusal or a way out:
 * the form, the list's row and the stored row. Failures are provoked through OnCommit, which runs
 * inside the save or the deletion. Questions and modal dialogs are registered before the click or
 * key that brings them up, because that call does not return until they are answered.
 */
#include "frame/Library.h"
#include "frame/Relatorios.h"
#include "frame/dialogs/U_Erro.h"
#include "frame/tests/Screens.h"
#include "platform/core/Files.h"
#include "platform/ui/Application.h"
#include "testing/Pdf.h"

namespace {

using Forms = ScreenTest;

constexpr char SaveQuestion[] = "Dados alterados. Deseja gravar o registro?";

// Reads the name straight from the table, past any edit still held by a form or a list, and gives
// Null when the key has no row.
Variant StoredName(int key)
{
    return BuscaCampo("TALVO_FIN.AGENCIA", "NOME", "SEQUENCIAL_AGENCIA", key);
}

} // namespace

TEST_F(Forms, ASaveThatFailsRollsBackAndKeepsWhatWasTyped)
{
    auto& form = OpenNew(F_Agencia, Open(F_Agencias).MainTable);
    // Raises a database error in the middle of the save, so the save has to undo what it had
    // already written.
    form.OnCommit = [] { ExecSQL("BEGIN RAISE_APPLICATION_ERROR(-20001, 'Período fechado.'); END;"); };
    user.Type(form.E_Nome, "Centro");
    {
        // Lives only for this block: inside it an error goes through F_Erro, as in the running
        // program, and afterwards the former handling applies.
        ErrorHandler translated{[](const std::exception& error) { F_Erro->Translate(error); }};
        user.ExpectModal<TF_Erro>([&](TF_Erro& erro) {
            // The dialog shows the bare message, whereas the copied text also carries the
            // database's error code.
            EXPECT_EQ(erro.Mensagem.Text(), "Período fechado.");
            user.Choose(erro.Copiar1);
            EXPECT_CONTAINS(Application::ClipboardText(), "ORA-20001");
            // Its key copies from the button, wherever the focus is.
            Application::SetClipboardText({});
            user.Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_CONTAINS(Application::ClipboardText(), "ORA-20001");
            EXPECT_EQ(erro.B_Copiar.ShownHint(), "Ctrl+Shift+C");
            user.Screenshot(erro);
            user.Click(erro.B_OK);
        });
        user.Click(form.B_Grava);
    }
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.E_Nome.Text(), "Centro");
    EXPECT_FALSE(DefaultDatabase().InTransaction());
    // 901 is the key that the new agency gets in the sample data; no row under it means that the
    // failed save left nothing behind.
    EXPECT_EQ(StoredName(901), Null);

    // With the obstacle gone, the same form must save the same typed text, which shows that the
    // failure did not leave it in a broken state.
    form.OnCommit = nullptr;
    user.Press(form.E_Nome, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(StoredName(901), "Centro");
}

// A write that the database refused is still the user's typed work: closing right after asks about it, Cancel keeps
// it to be mended and No drops it, and the list's row is as it was; a change made since is asked about as any other.
TEST_F(Forms, AWriteThatTheDatabaseRefusedIsAskedAboutBeforeItIsDropped)
{
    auto& lista = Open(F_Agencias);
    // The stored name is the yardstick for both passes: neither may change it.
    const Variant before = StoredName(1);
    const auto recusa = [] { ExecSQL("BEGIN RAISE_APPLICATION_ERROR(-20001, 'Período fechado.'); END;"); };
    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) {
        form.OnCommit = recusa;
        user.Type(form.E_Nome, "Outra");
        user.ExpectError("Período fechado.");
        user.Click(form.B_Grava);
        // Nothing was typed after the refused write, yet the question must come, since the work
        // was not saved.
        user.Expect(SaveQuestion, Answer::Cancel);
        user.Press(Qt::Key_Escape);
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.E_Nome.Text(), "Outra");
        user.Expect(SaveQuestion, Answer::No);
        user.Click(form.B_Sair);
        EXPECT_FALSE(form.Visible());
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(StoredName(1), before);
    // Besides the stored row, the list's own copy must be back to the old name and out of edit
    // mode, or a later save from the list would carry the dropped text.
    EXPECT_EQ(lista.MainTable["NOME"].Value(), before);
    EXPECT_FALSE(lista.MainTable.Editing());

    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) {
        form.OnCommit = recusa;
        user.Type(form.E_Nome, "Outra");
        user.ExpectError("Período fechado.");
        user.Click(form.B_Grava);
        // Typing again after a refusal must still lead to a single question, and No drops both
        // texts.
        user.Type(form.E_Nome, "Mais uma");
        user.Expect(SaveQuestion, Answer::No);
        user.Click(form.B_Sair);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(StoredName(1), before);
}

TEST_F(Forms, ClosingAsksOnlyWhenSomethingChanged)
{
    auto& lista = Open(F_Agencias);
    const Variant before = StoredName(1);
    // No question is registered here: a form opened and closed untouched must not ask.
    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) { user.Click(form.B_Sair); });
    user.Click(lista.B_Altera);

    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) {
        user.Type(form.E_Nome, "Outra");
        user.Expect(SaveQuestion, Answer::Cancel);
        user.Click(form.B_Sair);
        EXPECT_EQ(form.E_Nome.Text(), "Outra");
        user.Expect(SaveQuestion, Answer::No);
        user.Click(form.B_Sair);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(StoredName(1), before);
    EXPECT_EQ(lista.MainTable["NOME"].Value(), before);
    EXPECT_FALSE(lista.MainTable.Editing());
}

TEST_F(Forms, TheListKeepsItsFocusAfterTheSearchAndAfterTheEditorItFollows)
{
    auto& lista = Open(F_Agencias);
    // Counts how often the grid lost the focus, to show that a click on the search button really
    // leaves it even though the focus comes back.
    int saidas = 0;
    lista.DBGrid1.OnExit = [&] { ++saidas; };
    user.Focus(lista.DBGrid1);
    user.Click(lista.B_Localiza);
    EXPECT_EQ(saidas, 1); // the grid's exit rule ran before the search
    EXPECT_TRUE(lista.DBGrid1.Focused());

    // A list that searches again once its editor is closed.
    lista.B_Altera.OnClick = [&] {
        // Names the base class, so the standard handler runs without going through any override;
        // the search then follows once the modal editor has closed.
        lista.TF_EntryGrid5::B_AlteraClick();
        lista.B_LocalizaClick();
    };
    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) { user.Click(form.B_Sair); });
    // The shortcut starts the edit without a click, with the grid focused; closing the editor and
    // the second search must both give the focus back.
    user.Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(lista.DBGrid1.Focused());
}

TEST_F(Forms, SavingRunsThePendingCheckAndNewStartsOver)
{
    auto& form = OpenNew(F_Agencia, Open(F_Agencias).MainTable);
    // The text is typed but the field is not left, so its check is still pending when "Novo" is
    // clicked. The click must run that check first, and an unknown bank stops the save.
    user.Type(form.Banco.Edit, "999");
    user.Expect("Banco não cadastrado!");
    user.Click(form.B_Novo);
    EXPECT_TRUE(form.Banco.Edit.Focused());

    user.Type(form.Banco.Edit, "237");
    user.Click(form.B_Novo);
    // The first agency is stored with its bank, and the form already holds another new row with
    // the bank's description cleared.
    EXPECT_EQ(BuscaCampo("TALVO_FIN.AGENCIA", "CODIGO_BANCO", "SEQUENCIAL_AGENCIA", 901), 237);
    EXPECT_TRUE(form.MainTable->Inserting());
    EXPECT_TRUE(form.E_Nome.Focused());
    EXPECT_EQ(form.Banco.Descricao.Caption(), "");
}

namespace {

/// An older editor whose showing gives a new agency a default bank, over the list's row that has a default key.
struct TF_AgenciaAntiga : TF_DetailGrid2 {
    // The fields are declared further down but are built before this body runs, so they can be
    // placed here.
    TF_AgenciaAntiga() : TF_DetailGrid2("Agência") { SetBody(Form{{"Nome", E_Nome}, {"Banco", E_Banco}}); }

    void FormShow() override
    {
        TF_DetailGrid2::FormShow();
        // Only a new row gets the default, so an existing agency keeps its bank. The value is set
        // by code after the base class has shown the row and must not count as a change made by
        // the user.
        if (MainTable->Inserting())
            MainTable["CODIGO_BANCO"] = 237;
    }

    TDBEdit E_Nome{this, "NOME"};
    TDBEdit E_Banco{this, "CODIGO_BANCO"};
};

FormVar<TF_AgenciaAntiga> F_AgenciaAntiga;

} // namespace

TEST_F(Forms, ANewRowAsksOnlyForWhatTheUserChanged)
{
    auto& lista = Open(F_Agencias);
    auto& editor = F_AgenciaAntiga.Create();
    // Each dropped row must also leave the list, so the count has to return to this number.
    const int rows = lista.MainTable.RecordCount();
    struct Case {
        const char* what;
        std::function<void(TF_AgenciaAntiga&)> change;
        // Whether closing must ask: what counts is a difference from the row as first shown, not
        // the fact that something was typed.
        bool asks;
    };
    const Case cases[] = {
        {"nothing typed", [](TF_AgenciaAntiga&) {}, false},
        {"a name typed and erased",
         [&](TF_AgenciaAntiga& form) {
             // Leaving the field hands its text over to the row. The second pass empties it again,
             // so the row ends as it started and must not ask.
             user.TypeAndLeave(form.E_Nome, "Centro");
             user.TypeAndLeave(form.E_Nome, "");
         },
         false},
        {"a name typed", [&](TF_AgenciaAntiga& form) { user.Type(form.E_Nome, "Centro"); }, true},
        {"the default bank changed", [&](TF_AgenciaAntiga& form) { user.Type(form.E_Banco, "341"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.ExpectModal<TF_AgenciaAntiga>([&](TF_AgenciaAntiga& form) {
            EXPECT_EQ(form.E_Banco.Text(), "237");
            c.change(form);
            // The question is registered only where it is due.
            if (c.asks)
                user.Expect(SaveQuestion, Answer::No);
            user.Press(Qt::Key_Escape);
        });
        editor.NovoRegistro(lista.MainTable);
        user.Verify();
        EXPECT_FALSE(lista.MainTable.Editing());
        EXPECT_EQ(lista.MainTable.RecordCount(), rows);
    }

    // "Novo" saves the row and hands over another, which is as untouched as the first.
    user.ExpectModal<TF_AgenciaAntiga>([&](TF_AgenciaAntiga& form) {
        user.Type(form.E_Nome, "Centro");
        user.Click(form.B_Novo);
        EXPECT_EQ(form.E_Banco.Text(), "237");
        user.Press(Qt::Key_Escape);
    });
    editor.NovoRegistro(lista.MainTable);
    // Two keys were taken in this visit: the saved row has the one before the last, and the row
    // handed over by "Novo", which was never saved, has the last.
    EXPECT_EQ(StoredName(lista.lastKey - 1), "Centro");
    EXPECT_EQ(StoredName(lista.lastKey), Null);
}

namespace {

/// An editor that edits, beside the agency, the name of its bank, and saves both together.
struct TF_AgenciaEBanco : TF_DetailGrid5 {
    TF_AgenciaEBanco() : TF_DetailGrid5("Agência e banco")
    {
        SetBody(Form{{"Nome", E_Nome}, {"Banco", E_Banco}});
        Q_Banco.SetSQL("SELECT CODIGO_BANCO, NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO");
        // The bank's change is held back until the editor saves, and is then written through an
        // update of NOME by CODIGO_BANCO.
        Q_Banco.CachedUpdates = true;
        Q_Banco.UpdateObject = UpdateTable("TALVO_FIN.BANCO", {"CODIGO_BANCO"}, {"NOME"});
    }

    // The order matters: the base class shows the row first, then the bank of that row is loaded
    // and put in edit mode, and only then is the query handed to GravaJunto, which has it saved
    // and asked about together with the agency.
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        Q_Banco.Reopen({{"CODIGO", MainTable["CODIGO_BANCO"]}});
        Q_Banco.Edit();
        GravaJunto(Q_Banco);
    }

    TQuery Q_Banco{this};
    TDBEdit E_Nome{this, "NOME"};
    // Bound to the bank's own query, not to the agency's row, although both columns are called
    // NOME.
    TDBEdit E_Banco{this, {Q_Banco, "NOME"}};
};

FormVar<TF_AgenciaEBanco> F_AgenciaEBanco;

} // namespace

// What an editor saves beside its row, and a row over a query that writes at each post, are asked about on every way
// out as a cached row is: Cancel stays, No drops, Yes writes.
TEST_F(Forms, EveryWayOutAsksAboutAllThatTheEditorSaves)
{
    const Variant agencia = StoredName(1);
    const Variant banco = BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", 237);
    // Ties agency 1 to the bank whose name is checked, so that the editor loads exactly that bank.
    Sql("UPDATE TALVO_FIN.AGENCIA SET CODIGO_BANCO = 237 WHERE SEQUENCIAL_AGENCIA = 1");
    const auto bancoGravado = [] { return BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", 237); };
    struct Way {
        const char* name;
        std::function<void(TForm&)> leave;
    };
    const Way ways[] = {
        {"Esc", [&](TForm&) { user.Press(Qt::Key_Escape); }},
        {"Sair", [&](TForm& form) { user.Click(static_cast<TF_DetailGrid&>(form).B_Sair); }},
        {"window", [&](TForm& form) { user.Close(form); }},
    };
    struct Change {
        const char* name;
        // False makes the list's query write at each post instead of holding changes back; No has
        // to undo the edit in that mode as well.
        bool cached;
        std::function<void(TF_AgenciaEBanco&)> type;
    };
    const Change changes[] = {
        {"the bank beside the row", true, [&](TF_AgenciaEBanco& form) { user.Type(form.E_Banco, "Outro banco"); }},
        {"a row written at each post", false, [&](TF_AgenciaEBanco& form) { user.Type(form.E_Nome, "Outra"); }},
    };
    // Two kinds of change by three ways out make six rounds, each with fresh forms.
    for (const Change& change : changes)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(change.name) + ", " + way.name);
            auto& lista = F_Agencias.Create();
            // Set between Create and Show, so the list opens already in the mode under test.
            lista.MainTable.CachedUpdates = change.cached;
            lista.Show();
            auto& form = OpenEdit(F_AgenciaEBanco, lista.MainTable);
            change.type(form);
            user.Expect(SaveQuestion, Answer::Cancel);
            way.leave(form);
            EXPECT_TRUE(form.Visible());
            user.Expect(SaveQuestion, Answer::No);
            way.leave(form);
            EXPECT_FALSE(form.Visible());
            EXPECT_EQ(StoredName(1), agencia);
            EXPECT_EQ(bancoGravado(), banco);
            // The editor works on the list's table, so it goes before the list; freeing both keeps
            // one round from colouring the next.
            F_AgenciaEBanco.Free();
            F_Agencias.Free();
        }

    Open(F_Agencias);
    auto& form = OpenEdit(F_AgenciaEBanco, F_Agencias->MainTable);
    user.Type(form.E_Nome, "Outra");
    user.Type(form.E_Banco, "Outro banco");
    // One Yes must write both the agency and the bank beside it.
    user.Expect(SaveQuestion, Answer::Yes);
    user.Press(Qt::Key_Escape);
    EXPECT_EQ(StoredName(1), "Outra");
    EXPECT_EQ(bancoGravado(), "Outro banco");
}

TEST_F(Forms, ADeletionThatFailsBringsTheRowBack)
{
    auto& lista = Open(F_Agencias);
    const int rows = lista.MainTable.RecordCount();
    // The message depends on the flag, so "Em uso." also proves that the hook was told of a
    // deletion and not of a save.
    F_Agencia->OnCommit = [](bool deleted) { Raise(deleted ? "Em uso." : "?"); };
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.ExpectError("Em uso.");
    user.Click(lista.B_Exclui);

    // The row had to leave the list for the deletion and must be back in it after the failure.
    EXPECT_EQ(lista.MainTable.RecordCount(), rows);
    EXPECT_FALSE(StoredName(1).IsNull());
}

TEST_F(Forms, ARestrictedUserOnlyLooks)
{
    LoginAs("CONSULTA");
    auto& lista = Open(F_Agencias);
    EXPECT_FALSE(lista.B_Novo.Enabled());
    EXPECT_FALSE(lista.B_Exclui.Enabled());
    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) {
        EXPECT_FALSE(form.B_Grava.Enabled());
        EXPECT_FALSE(form.B_Limpa.Enabled()) << "a tool button is locked with the speed buttons";
        EXPECT_TRUE(form.E_Nome.ReadOnly()) << "what can never be saved takes no typing";
        // Types and saves all the same: with the field read-only and saving barred, Esc must close
        // the form without a question.
        user.Type(form.E_Nome, "Outra");
        user.Press(Qt::Key_S, Qt::ControlModifier);
        user.Press(Qt::Key_Escape);
    });
    user.Click(lista.B_Altera);
    EXPECT_NE(StoredName(1), "Outra");

    // Lifting the restriction in the table shows in the next editor opened, without a new login or
    // a new list.
    Sql("DELETE FROM TALVO.RESTRICAO_USUARIO");
    user.ExpectModal<TF_Agencia>([&](TF_Agencia& form) {
        EXPECT_TRUE(form.B_Limpa.Enabled());
        EXPECT_FALSE(form.E_Nome.ReadOnly());
        user.Click(form.B_Grava);
    });
    user.Click(lista.B_Altera);
}

// Whatever writes, sends, cancels, approves or settles is refused to the user who may only look, before its handler
// asks anything; the save and the delete of the editors are refused even when code calls them.
TEST_F(Forms, AUserWhoMayOnlyLookIsRefusedEveryChangeBeforeAnyQuestion)
{
    constexpr char Recusa[] = "Usuário sem permissão. Este usuário pode apenas consultar.";
    LoginAs("CONSULTA");
    auto& lista = Open(F_Agencias);
    bool enviado = false;
    // The two ways of marking an action as one that changes data: here when the button is created,
    // and for the menu item below through SetChanges.
    TButton envia{&lista, "Envia", Icon::Send, {.changes = true}};
    TMenuItem cancela{&lista, "Cancela"};
    // Both share one handler that asks before it acts, so a refusal that came too late would show
    // up as an unexpected question.
    for (Event<>* evento : {&envia.OnClick, &cancela.OnClick})
        *evento = [&] {
            if (Confirm("Confirma?"))
                enviado = true;
        };
    cancela.SetChanges(true);
    // A menu item made from a button takes over its mark, so the restriction cannot be bypassed
    // through the menu.
    TMenuItem menuDoBotao{&lista, envia};
    EXPECT_TRUE(menuDoBotao.Changes());

    for (const auto& acao : std::vector<std::function<void()>>{
             [&] { envia.Click(); },
             [&] { cancela.Click(); },
             [&] { menuDoBotao.Click(); },
             [&] { lista.B_Exclui.Click(); },
             [&] { F_Agencia->ExcluiRegistro(lista.MainTable); },
             [&] {
                 lista.MainTable.Edit();
                 lista.MainTable["NOME"] = "Outra";
                 // Puts the row in the editor without showing it and saves from code, to show that
                 // the refusal sits in the save itself and not only in a disabled button.
                 F_Agencia->MainTable = lista.MainTable;
                 F_Agencia->Grava();
             },
         }) {
        user.Expect(Recusa);
        // The refusal is shown and then ends the action with EAbort, so nothing after it in the
        // handler runs.
        EXPECT_THROW(acao(), EAbort);
        user.Verify();
    }
    EXPECT_FALSE(enviado);
    // The last action left its edit pending in the list's table; it is dropped before the stored
    // row is checked.
    lista.MainTable.CancelUpdates();
    EXPECT_NE(StoredName(1), "Outra");
    EXPECT_FALSE(StoredName(1).IsNull());

    // A user who may only not update is no user who only looks.
    Sql("UPDATE TALVO.RESTRICAO_USUARIO SET NO_INSERT = 0 WHERE USERNAME = 'CONSULTA'");
    user.Expect("Confirma?", Answer::Yes);
    envia.Click();
    EXPECT_TRUE(enviado);
}

TEST_F(Forms, AnEntryPointsScreenIsFreedWhenItCloses)
{
    user.ExpectModal<TF_Agencias>([&](TF_Agencias& lista) { user.Click(lista.B_Sair); });
    // Shown as a modal screen this time, so the form is already gone when the call returns;
    // further down it is shown without blocking and is freed by its own close button.
    ExibeFormulario(F_Agencias.Create(), true);
    EXPECT_FALSE(F_Agencias);

    ExibeFormulario(F_Agencias.Create(), false);
    user.Click(F_Agencias->B_Sair);
    EXPECT_FALSE(F_Agencias);
    // The editor that came with the list goes with it.
    EXPECT_FALSE(F_Agencia);
}

TEST_F(Forms, ListsAndExportsTheGrid)
{
    auto& lista = Open(F_Agencias);
    user.Click(lista.B_Print);
    const PdfReader pdf{prints.Document()};
    pdf.SavePictures("listagem");
    EXPECT_CONTAINS(pdf.Text(), "Listagem Agências");
    // The printed list ends with the total of the bank codes, compared here with the sum taken
    // from the database.
    EXPECT_CONTAINS(pdf.Text(), SelectValue("SELECT SUM(CODIGO_BANCO) FROM TALVO_FIN.AGENCIA").AsString());

    user.ExpectFile(TestPath("agencias.csv"));
    EXPECT_ERROR(ExportaGridExcel(lista.DBGrid1), "Extensão de arquivo não suportada!");
    // The capitals are deliberate: the extension is recognised whatever its case, while .csv above
    // is refused.
    user.ExpectFile(TestPath("agencias.XLS"));
    user.Expect("Exportação do grid concluída.");
    ExportaGridExcel(lista.DBGrid1);
    EXPECT_TRUE(FileExists(TestPath("agencias.XLS")));
}

TEST_F(Forms, APrintDialogPreviewsOrPrintsOneJobAtATime)
{
    struct TF_Bancos : TF_Print_Form {
        void B_ImprimeClick() override
        {
            // A second click while the first job is still running must be turned away with EAbort
            // instead of starting another.
            EXPECT_THROW(B_Imprime.Click(), EAbort);
            TQuery bancos{QString("SELECT NOME FROM TALVO_FIN.BANCO")};
            TF_Relatorio_Default report{"Bancos"};
            report.SetDataSet(bancos);
            report.Detail(5).Field({}, "NOME");
            // Hands over a finished report without saying where it goes. The preview button also
            // ends up in this handler, and the button pressed decides between preview and printer.
            Emite(report);
        }
    } form;

    user.Click(form.B_Visualiza);
    EXPECT_TRUE(prints.Last().Previewed);
    prints.Confirm();
    user.Click(form.B_Imprime);
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_CONTAINS(prints.Last().Text(), "Bradesco");
    EXPECT_CONTAINS(prints.Last().Text(), "Página: 1");
    PdfReader(prints.Document()).SavePictures("relatorio");
}

TEST_F(Forms, APrintDialogsFieldHasTheFocusAgainAfterAWarningOrAPreview)
{
    struct TF_Periodo : TF_Print_Form {
        TF_Periodo() { SetBody(Form{{"Observação", E_Obs}}); }
        void B_VisualizaClick() override
        {
            // An empty field has fewer than 10 characters and gets the warning; "Fechamento do
            // mês" has 17 and goes on to the preview.
            if (E_Obs.Text().size() < 10)
                return Warn("Observação curta.");
            TF_Relatorio_Default report{"Bancos"};
            Emite(report);
        }
        void B_ImprimeClick() override { B_VisualizaClick(); }
        TEdit E_Obs{this};
    } form;
    form.Show();

    user.Focus(form.E_Obs);
    user.Expect("Observação curta.");
    // The shortcut is used and not a click, and the field must have the focus again after the
    // warning as well as after the preview.
    user.Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(form.E_Obs.Focused());
    user.Type(form.E_Obs, "Fechamento do mês");
    user.Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(form.E_Obs.Focused());
}

TEST_F(Forms, AReportsTitleAndPageNumberFollowItsMargins)
{
    // The two margins differ by 3.65 and the tolerance below is 1, so a title or page number at a
    // fixed position could not pass with both.
    for (const double margem : {10.0, 6.35}) {
        TF_Relatorio_Default report{"Bancos"};
        report.SetMargins({margem, margem, margem, margem});
        report.Detail(5).Label({}, "linha");
        const PdfReader pdf(report.Prepare());
        // Both end at the right margin, as the body's widest line does.
        for (const char* texto : {"Bancos", "1"})
            EXPECT_NEAR(pdf.Find(texto).Right(), report.Paper.Width - margem, 1) << texto << " " << margem;
    }
}

TEST_F(Forms, LocksAContainerAndRemembersItsBoxes)
{
    struct TF_Opcoes : TFilter {
        TF_Opcoes() { SetBody(Group{Box, Nome, Data, Resumo, Totais}); }

        TGroupBox Box{this, "Opções"};
        TEdit Nome{this};
        TDateEdit Data{this};
        TCheckBox Resumo{this, "Resumo", {.name = "ckResumo"}};
        // The boxes start out different, Resumo clear and Totais ticked, and both are switched
        // before saving, so the values loaded cannot be mistaken for the defaults.
        TCheckBox Totais{this, "Totais", {.checked = true, .name = "ckTotais"}};
    } form, next;

    // Saved twice under the same name: the second call must replace what the first one stored.
    GravaPreferenciaUsuario("F_Opcoes", form.Box);
    form.Resumo.SetChecked(true);
    form.Totais.SetChecked(false);
    GravaPreferenciaUsuario("F_Opcoes", form.Box);
    // Loaded into a second form whose boxes are still as created, matched by the names given to
    // them.
    CarregaPreferenciaUsuario("F_Opcoes", next.Box);
    EXPECT_TRUE(next.Resumo.Checked());
    EXPECT_FALSE(next.Totais.Checked());

    HabilitaControles(form.Box, false);
    // A text field is locked by making it read-only and stays enabled, so its text can still be
    // reached; the date and the boxes are disabled outright.
    EXPECT_TRUE(form.Nome.ReadOnly() && form.Nome.Enabled());
    EXPECT_FALSE(form.Data.Enabled() || form.Resumo.Enabled());
}
