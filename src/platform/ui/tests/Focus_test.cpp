// The order of enter and exit handlers, which the rules of every screen rest on.
#include "platform/data/MemoryTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Layout.h"
#include "testing/Test.h"
#include "testing/User.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace {

// The form that most tests here work on. Its handlers write into one log: "+" for an enter, "-"
// for an exit and "!" for a click, each followed by the control's name. A test that assigns its
// own handler to a control also takes that control's entry out of the log, which explains many of
// the gaps in the expected texts.
struct TF_Foco : TForm {
    // Declared before A, which is bound to it, so that the table is made first and destroyed last.
    TMemoryTable Table{this, {{"A", FieldType::Integer}}};
    TDBEdit A{this, {Table, "A"}, {.name = "A"}};
    TEdit B{this, {.name = "B"}}, C{this, {.name = "C"}}, D{this, {.name = "D"}};
    TSpeedButton Lookup{this, Icon::Search, {.name = "Lookup"}};
    TButton Ok{this, "&Ok", {.name = "Ok"}};
    TPanel Box{this, {.name = "Box"}};
    TPageControl Pages{this};
    TTabSheet First{this, "&Um"}, Second{this, "&Dois"};
    QStringList log;

    TF_Foco()
    {
        // The layout sets the order in which Tab goes: A, B within Box, the field of the page in
        // front, then Ok. Lookup stands beside A but takes no focus.
        SetBody(Column{Row{A, Lookup}, Panel{Box, "&Bê", B}, Tabs{Pages, Page{First, C}, Page{Second, D}}, Ok});
        Table.AppendRecord({{"A", 1}});
        // Ties Lookup to A, so that F3 in A presses it.
        A.SetLookupButton(Lookup);
        for (TControl* control : std::initializer_list<TControl*>{&A, &B, &C, &D, &Box, &Ok, &Lookup}) {
            control->OnEnter = [this] { log += "+" + Sender()->Name; };
            control->OnExit = [this] { log += "-" + Sender()->Name; };
            control->OnClick = [this] { log += "!" + Sender()->Name; };
        }
    }

    // Empties the log as it reads it, so each check sees just what happened since the last one.
    // Calling it without using the result throws away the events of a test's preparation.
    QString Events() { return std::exchange(log, {}).join(' '); }
};

struct Focus : testing::Test {
    // Showing the form puts the focus on A and logs that. The entry is dropped, so tests that
    // begin here have A focused and an empty log.
    void Start()
    {
        form.Show();
        form.Events();
    }

    User user;
    TF_Foco form;
};

// A panel is entered before the field within it and left after it: going from A to B logs "-A +Box
// +B", and on to D "-B -Box +D". D lies on the second tab, so focusing it must also turn the page.
TEST_F(Focus, RunsTheSameHandlersOnScreenAndOff)
{
    for (const bool shown : {false, true}) {
        TF_Foco other;
        if (shown)
            other.Show();
        other.A.SetFocus();
        other.B.SetFocus();
        other.D.SetFocus();
        other.SetActiveControl(nullptr);
        EXPECT_EQ(other.Events(), "+A -A +Box +B -B -Box +D -D");
        EXPECT_TRUE(other.Second.IsCurrent());
    }
}

TEST_F(Focus, TheExitHandlerSeesTheTypedValueAndTheDestination)
{
    // Both are already in place when the handler runs: the typed 42 has been written to the table,
    // and the active control is the destination B, although the move may still be refused.
    form.A.OnExit = [&] {
        EXPECT_EQ(form.Table["A"].AsInteger(), 42);
        EXPECT_EQ(form.ActiveControl(), &form.B);
    };
    user.Type(form.A, "42");
    // Typing puts the record in edit mode but leaves the field at 1. The value is written only
    // when the focus goes to leave A.
    EXPECT_TRUE(form.Table.Editing());
    EXPECT_EQ(form.Table["A"].AsInteger(), 1);
    user.Press(Qt::Key_Return);
    EXPECT_EQ(form.Widget()->focusWidget(), form.B.Widget());
}

