// Showing, closing and destroying forms, and what the scripted user notices.
#include "platform/data/DataSource.h"
#include "platform/data/MemoryTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "testing/Test.h"
#include "testing/User.h"

#include <QEvent>
#include <QWidget>
#include <gtest/gtest-spi.h>

namespace {

// Drives real forms through a scripted user and checks the order of their events, their modal
// results and who destroys them. One sample form logs its life cycle to a shared list, which each
// test starts with empty and some compare as a joined string. For modal forms the script has to be
// queued with ExpectModal before ShowModal is called, because ShowModal returns only once the form
// has ended and the script runs in between. Forms live as locals, under an owner or through the
// global variable, and whatever is left open is unloaded after each test.
struct TF_Filha;
FormVar<TF_Filha> F_Filha;
QStringList events;

struct TF_Filha : TForm {
    TButton Ok{this, "Ok"}, Cancel{this, "Cancela"};
    TEdit Field{this};
    bool mayClose = true;
    // True only when the global variable already pointed at this object while it was being
    // constructed; a form declared as a plain local leaves it false.
    bool knewItself = false;
    CloseAction closeAction = CloseAction::Hide;

    TF_Filha() : knewItself(F_Filha.Get() == this)
    {
        SetBody(Row{Field, Ok, Cancel});
        Ok.Result = ModalResult::Ok;
        Cancel.Result = ModalResult::Cancel;
        // Return typed in the field therefore clicks Ok, and Escape clicks Cancel.
        Ok.IsDefault = Cancel.IsCancel = true;
    }
    ~TF_Filha() override { events += "destroy"; }

    void FormShow() override { events += "show"; }
    void FormActivate() override { events += "activate"; }
    void FormCloseQuery(bool& canClose) override { canClose = mayClose; }
    void FormClose(CloseAction& action) override
    {
        events += "close";
        // Closing again from inside the close handler must not recurse: the tests expect a single
        // "close" in the log.
        Close();
        action = closeAction;
    }
};

struct Forms : testing::Test {
    // Cleared before the test rather than after it, since forms destroyed at the end of the
    // previous one still append "destroy".
    void SetUp() override { events.clear(); }
    void TearDown() override { UnloadForms(); }

    User user;
};

TEST_F(Forms, AModalFormClosesAfterTheActionUnlessVetoed)
{
    user.ExpectModal<TF_Filha>([&](TF_Filha& form) {
        // Escape yields Cancel, but FormCloseQuery refuses, so the form stays up for the next
        // steps of the script.
        form.mayClose = false;
        user.Press(Qt::Key_Escape);
        form.mayClose = true;
        // Abort in the handler cancels the button's result as well, so the modal form stays open
        // although Ok carries one.
        form.Ok.OnClick = [] { Abort(); };
        user.Click(form.Ok);
        EXPECT_TRUE(form.Visible());

        // Queued before the key press, as the handler below opens this second modal form while the
        // press is still being handled.
        user.ExpectModal<TForm>([&](TForm& inner) { user.Close(inner); });
        form.Ok.OnClick = [&] {
            // In a modal form Close only takes effect once the handler is done: it can still run a
            // nested dialog, and "clicked" is logged before "close".
            form.Close();
            EXPECT_EQ(TForm().ShowModal(), ModalResult::Cancel);
            events += "clicked";
        };
        user.Press(form.Field, Qt::Key_Return);
    });
    // The scoped form dies at the end of this statement, so "destroy" is already in the log for
    // the next line.
    EXPECT_EQ(F_Filha.Scoped()->ShowModal(), ModalResult::Ok);
    EXPECT_EQ(events.join(' '), "show activate clicked close destroy");
}

// Without a window manager a window has no close box: a modal one without a button to leave it closes on Esc.
TEST_F(Forms, EscapeClosesAModalFormThatHasNoButtonToLeaveIt)
{
    TForm console("Monitoramento");
    TEdit campo{&console};
    console.SetBody(Row{campo});
    user.ExpectModal<TForm>([&](TForm& form) {
        EXPECT_EQ(&form, &console);
        user.Press(Qt::Key_Escape);
    });
    EXPECT_EQ(console.ShowModal(), ModalResult::Cancel);

    console.Show();
    user.Press(Qt::Key_Escape);
    EXPECT_TRUE(console.Visible()) << "a window of its own is closed by its own means";
    console.Hide();
}

TEST_F(Forms, AFormLeftThroughItsOwnButtonsAloneHasNoCloseButtonOnItsWindow)
{
    TF_Filha assistente, comum;
    assistente.CloseButton = false;
    for (TF_Filha* form : {&assistente, &comum}) {
        user.ExpectModal<TF_Filha>([&](TF_Filha& shown) {
            const Qt::WindowFlags flags = shown.Widget()->windowFlags();
            EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), shown.CloseButton);
            EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
            // Hiding the close button does not disable Escape, which still leaves through Cancel.
            user.Press(Qt::Key_Escape);
        });
        form->ShowModal();
    }
}