TEST_F(Focus, AnAbortOnExitKeepsTheFocusAndStopsWhateverTookItAway)
{
    Start();
    // Two ways to refuse: a silent abort, and putting the focus back on the field itself. Both
    // must stop what was going to take the focus as well, so neither the click nor Alt+O may log
    // "!Ok", and the second tab must not open.
    const std::function<void()> refusals[] = {[] { Abort(); }, [&] { form.A.SetFocus(); }};
    for (const auto& refusal : refusals) {
        form.A.OnExit = refusal;
        user.Press(Qt::Key_Tab);
        user.Click(form.Ok);
        user.OpenTab(form.Second);
        user.Press(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(form.Events(), "");
        EXPECT_TRUE(form.A.Focused() && form.First.IsCurrent());
        EXPECT_EQ(form.Widget()->focusWidget(), form.A.Widget());
    }
    // An error other than a silent abort also keeps the focus, but goes on to whoever called
    // SetFocus.
    form.A.OnExit = [] { Raise("não"); };
    EXPECT_ERROR(form.B.SetFocus(), "não");
    EXPECT_TRUE(form.A.Focused());
}

TEST_F(Focus, AnExitHandlerThatMovesTheFocusHasTheLastWord)
{
    Start();
    // This refusal shows its message and names C as the field to go to. The log holds just "+C":
    // the click on Ok was dropped, Ok was not entered, and A's own exit handler is the one
    // replaced here.
    form.A.OnExit = [&] { Refuse("Falta C", form.C); };
    user.Expect("Falta C");
    user.Click(form.Ok);
    EXPECT_EQ(form.Events(), "+C");
}

TEST_F(Focus, SpeedButtonsDialogsAndModalFormsRunNoExitHandler)
{
    Start();
    // A keeps its logging handlers, so an exit run for the button, the warning or the modal form
    // would show up as "-A" before "done".
    form.Lookup.OnClick = [&] {
        Warn("aviso");
        TForm().ShowModal();
        form.log += "done";
    };
    for (const bool byKey : {false, true}) {
        user.Expect("aviso");
        user.ExpectModal<TForm>([&](TForm& modal) { user.Close(modal); });
        // F3 goes to A, which has the focus, and reaches the button through it. The key and the
        // click must give the same log.
        byKey ? user.Press(Qt::Key_F3) : user.Click(form.Lookup);
        EXPECT_EQ(form.Events(), "done");
    }
    form.Lookup.SetEnabled(false);
    user.Press(Qt::Key_F3);
    EXPECT_EQ(form.Events(), "");
}

TEST_F(Focus, AHandlerHearsAKeyOnceAndAKeyThatOpenedAWindowGoesNoFurther)
{
    Start();
    // Keys that a field's widget leaves alone, in a field that lies in a tab within the form.
    form.EnterAsTab = false;
    int heard = 0;
    // An unhandled key passes from a widget to its parents, here from the field through the tab to
    // the form. Counting shows that the handler is not run again at each of these levels.
    form.C.OnKeyDown = [&](KeyEvent&) { ++heard; };
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F8, Qt::Key_Return, Qt::Key_Delete}) {
        heard = 0;
        user.Press(form.C, key);
        EXPECT_EQ(heard, 1) << key;
    }

    // The handler opened the look-up itself: the field's own F3 must not open it again once it has closed.
    int opened = 0;
    form.Lookup.OnClick = [&] {
        ++opened;
        TForm().ShowModal();
    };
    // The handler presses Lookup and does not swallow the key. Once the modal form has closed, F3
    // is still on its way to A's own look-up, and the count of 1 shows that it is stopped there.
    form.A.OnKeyDown = [&](KeyEvent& key) {
        if (key.Is(Qt::Key_F3))
            form.Lookup.Click();
    };
    user.ExpectModal<TForm>([&](TForm& modal) { user.Close(modal); });
    user.Press(form.A, Qt::Key_F3);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form.A.Focused());

    // Nor does a key that the form's handler answered with a message go on to the field's handler.
    form.OnKeyDown = [](KeyEvent& key) {
        if (key.Is(Qt::Key_F8))
            Warn("aviso");
    };
    heard = 0;
    user.Expect("aviso");
    user.Press(form.C, Qt::Key_F8);
    EXPECT_EQ(heard, 0);
}

TEST_F(Focus, TabFollowsWhatTheExitHandlerEnablesAndGoesOnFromADisabledControl)
{
    Start();
    // The exit handler runs before the next control is chosen. It closes Box, so Tab passes over B
    // and lands on C.
    form.A.OnExit = [&] { form.Box.SetEnabled(false); };
    user.Press(Qt::Key_Tab);
    EXPECT_TRUE(form.C.Focused());
    // Enabled tells the control's own setting, which its panel does not change; CanFocus also
    // takes the panel into account.
    EXPECT_TRUE(form.B.Enabled() && !form.B.CanFocus());

    // Hiding the focused field leaves no control active, but its place is remembered. Tab goes on
    // from C to Ok, and Shift+Tab goes from Ok back past C and the locked Box to A. C was not left
    // by the user, so there is no "-C" in the log.
    form.C.SetVisible(false);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    user.Press(Qt::Key_Tab);
    user.Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.Events(), "+C +Ok -Ok +A");
}

// A screen locks its buttons while they work: the focus must not stay on the window, where no key does anything and
// nothing shows it, unless the work itself put it elsewhere.
TEST_F(Focus, AButtonLockedForItsWorkHasTheFocusAgainAfterIt)
{
    Start();
    form.Ok.SetFocus();
    form.Events();
    for (const bool movesOn : {false, true}) {
        // The first round locks and unlocks the button, and it must have the focus again without a
        // trace. In the second the handler moves to B in between, and unlocking the button must
        // not take the focus from there.
        form.Ok.OnClick = [&] {
            form.Ok.SetEnabled(false);
            EXPECT_EQ(form.ActiveControl(), nullptr);
            if (movesOn)
                form.B.SetFocus();
            form.Ok.SetEnabled(true);
        };
        user.Press(Qt::Key_Space);
        TControl& expected = movesOn ? static_cast<TControl&>(form.B) : form.Ok;
        EXPECT_EQ(form.ActiveControl(), &expected);
        EXPECT_TRUE(expected.FocusWidget()->hasFocus());
    }
    EXPECT_EQ(form.Events(), "+Box +B") << "the button was never left, so it is not entered again";
}