// A dialog's cancel button may do work beyond closing (undo what it stored); the close box and Alt+F4 must not skip
// it, nor run it twice.
TEST_F(Forms, EveryWayOutButOkRunsTheCancelButtonOnce)
{
    enum class Saida { Botao, Esc, Janela };
    struct Caso {
        Saida saida;
        bool cancelaUsavel, caixaDeFechar;
        int cancelamentos;
    };
    // Closing the window clicks Cancel only if that button is enabled and the form has its close
    // button. With either missing the count stays 0, yet the result is still Cancel.
    const Caso casos[] = {
        {Saida::Botao, true, true, 1},   {Saida::Esc, true, true, 1},  {Saida::Janela, true, true, 1},
        {Saida::Janela, false, true, 0}, {Saida::Esc, false, true, 0}, {Saida::Janela, true, false, 0},
    };
    for (const Caso& caso : casos) {
        TF_Filha dialogo;
        dialogo.CloseButton = caso.caixaDeFechar;
        dialogo.Cancel.SetEnabled(caso.cancelaUsavel);
        int cancelamentos = 0;
        dialogo.Cancel.OnClick = [&] { ++cancelamentos; };
        user.ExpectModal<TF_Filha>([&](TF_Filha& form) {
            if (caso.saida == Saida::Botao)
                user.Click(form.Cancel);
            else if (caso.saida == Saida::Esc)
                user.Press(Qt::Key_Escape);
            else
                user.Close(form);
        });
        EXPECT_EQ(dialogo.ShowModal(), ModalResult::Cancel);
        EXPECT_EQ(cancelamentos, caso.cancelamentos) << static_cast<int>(caso.saida) << caso.cancelaUsavel;
    }

    // A window of its own also leaves through its cancel button, which may refuse to let it go.
    TF_Filha janela;
    janela.Cancel.OnClick = [] { Abort(); };
    janela.Show();
    user.Close(janela);
    EXPECT_TRUE(janela.Visible());
    // The window's close clicks Cancel, whose handler calls Close in turn; this has to end with
    // the form hidden, not in a loop.
    janela.Cancel.OnClick = [&] { janela.Close(); };
    user.Close(janela);
    EXPECT_FALSE(janela.Visible());
}

TEST_F(Forms, AFixedFormKeepsTheSizeItOpensWith)
{
    TF_Filha fixa, comum;
    fixa.Resizable = false;
    for (TF_Filha* form : {&fixa, &comum}) {
        user.ExpectModal<TF_Filha>([&](TF_Filha& shown) {
            const QWidget& window = *shown.Widget();
            // Equal minimum and maximum sizes are what pin the window; the next check makes sure
            // they are pinned at the size it actually opened with.
            EXPECT_EQ(window.minimumSize() == window.maximumSize(), !shown.Resizable);
            EXPECT_EQ(window.maximumSize() == window.size(), !shown.Resizable);
            user.Press(Qt::Key_Escape);
        });
        form->ShowModal();
    }
}

TEST_F(Forms, AFormShownAgainComesInFrontOfTheWindowsOpenedSince)
{
    // A look-up is one form, shown again from each field; without a window manager it stayed behind an editor
    // opened after its first showing, with the keyboard in it.
    struct Lifts : QObject {
        int times = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            times += event->type() == QEvent::ZOrderChange;
            // Returning false lets the event go on to the widget, so the filter only counts.
            return false;
        }
    } lifts;
    TF_Filha lookUp;
    lookUp.Widget()->installEventFilter(&lifts);
    user.ExpectModal<TF_Filha>([&](TF_Filha&) { user.Press(Qt::Key_Escape); });
    lookUp.ShowModal();
    // Proves that the filter sees a lift at all, before the count is reset for the showing that
    // matters.
    ASSERT_GT(lifts.times, 0);

    TF_Filha editor;
    editor.Show();
    lifts.times = 0;
    user.ExpectModal<TF_Filha>([&](TF_Filha& form) {
        EXPECT_EQ(&form, &lookUp);
        EXPECT_GT(lifts.times, 0) << "shown again, it is lifted over the editor";
        user.Press(Qt::Key_Escape);
    });
    lookUp.ShowModal();
    editor.Hide();
}

TEST_F(Forms, ModalFormsAlsoEndUnderTheRealEventLoop)
{
    // Without a runner ShowModal spins the real event loop, so timers end the forms instead of the
    // script. The previous runner is kept and put back at the end for the other tests.
    const auto runner = Application::SetModalRunner(nullptr);
    TF_Filha outer, inner;
    TTimer outerTimer{&outer, 1}, innerTimer{&inner, 1};
    innerTimer.OnTimer = [&] { inner.SetModalResult(ModalResult::No); };
    outerTimer.OnTimer = [&] {
        // Started before ShowModal, which blocks until this timer has ended the inner form. Its No
        // then becomes the outer form's result.
        innerTimer.SetEnabled(true);
        outer.SetModalResult(inner.ShowModal());
        outerTimer.SetEnabled(false);
    };
    outerTimer.SetEnabled(true);
    EXPECT_EQ(outer.ShowModal(), ModalResult::No);
    Application::SetModalRunner(runner);
}

TEST_F(Forms, AFormThatFreesItselfOnClosingOutlivesItsHandlerAndClearsItsVariable)
{
    TF_Filha& form = F_Filha.Create();
    EXPECT_TRUE(form.knewItself);
    EXPECT_EQ(form.FormName(), "F_Filha");
    form.closeAction = CloseAction::Free;
    form.Ok.OnClick = [&] {
        form.Close();
        // Handling messages here would destroy the form under its running handler if the release
        // were not held back; the log has "destroy" after "clicked".
        Application::ProcessMessages();
        events += "clicked";
    };
    // The form was never shown by the test: the click brings it up first, hence "show activate" at
    // the head of the log.
    user.Click(form.Ok);
    EXPECT_EQ(events.join(' '), "show activate close clicked destroy");
    EXPECT_FALSE(F_Filha);
    // Using the emptied variable raises an error that names the form class, rather than following
    // a dangling pointer.
    EXPECT_ERROR(F_Filha->Show(), "TF_Filha não está aberta");
}

TEST_F(Forms, OwnersAndLibrariesTakeTheirFormsWithThem)
{
    {
        // The owner's destructor destroys the form created under it, and that empties the global
        // variable too.
        TForm owner;
        F_Filha.Create(owner).Show();
        EXPECT_EQ(FormOwner(*F_Filha), &owner);
        EXPECT_EQ(FormOwner(owner), nullptr);
    }
    EXPECT_FALSE(F_Filha);

    RegisterForms("Varnok", {{"TF_Filha", F_Filha}});
    // The class is registered under "Varnok", so asking for it under another name fails, while the
    // class name alone finds it.
    EXPECT_ERROR(CreateForm("TF_Filha", "Felmar"), "não está registrada");
    CreateForm("TF_Filha").Show();
    EXPECT_TRUE(F_Filha->Visible());
    UnloadForms();
    EXPECT_TRUE(Application::Forms().empty() && RegisteredForms().isEmpty());
}