// A button that its work closes for good, as one that can be used once, hands the focus on as Tab would once that
// work is over; while the work lasts it keeps its place, so that it could still come back.
TEST_F(Focus, AControlClosedForGoodByItsWorkHandsTheFocusOnAfterIt)
{
    Start();
    // The third closing locks Box, where Ok does not lie. It is the case for comparison, in which
    // Ok stays open and must keep the focus.
    const std::function<void(TControl&)> closings[] = {[](TControl& c) { c.SetEnabled(false); },
                                                       [](TControl& c) { c.SetVisible(false); },
                                                       [&](TControl&) { form.Box.SetEnabled(false); }};
    for (const auto& close : closings) {
        // The rounds before may have locked or hidden these, and Ok has to be open again before it
        // can take the focus.
        form.Ok.SetEnabled(true);
        form.Ok.SetVisible(true);
        form.Box.SetEnabled(true);
        form.Ok.SetFocus();
        form.Events();
        form.Ok.OnClick = [&] {
            close(form.Ok);
            // During the work no control is active, and the focus is not yet handed on; that is
            // seen only after the handler has returned.
            if (!form.Ok.CanFocus())
                EXPECT_EQ(form.ActiveControl(), nullptr);
        };
        user.Press(Qt::Key_Space);
        const bool stays = form.Ok.CanFocus();
        // Ok is the last control in the order, so the one after it is the first, A. The log then
        // has "+A" without "-Ok", as no exit handler is run for a control that was closed.
        TControl& expected = stays ? static_cast<TControl&>(form.Ok) : form.A;
        EXPECT_EQ(form.ActiveControl(), &expected);
        EXPECT_TRUE(expected.FocusWidget()->hasFocus());
        EXPECT_EQ(form.Events(), stays ? "" : "+A") << "a button that stays open is never left";
    }

    // A field closed while the user works elsewhere, as by a timer, is handed on at the next pause.
    form.C.SetFocus();
    form.Events();
    form.C.SetEnabled(false);
    // No handler of C's is running here whose end could hand the focus on, so the idle step does
    // it. D lies on the tab behind, which makes Ok the next one after C.
    Application::Idle();
    EXPECT_TRUE(form.Ok.Focused());
    EXPECT_EQ(form.Events(), "+Ok");
}

TEST_F(Focus, APanelGivenTheFocusHandsItToItsFirstFieldOrWhatFollows)
{
    Start();
    form.Box.SetFocus();
    EXPECT_TRUE(form.B.Focused());
    EXPECT_EQ(form.Events(), "-A +Box +B");

    // With its field closed the panel would hold a focus that nothing shows.
    form.B.SetEnabled(false);
    form.Box.SetFocus();
    EXPECT_TRUE(form.C.Focused()) << (form.ActiveControl() ? form.ActiveControl()->Name.toStdString() : "none");
}

TEST_F(Focus, AcceleratorsReachFieldsTabsAndButtons)
{
    Start();
    // Three kinds of letter: Alt+B is in the panel's title and goes to its field B, Alt+D turns to
    // the second tab and goes to D, and Alt+O enters the button and also presses it.
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_D, Qt::Key_O})
        user.Press(key, Qt::AltModifier);
    EXPECT_EQ(form.Events(), "-A +Box +B -B -Box +D -D +Ok !Ok") << "a tab turned to hands the focus to its page";
    EXPECT_TRUE(form.Second.IsCurrent());
}

TEST_F(Focus, ShowingAgainDoesNotCheckTheFieldThatWasLastActive)
{
    // B was last active when the form was hidden. The log shows neither "-B" nor "-Box" on showing
    // again, so a check in such an exit handler cannot get in the way of OnShow placing the focus.
    user.Focus(form.B);
    form.Hide();
    form.Events();
    form.OnShow = [&] { form.A.SetFocus(); };
    form.Show();
    EXPECT_EQ(form.Events(), "+A");
}

TEST_F(Focus, AnOfferedTabIsNotTheCurrentOne)
{
    form.Pages.OnChange = [&] { form.log += "change"; };
    form.Second.OnShow = [&] { form.log += "show"; };
    user.Focus(form.C);
    form.Events();
    // A tab can be on offer while its page is behind, and a field on that page cannot take the
    // focus until the page is in front.
    EXPECT_TRUE(form.Second.TabVisible() && !form.D.CanFocus());

    form.Pages.SetActivePage(form.Second);
    user.OpenTab(form.First);
    // Turning the page from code runs the page's OnShow but not OnChange. That runs for the user's
    // turn, so "change" stands once, at the end, after D was left.
    EXPECT_EQ(form.Events(), "-C show +D -D change");

    // Taking away the tab in front brings the other page forward. With both tabs gone a page can
    // still be set from code, and its fields are shown and take typing as before.
    form.First.SetTabVisible(false);
    EXPECT_EQ(form.Pages.ActivePage(), &form.Second);
    form.Second.SetTabVisible(false);
    form.Pages.SetActivePage(form.First);
    user.Type(form.C, "passo");
    EXPECT_EQ(form.C.Text(), "passo");
    EXPECT_TRUE(form.C.Widget()->isVisible());
}