TEST_F(Forms, AnErrorStopsAtTheGuardAndTheFormLivesOn)
{
    TF_Filha form;
    form.OnShow = [] { Raise("ao abrir"); };
    form.Ok.OnClick = [] { Raise("ao gravar"); };
    // Expected in the order they occur: the click first shows the form, where OnShow fails, and
    // then runs the handler, which fails too.
    user.ExpectError("ao abrir");
    user.ExpectError("ao gravar");
    user.Click(form.Ok);
    EXPECT_TRUE(form.Visible());
    // Clicked from code instead of by the user, the button passes the error on to its caller.
    EXPECT_ERROR(form.Ok.Click(), "ao gravar");
}

TEST_F(Forms, ItsPartsMayDieInAnyOrder)
{
    // Must start sorted, because next_permutation stops after the last ordering; from here it
    // covers all 120, from form first (0 1 2 3 4) to edit first (4 3 2 1 0).
    std::vector<int> order{0, 1, 2, 3, 4};
    do {
        // The form is given to the other parts as their parent, but each is held by its own
        // pointer, so a form that dies first must not delete them.
        auto form = std::make_unique<TForm>();
        auto table = std::make_unique<TMemoryTable>(form.get(), std::vector<ColumnInfo>{{"A", FieldType::String}});
        auto source = std::make_unique<TDataSource>(form.get(), table.get());
        auto page = std::make_unique<TTabSheet>(form.get(), "Aba");
        auto edit = std::make_unique<TDBEdit>(form.get(), FieldRef{*source, "A"});
        table->AppendRecord({{"A", "x"}});
        form->SetBody(Tabs{Page{*page, Group{"Grupo", "Campo", *edit}}, Page{"Outra", "Texto"}});
        form->Show();
        // Set only after the form is filled and shown, so that nothing but the destruction below
        // can trigger them.
        edit->OnExit = edit->OnChange =
            page->PageControl()->OnChange = [] { ADD_FAILURE() << "a handler ran in a dying form"; };

        // The position in this array is the number used in the permutation: 0 is the form, 4 the
        // edit.
        std::unique_ptr<TComponent> parts[] = {std::move(form), std::move(table), std::move(source), std::move(page),
                                               std::move(edit)};
        for (const int part : order)
            parts[part].reset();
    } while (std::next_permutation(order.begin(), order.end()));
    // Runs whatever the destroyed forms left queued, which must not reach a dead part.
    Application::ProcessMessages();
}

TEST_F(Forms, TheScriptedUserFailsATestRatherThanWaitOrCheat)
{
    TF_Filha form;
    form.Cancel.SetEnabled(false);
    // The macro passes only if the statement produces exactly one non-fatal failure containing
    // this text.
    EXPECT_NONFATAL_FAILURE(user.Click(form.Cancel), "disabled or hidden");
    EXPECT_NONFATAL_FAILURE(Warn("surpresa"), "Unexpected dialog");
    EXPECT_NONFATAL_FAILURE(TForm().ShowModal(), "Unexpected modal");
    user.Expect("nunca");
    EXPECT_NONFATAL_FAILURE(user.Verify(), "never came");

    // A field that refuses to be left: what the user types elsewhere would be lost.
    TEdit outro{&form};
    form.SetBody(Row{form.Field, outro});
    user.Focus(form.Field);
    // Abort on exit keeps the focus in the field, so the typed text must be reported as a failure
    // and not reach the other edit.
    form.Field.OnExit = [] { Abort(); };
    EXPECT_NONFATAL_FAILURE(user.Type(outro, "perdido"), "the focus stays on TEdit");
    EXPECT_TRUE(outro.Text().isEmpty());
    form.Field.OnExit = {};

    form.Close();
    // Click shows a form that was never shown, but it does not reopen one that was closed.
    EXPECT_NONFATAL_FAILURE(user.Click(form.Ok), "was closed");
}

} // namespace