TEST_F(Focus, CtrlTabTurnsTheTabsAsTheUserWould)
{
    // Set before the keys are pressed, to show that Ctrl+Tab counts as the user's own turn:
    // "change" comes after the focus has moved from C to D.
    form.Pages.OnChange = [&] { form.log += "change"; };
    Start();
    user.Focus(form.C);
    form.Events();
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(form.Second.IsCurrent());
    EXPECT_EQ(form.Events(), "-C +D change") << "the focus goes with the tab";
    user.Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form.First.IsCurrent());
    EXPECT_TRUE(form.C.Focused());

    // From outside the tabs the form's tabs turn, and the focus stays; a tab not offered is passed over.
    user.Focus(form.B);
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(form.Second.IsCurrent());
    EXPECT_TRUE(form.B.Focused());
    // With the first tab gone, the second is the only one to turn to, so the key leaves it in
    // front.
    form.First.SetTabVisible(false);
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(form.Second.IsCurrent());

    // A change that the form refuses leaves the tab.
    form.First.SetTabVisible(true);
    // Asked before the turn. Setting the flag to false keeps the current page, now that the other
    // tab is offered again.
    form.Pages.OnChanging = [](bool& allowed) { allowed = false; };
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(form.Second.IsCurrent());
}

TEST_F(Focus, TheFirstTabOfferedAfterAllWereTakenAwayIsTheCurrentOne)
{
    form.First.SetTabVisible(false);
    form.Second.SetTabVisible(false);
    // The last page stays the active one even when its own tab has gone. The first tab to come
    // back then takes over, and a tab offered after that does not.
    EXPECT_EQ(form.Pages.ActivePage(), &form.Second);
    form.First.SetTabVisible(true);
    EXPECT_EQ(form.Pages.ActivePage(), &form.First) << "not the page of a tab that is not there";
    form.Second.SetTabVisible(true);
    EXPECT_EQ(form.Pages.ActivePage(), &form.First);
}

TEST_F(Focus, KeysGoToShortcutsThenTheFormThenTheControl)
{
    // The first item has its own handler, the second stands for the Lookup button. Their menu
    // belongs to Box, so the shortcuts work while the focus is within that panel.
    TMenuItem insert{&form, "&Incluir", "Ctrl+Ins"}, search{&form, form.Lookup, "F9"};
    TPopupMenu menu{&form, {&insert, nullptr, &search}};
    form.Box.SetPopupMenu(&menu);
    insert.OnClick = [&] { form.log += "insert"; };
    form.OnKeyDown = [](KeyEvent& key) {
        if (key.Is(Qt::Key_X))
            key.Swallow();
    };
    // The character can be changed on its way in, and a null one is dropped. Of "1.x-5" the "."
    // becomes ",", the form swallows the "x" before the field sees it, and the "-" is dropped,
    // which leaves "1,5".
    form.B.OnKeyPress = [](QChar& key) { key = key == '.' ? QChar(',') : key == '-' ? QChar() : key; };

    // A lies outside Box, so Ctrl+Ins does not reach the item from there. The same key pressed
    // later, from B, does.
    user.Press(form.A, Qt::Key_Insert, Qt::ControlModifier);
    user.Type(form.B, "1.x-5");
    EXPECT_EQ(form.B.Text(), "1,5");
    EXPECT_FALSE(form.Events().contains("insert"));

    user.Press(Qt::Key_Insert, Qt::ControlModifier);
    user.Choose(search);
    // An item that stands for a button follows its state: once the button is locked, F9 adds
    // nothing to the log.
    form.Lookup.SetEnabled(false);
    user.Press(Qt::Key_F9);
    EXPECT_EQ(form.Events(), "insert !Lookup");
}

// As Esc in a field that sends the user back to another one, where the form's "Sair" answers Esc elsewhere.
TEST_F(Focus, AFieldsOwnHandlingOfAKeyComesBeforeTheFormsShortcutForIt)
{
    TMenuItem leave{&form, "&Sair", "Esc"};
    TPopupMenu menu{&form, {&leave}};
    form.SetPopupMenu(&menu);
    QStringList fired;
    leave.OnClick = [&] { fired += "leave"; };
    // B swallows Esc and moves on to D itself, so the form's item must not fire. C records the key
    // but lets it go, and the item answers it afterwards.
    form.B.OnKeyDown = [&](KeyEvent& key) {
        if (key.Is(Qt::Key_Escape)) {
            key.Swallow();
            form.D.SetFocus();
        }
    };
    form.C.OnKeyDown = [&](KeyEvent& key) {
        fired += "C";
        if (key.Is(Qt::Key_F5))
            key.Swallow();
    };
    Start();

    user.Press(form.B, Qt::Key_Escape);
    EXPECT_EQ(form.ActiveControl(), &form.D);
    EXPECT_TRUE(fired.isEmpty());
    user.Press(form.C, Qt::Key_Escape);
    EXPECT_EQ(fired, QStringList({"C", "leave"})) << "a key that the field leaves alone goes on to the shortcut, once";
    user.Press(form.A, Qt::Key_Escape);
    EXPECT_EQ(fired, QStringList({"C", "leave", "leave"}));
}

TEST_F(Focus, AnItemThatNoMenuHoldsAnswersItsShortcutAnywhereInTheForm)
{
    // The first item is in no menu and listens in the whole form; the second is in Box's menu and
    // listens only there.
    TMenuItem loose{&form, form.Lookup, "Ctrl+Del"}, held{&form, "&Incluir", "Ins"};
    TPopupMenu menu{&form, {&held}};
    form.Box.SetPopupMenu(&menu);
    QStringList fired;
    held.OnClick = [&] { fired += "held"; };
    form.Lookup.OnClick = [&] { fired += "loose"; };
    Start();

    // Five presses give three answers. Ins from D is out of the menu's reach, Ctrl+Del gives
    // "loose", and with Lookup locked it gives nothing; then Ins from B gives "held", and Ctrl+Del
    // with the button open again gives "loose".
    user.Press(form.D, Qt::Key_Insert);
    user.Press(form.D, Qt::Key_Delete, Qt::ControlModifier);
    form.Lookup.SetEnabled(false);
    user.Press(form.A, Qt::Key_Delete, Qt::ControlModifier);
    form.Lookup.SetEnabled(true);
    user.Press(form.B, Qt::Key_Insert);
    user.Press(form.A, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(fired, QStringList({"loose", "held", "loose"}));
}

TEST_F(Focus, AnItemMayStandForAButtonUnderItsOwnCaption)
{
    TMenuItem item{&form, "Adiciona", "Ins"};
    TPopupMenu menu{&form, {&item}};
    form.Box.SetPopupMenu(&menu);
    // StandFor lends the item the button's click and state but leaves its caption alone.
    item.StandFor(form.Lookup);
    Start();

    EXPECT_EQ(item.Caption(), "Adiciona");
    EXPECT_EQ(item.Button(), &form.Lookup);
    user.Press(form.B, Qt::Key_Insert);
    form.Lookup.SetEnabled(false);
    user.Press(form.B, Qt::Key_Insert);
    EXPECT_EQ(form.Events(), "-A +Box +B !Lookup") << "a locked button is not pressed by its item";
}

// The menu key opens a field's menu; the item chosen there opens a window that is closed again, as a person adds a line
// to an order and thinks better of it, and the form goes on working.
TEST_F(Focus, AnItemChosenFromAFieldsMenuByTheKeyboardMayOpenAWindow)
{
    TMenuItem item{&form, "Adiciona"};
    TPopupMenu menu{&form, {&item}};
    form.B.SetPopupMenu(&menu);
    item.StandFor(form.Lookup);
    form.Lookup.OnClick = [&] {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu is still open under the window";
        TForm().ShowModal();
        form.log += "done";
    };
    Start();

    // Three rounds, since a menu or a window that was not wound up properly may show only the next
    // time.
    for (int vez = 0; vez < 3; ++vez) {
        user.Focus(form.B);
        // This is the event that Qt sends for the menu key; the keyboard reason sets it apart from
        // a right click.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, {}, form.B.Widget()->mapToGlobal(QPoint{}));
        QApplication::sendEvent(form.B.Widget(), &key);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        // Has to be set up before Enter is pressed, because the window opens and blocks while that
        // key is handled.
        user.ExpectModal<TForm>([&](TForm&) { user.Press(Qt::Key_Escape); });
        user.Press(Qt::Key_Down);
        user.Press(Qt::Key_Return);
        // The click may come only after the menu has closed, so the log is waited for. It is
        // emptied at the end of the round, or the next round would find the old "done" at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.log.contains("done"); }));
        EXPECT_TRUE(form.B.Focused());
        form.Events();
    }
}

TEST_F(Focus, ASpeedButtonsKeyPressesItFromAnywhereInItsFormWhileItCanBeUsed)
{
    TSpeedButton add{&form, Icon::Add, {.hint = "Incluir", .shortcut = "Ctrl+M"}};
    TSpeedButton other{&form, Icon::Add, {.hint = "Incluir na aba", .shortcut = "Ctrl+M"}};
    // Lays the form out anew without Box and Ok, and puts the second button with the same key on
    // the second tab.
    form.SetBody(Column{Row{form.A, form.Lookup, add}, form.B,
                        Tabs{form.Pages, Page{form.First, form.C}, Page{form.Second, form.D, other}}});
    add.OnClick = [&] { form.log += "add"; };
    other.OnClick = [&] { form.log += "other"; };
    // Raises an error if A is left, so the key must press the button without moving the focus.
    form.A.OnExit = [] { Raise("É necessário informar A!"); };
    Start();

    EXPECT_EQ(add.ShownHint(), "Incluir (Ctrl+M)");
    EXPECT_EQ(add.Widget()->toolTip(), add.ShownHint());
    user.Press(form.A, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(form.Events(), "add") << "the exit of A ran, or the key went elsewhere";
    EXPECT_TRUE(form.A.Focused());

    // Locked, hidden or on a tab behind, it leaves the key to the button that is in front.
    add.SetEnabled(false);
    form.A.OnExit = nullptr;
    // Pressing in D brings the second tab forward, so "other" answers, first while "add" is locked
    // and then while it is hidden. In C that tab is behind again and no button answers: "+D other
    // other -D +C".
    user.Press(form.D, Qt::Key_M, Qt::ControlModifier);
    add.SetEnabled(true);
    add.SetVisible(false);
    user.Press(form.D, Qt::Key_M, Qt::ControlModifier);
    user.Press(form.C, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(form.Events(), "+D other other -D +C");
    add.SetVisible(true);
    // Without a key the hint loses its "(Ctrl+M)" as well, and the shortcut does nothing.
    add.SetShortCut({});
    user.Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(form.Events(), "");
    EXPECT_EQ(add.Widget()->toolTip(), "Incluir");
}

TEST_F(Focus, ASpeedButtonsLetterPressesItWithoutLeavingTheField)
{
    // Both captions mark M. Which button answers depends on which of them is in front and open at
    // the time.
    TSpeedButton mark{&form, "&Marcar Todos", Icon::Approve};
    TSpeedButton behind{&form, "&Mais", Icon::Add};
    form.SetBody(Column{Row{form.A, form.Lookup, mark},
                        Tabs{form.Pages, Page{form.First, form.C}, Page{form.Second, form.D, behind}}});
    mark.OnClick = [&] { form.log += "mark"; };
    behind.OnClick = [&] { form.log += "behind"; };
    form.A.OnExit = [] { Raise("É necessário informar A!"); };
    Start();

    EXPECT_TRUE(InputRouter::AnswersItsLetter(mark));
    EXPECT_FALSE(InputRouter::AnswersItsLetter(behind)) << "its tab is behind";
    user.Press(form.A, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(form.Events(), "mark") << "the exit of A ran, or the letter went elsewhere";
    EXPECT_TRUE(form.A.Focused());

    // With its tab in front, the other one takes the letter while the first is locked.
    form.A.OnExit = nullptr;
    user.OpenTab(form.Second);
    EXPECT_FALSE(InputRouter::AnswersItsLetter(behind) || InputRouter::AnswersItsLetter(mark))
        << "the two share the letter, and neither takes the focus";
    user.Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(form.Events(), "") << "a shared letter pressed a button";
    // Locking one button leaves the letter with a single owner, which is pressed at once.
    mark.SetEnabled(false);
    EXPECT_TRUE(InputRouter::AnswersItsLetter(behind));
    form.Events();
    user.Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(form.Events(), "behind");
    EXPECT_FALSE(InputRouter::AnswersItsLetter(form.Lookup)) << "a button without a caption has no letter";
}

TEST_F(Focus, ALetterThatSeveralControlsMarkTakesTheFocusToEachInTurnAndPressesNone)
{
    TButton cancel{&form, "&Cancelar", {.name = "Cancelar"}}, conclude{&form, "&Concluir", {.name = "Concluir"}};
    TLabel caption{&form, "&Código"};
    TSpeedButton copy{&form, "&Copiar", Icon::Copy};
    form.SetBody(Column{Row{form.A, form.Lookup}, Row{cancel, form.B, conclude}, Row{caption, form.C}, copy, form.Ok});
    for (TControl* control : std::initializer_list<TControl*>{&cancel, &conclude, &copy}) {
        control->OnEnter = [this] { form.log += "+" + form.Sender()->Name; };
        control->OnClick = [this] { form.log += "!" + form.Sender()->Name; };
    }
    // Has to follow the loop, which gives the button a handler that logs its name, and this button
    // was given none.
    copy.OnClick = [this] { form.log += "copy"; };
    Start();

    // Presses Alt+C and gives the name of the control that then has the focus, so that a row of
    // calls reads as the way round.
    const auto altC = [&] {
        user.Press(Qt::Key_C, Qt::AltModifier);
        return form.ActiveControl() ? form.ActiveControl()->Name : QString("none");
    };
    EXPECT_EQ(altC(), "Cancelar");
    EXPECT_EQ(altC(), "Concluir");
    EXPECT_EQ(altC(), "C") << "a caption takes the focus to the field that it names";
    EXPECT_EQ(altC(), "Cancelar") << "and round again; the speed button is passed by";
    // B lies between the two buttons in the layout, so the turn goes on from there to Concluir and
    // does not start again at Cancelar.
    user.Focus(form.B);
    EXPECT_EQ(altC(), "Concluir") << "the next after the focus";
    form.Events();
    user.Press(Qt::Key_Return);
    EXPECT_EQ(form.Events(), "!Concluir");
    EXPECT_TRUE(InputRouter::AnswersItsLetter(cancel) && InputRouter::AnswersItsLetter(caption));
    EXPECT_FALSE(InputRouter::AnswersItsLetter(copy));

    // A letter that one control marks still acts at once, and so does a shared one whose other controls are off.
    user.Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(form.Events(), "+Ok !Ok");
    // Locking C also takes its caption out of the round. The speed button is then the only one
    // left with the letter, and is pressed where it was passed by before.
    for (TControl* off : std::initializer_list<TControl*>{&cancel, &conclude, &form.C})
        off->SetEnabled(false);
    user.Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(form.Events(), "copy");
    EXPECT_TRUE(InputRouter::AnswersItsLetter(copy));
}

} // namespace

TEST(MainMenu, AMenuOpenedByItsLetterTakesEnterForItsFirstEntry)
{
    TForm form("Menu");
    TEdit edit{&form};
    TMenuItem area{&form, "&Arquivo"}, hidden{&form, "Oculto"}, off{&form, "Desligado"}, first{&form, "&Abrir"},
        second{&form, "&Fechar"};
    TMainMenu menu{&form, {&area}};
    // The two entries ahead of "Abrir" are hidden and locked, so it is the first that can be
    // chosen, and Enter must take it without an arrow key.
    area.Add({&hidden, &off, &first, &second});
    hidden.SetVisible(false);
    off.SetEnabled(false);
    QStringList fired;
    first.OnClick = [&] { fired += "Abrir"; };
    second.OnClick = [&] { fired += "Fechar"; };
    form.SetBody(Column{edit});
    form.Show();

    User user;
    user.Press(edit, Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    user.Press(Qt::Key_Return);
    // The entry's handler may run only after the menu has closed, which need not be within the key
    // press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fired.isEmpty(); }));
    EXPECT_EQ(fired, QStringList{"Abrir"});
}

TEST(Tabs, CtrlTabTurnsOnlyToTheTabsOffered)
{
    TForm form("Abas");
    TEdit first{&form}, second{&form}, third{&form};
    TPageControl pages{&form};
    TTabSheet one{&form, "Um"}, two{&form, "Dois"}, three{&form, "Três"};
    form.SetBody(Column{Tabs{pages, Page{one, first}, Page{two, second}, Page{three, third}}});
    two.SetTabVisible(false);
    form.Show();

    User user;
    user.Focus(first);
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages.ActivePage(), &three);
    user.Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages.ActivePage(), &one);
    user.Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    // Going back from the first tab wraps round to the last, and the hidden second one is passed
    // over in both directions.
    EXPECT_EQ(pages.ActivePage(), &three);
}

TEST(Tabs, ATabTurnedToByItsLetterPutsTheFocusOnItsFirstFieldAndTabGoesOnFromThere)
{
    TForm form("Abas");
    TEdit head{&form, {.name = "head"}}, client{&form, {.name = "client"}}, city{&form, {.name = "city"}};
    TEdit carrier{&form, {.name = "carrier"}}, freight{&form, {.name = "freight"}}, price{&form, {.name = "price"}};
    TPageControl pages{&form};
    TTabSheet general{&form, "&Geral"}, freights{&form, "&Fretes"}, prices{&form, "&Preços"};
    TButton search{&form, "&Procurar", {.name = "search"}};
    form.SetBody(Column{
        head,
        Tabs{pages, Page{general, Column{client, city}}, Page{freights, Column{carrier, freight}}, Page{prices, price}},
        search});
    QStringList clicked;
    search.OnClick = [&] { clicked += "search"; };
    form.Show();

    User user;
    // Gives the active control's name, and checks on each call that Qt has its keyboard focus on
    // the same control.
    const auto focused = [&] {
        const TControl* active = form.ActiveControl();
        EXPECT_TRUE(!active || active->FocusWidget()->hasFocus()) << "the widget drawn focused is the active one";
        return active ? active->Name : QString("none");
    };
    user.Focus(city);
    user.Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(freights.IsCurrent());
    EXPECT_EQ(focused(), "carrier") << "not the tab bar, which Tab never stops at";
    user.Screenshot(form, "Abas_letra");
    user.Press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "freight");

    // The tab already current, from a field outside the tabs; from within its page the focus stays where it is.
    user.Focus(head);
    user.Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(focused(), "carrier");
    user.Focus(freight);
    user.Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(focused(), "freight");

    // A letter shared with a button still takes turns, and presses nothing.
    const auto altP = [&] {
        user.Press(Qt::Key_P, Qt::AltModifier);
        return focused();
    };
    EXPECT_EQ(altP(), "price");
    EXPECT_TRUE(prices.IsCurrent());
    EXPECT_EQ(altP(), "search");
    EXPECT_EQ(altP(), "price");
    EXPECT_TRUE(clicked.isEmpty());

    // A change handler that places the focus itself has the last word.
    pages.OnChange = [&] {
        if (general.IsCurrent())
            city.SetFocus();
    };
    user.Press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(focused(), "city");
}

TEST(MainMenu, AMenuClosedByEscKeepsItsTitleLitUntilASecondEscGivesTheKeysBack)
{
    TForm form("Menu");
    TEdit first{&form}, second{&form};
    TMenuItem area{&form, "&Arquivo"}, open{&form, "&Abrir"};
    TMainMenu menu{&form, {&area}};
    area.Add({&open});
    form.SetBody(Column{first, second});
    form.Show();
    auto* bar = form.Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect title = bar->actionGeometry(bar->actions().at(0));
    // Looks for the highlight colour along the middle row of the title, leaving out two pixels at
    // either end. One pixel is enough, as the caption covers part of the row.
    const auto lit = [&] {
        const QImage picture = bar->grab().toImage();
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        for (int x = title.left() + 2; x < title.right() - 2; ++x)
            if (picture.pixelColor(x, title.center().y()) == highlight)
                return true;
        return false;
    };
    EXPECT_FALSE(lit());

    User user;
    user.Press(first, Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    // The first Esc is sent to the open menu and the second to the bar, because that is where the
    // keys are at each point.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    // The keys stay on the menu's title, and the title shows it.
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_TRUE(lit()) << "the keys are on the title, which looks as if nothing had them";
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(first.Focused());
    EXPECT_FALSE(lit());
}

TEST(Tabs, ThePageThatLocksTheControlTheTurnFocusedGivesTheFocusToItsNextOne)
{
    TForm form("Abas");
    TEdit first{&form};
    TButton passo{&form, "Passo"};
    TEdit pasta{&form};
    TPageControl pages{&form};
    TTabSheet one{&form, "Um"}, two{&form, "Dois"};
    form.SetBody(Column{Tabs{pages, Page{one, first}, Page{two, Column{passo, pasta}}}});
    // The turn first puts the focus on the page's first control, the button, and this handler then
    // locks it. The focus must move on to the field after it.
    pages.OnChange = [&] { passo.SetEnabled(!two.IsCurrent()); };
    form.Show();

    User user;
    user.Focus(first);
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages.ActivePage(), &two);
    EXPECT_EQ(form.ActiveControl(), &pasta);
}

// Under a real display the window system hands the activation back some time after a modal form has gone, and Qt
// then gives the keyboard to a widget of its own choosing; the form's control must have it again.
struct AfterARealModalLoop : Focus {
    // Without a runner, ShowModal runs a real event loop. The fixture's form already exists at
    // this point, and TearDown puts the runner back before it is destroyed.
    void SetUp() override { runner = Application::SetModalRunner(nullptr); }
    void TearDown() override { Application::SetModalRunner(runner); }

    void RunModal(TForm& modal)
    {
        // ShowModal returns only when the form has a result, so the timer that sets one must be
        // running beforehand. It switches itself off at its first tick, so that it does not fire
        // again while the form closes.
        TTimer close{&modal, 1};
        close.OnTimer = [&] {
            close.SetEnabled(false);
            modal.SetModalResult(ModalResult::Ok);
        };
        close.SetEnabled(true);
        modal.ShowModal();
    }

    // Lets events run for about 300 ms, ten rounds of 30, so that an activation that comes late
    // has arrived before the focus is checked.
    static void Settle()
    {
        for (int round = 0; round < 10; ++round)
            QTest::qWait(30);
    }

    // Compares the form's own record with Qt's, as the two can part when Qt picks a widget by
    // itself.
    void ExpectKeyboardOn(TControl& control)
    {
        EXPECT_EQ(form.ActiveControl(), &control);
        EXPECT_EQ(QApplication::focusWidget(), control.FocusWidget());
    }

    Application::ModalRunner runner;
};

TEST_F(AfterARealModalLoop, TheOpenersControlHasTheKeyboardAgain)
{
    Start();
    form.A.SetFocus();
    Settle();
    TF_Foco dialog;
    // The modal form is opened in two ways: from a speed button, which leaves the focus on A, and
    // later straight from code with D focused, on another page.
    form.Lookup.OnClick = [&] { RunModal(dialog); };
    user.Click(form.Lookup);
    Settle();
    ExpectKeyboardOn(form.A);
    form.D.SetFocus();
    Settle();
    RunModal(dialog);
    Settle();
    ExpectKeyboardOn(form.D);
}

// A press on a button that takes the focus from a field is the user's click, even when the mouse went up while the
// field's exit handler ran: only a dialog in between, which that release answered, ends it.
TEST_F(Focus, APressWhoseReleaseCameWhileTheFocusMovedStillClicks)
{
    Start();
    form.B.SetFocus();
    form.Events();
    QWindow* window = form.Widget()->window()->windowHandle();
    ASSERT_TRUE(window);
    // The mouse events go to the window and not to the button, so Qt itself finds the widget under
    // the point. The button's centre is therefore given in the window's coordinates.
    const QPoint at = form.Ok.Widget()->mapTo(form.Widget()->window(), form.Ok.Widget()->rect().center());
    bool dialogo = false;
    form.B.OnExit = [&] {
        form.log += "-B";
        if (dialogo)
            Warn("aviso");
        // The release arrives while the press is still being handled, before the button has the
        // focus. The click must be made all the same: "+Ok !Ok".
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    };
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    EXPECT_EQ(form.Events(), "-B -Box +Ok !Ok");

    form.B.SetFocus();
    form.Events();
    // Now a warning opens before the release, so the button still gets the focus but is not
    // pressed, and "!Ok" is missing from the log.
    dialogo = true;
    user.Expect("aviso");
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    EXPECT_EQ(form.Events(), "-B -Box +Ok");
}
