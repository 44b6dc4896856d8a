/*
 * Plays the person at the keyboard and mouse: turns presses, clicks and picks into Qt events, and
 * answers dialogs, errors and modal forms from a list of expectations. An expectation must be
 * stated before the action that sets it off, because the answer is given inside that action.
 * Script holds the list and stands in for the dialog responder, the modal runner and the error
 * handler while the User lives. Actions on a control first go through Reach, which brings up its
 * form and tabs, and let the application settle before they return, so that the test's next line
 * sees the result.
 */
#include "testing/User.h"

#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassName.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Look.h"
#include "testing/Test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>

namespace {

// One thing that the test has announced. A modal form is recognised by `matches`, and its `text`
// is just the class name for failure messages; the other kinds are recognised by `text`.
struct Expectation {
    enum class Kind { Message, Input, File, Error, Modal };

    Kind kind;
    QString text;
    DialogReply reply;
    bool (*matches)(TForm&) = nullptr;
    std::function<void(TForm&)> script;
    int depth = 0; // how many modal scripts were running when it was stated
};

using Kind = Expectation::Kind;

bool Holds(QString text, QString part)
{
    // The pair CR LF goes first; were the single CR replaced before it, one line break would
    // become two. So "a\r\nb" holds "a\nb".
    for (QString* each : {&text, &part})
        each->replace("\r\n", "\n").replace('\r', '\n');
    return text.contains(part);
}

bool Offers(Answers offered, Answer answer)
{
    if (answer == Answer::Cancel)
        return offered == Answers::OkCancel || offered == Answers::YesNoCancel;
    if (answer == Answer::No)
        return offered == Answers::YesNo || offered == Answers::YesNoCancel;
    // Ok or Yes is left here, and Ok belongs to the Ok dialogs as Yes does to the others. Ok to a
    // YesNo compares true with false and is refused; Yes to a YesNoCancel compares false with
    // false and is accepted.
    return (answer == Answer::Ok) == (offered == Answers::Ok || offered == Answers::OkCancel);
}

QString Describe(const TControl& control)
{
    const auto* bound = dynamic_cast<const TFieldControl*>(&control);
    const QStringList clues{control.Name, control.Caption(), control.Hint(), bound ? bound->DataField() : QString()};
    return ClassNameOf(typeid(control)) + " \"" + clues.join(' ').simplified() + '"';
}

void Settle()
{
    // Idle work runs on both sides of the event queue, since handling the events may leave more of
    // it.
    Application::Idle();
    QApplication::processEvents();
    Application::Idle();
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // An open menu holds the keyboard, as it does a person's.
    if (const QPointer<QWidget> popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // The press may close and destroy the menu, so the pointer is tested again before the
        // release.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            if (popup)
                QApplication::sendEvent(popup, &event);
            Application::Idle();
        }
        return;
    }
    const Watched<TForm> form = Application::ActiveForm();
    if (!form) {
        ADD_FAILURE() << "There is no form to take the key";
        return;
    }
    // The press may close the form, as Escape does to many a dialog, and then its release has
    // nowhere to go. The focus is read anew for both events: after a Tab, the release reaches the
    // control that the press moved to.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!form || !form->Visible())
            break;
        QKeyEvent event(type, key, modifiers, text);
        QWidget* window = form->Widget();
        QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &event);
        Application::Idle();
    }
}

void SendMouse(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers,
               std::initializer_list<QEvent::Type> types)
{
    // A handler of one event may destroy the widget; the rest of the click is then dropped.
    const QPointer<QWidget> alive = &widget;
    for (const QEvent::Type type : types) {
        if (!alive)
            break;
        // Qt reports the buttons still held after the event, so a release no longer counts the
        // left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton, held, modifiers);
        QApplication::sendEvent(&widget, &event);
    }
    Settle();
}

// A check box or a radio button answers only over its mark and its text.
QPoint ClickPoint(const QWidget& widget)
{
    const bool marked = widget.inherits("QCheckBox") || widget.inherits("QRadioButton");
    // Near the left edge, at mid-height, lies the mark; the centre of a wide box may fall beyond a
    // short caption.
    return marked ? QPoint(7, widget.height() / 2) : widget.rect().center();
}

void PickInCombo(QComboBox& box, int item)
{
    box.setCurrentIndex(item);
    // Qt emits `activated` for a choice by the user but not for setCurrentIndex, so handlers that
    // wait for it need it sent by hand. It goes out even if the item was already the current one.
    Q_EMIT box.activated(item);
    Settle();
}

bool InMenu(const TMenu& menu, const TMenuItem& wanted)
{
    const auto items = menu.Items();
    return std::any_of(items.begin(), items.end(), [&](const TMenuItem* item) {
        // A submenu that is disabled or hidden is not searched, as the user could not open it. The
        // wanted item's own state is not looked at here; Choose tests it later.
        return item == &wanted || (item->Usable() && InMenu(*item, wanted));
    });
}

void ExpectPresentable(const TForm& form)
{
    const QSize least = form.Widget()->minimumSizeHint();
    // boundedTo takes the smaller of each dimension, so the result differs if either is too large:
    // 1400x600 on a screen of 1280x800 gives 1280x600 and fails.
    if (least.boundedTo(Look::ScreenSize()) != least)
        ADD_FAILURE() << form.ClassName() << " needs " << least.width() << 'x' << least.height()
                      << " pixels: move a part of it to a tab or into a Scroll";
    // A control bound to an open data set but without a field names a column that the data set
    // lacks. A closed data set proves nothing and is passed over.
    for (const TFieldControl* control : form.ControlsOf<TFieldControl>())
        if (control->Visible() && control->DataSet() && control->DataSet()->Active() && !control->Field())
            ADD_FAILURE() << "The data set of " << Describe(*control) << " has no such field";
}

} // namespace

struct User::Script {
    // The next of that kind; those of the innermost script come first.
    std::optional<Expectation> Take(Kind kind, const std::function<bool(const Expectation&)>& fits)
    {
        // Picks one candidate and tries no other, so expectations of a kind must come true in the
        // order stated. The strict comparison keeps the earliest among equals: with A at depth 0,
        // then B and C at depth 1, B is next. If B does not fit, nothing is taken.
        auto next = waiting.end();
        for (auto each = waiting.begin(); each != waiting.end(); ++each)
            if (each->kind == kind && (next == waiting.end() || each->depth > next->depth))
                next = each;
        if (next == waiting.end() || !fits(*next))
            return std::nullopt;
        // A copy, because the script of a modal form may state new expectations while it runs, and
        // `waiting` then changes under it.
        const Expectation taken = *next;
        waiting.erase(next);
        return taken;
    }

    void Add(Expectation expectation)
    {
        // Stamped here, so that what a running modal script states is served before what was left
        // waiting outside it.
        expectation.depth = depth;
        waiting.push_back(std::move(expectation));
    }

    void Surprise(const QString& what)
    {
        // Twenty surprises are only reported; the twenty-first also calls Abort.
        ADD_FAILURE() << "Unexpected " << what;
        // Code that asks until it likes the answer must not hang the test.
        if (++surprises > 20)
            Abort();
    }

    DialogReply OnDialog(const DialogRequest& request)
    {
        using Type = DialogRequest::Type;
        // Kept before it is matched, so that Dialogs() shows the unexpected ones too.
        dialogs.push_back(request);
        const Kind kind = request.type == Type::Message ? Kind::Message
                          : request.type == Type::Input ? Kind::Input
                                                        : Kind::File;
        if (const auto expected = Take(kind, [&](const Expectation& next) { return Holds(request.text, next.text); })) {
            // Reported, yet the answer is still returned, so the code under test goes on as the
            // test meant it to.
            if (kind == Kind::Message && !Offers(request.offered, expected->reply.answer))
                ADD_FAILURE() << "The dialog does not offer the answer given: " << request.text;
            return expected->reply;
        }
        if (user.OnOtherDialog)
            return user.OnOtherDialog(request);
        Surprise("dialog \"" + request.title + "\": " + request.text);
        // The reply that refuses: Cancel, or No where the question has just Yes and No.
        return {request.offered == Answers::YesNo ? Answer::No : Answer::Cancel};
    }

    void OnError(const std::exception& error)
    {
        if (Take(Kind::Error, [&](const Expectation& next) { return Holds(error.what(), next.text); }))
            return;
        // The test's own handler comes after the stated expectations and before the failure, as it
        // does for dialogs and modal forms.
        if (user.OnOtherError)
            return user.OnOtherError(error);
        Surprise(QString("error: ") + error.what());
    }

    void OnModal(TForm& form)
    {
        const auto expected = Take(Kind::Modal, [&](const Expectation& next) { return next.matches(form); });
        if (!expected && user.OnOtherModal)
            return user.OnOtherModal(form);
        if (!expected)
            return Surprise("modal form " + form.ClassName());

        // The script may destroy the form, so it is not touched afterwards unless the watch still
        // holds.
        const Watched<TForm> alive = &form;
        // Raised for as long as the script runs, nested modal forms included, and put back on
        // leaving.
        const Temporarily inner(depth, depth + 1);
        Settle();
        try {
            expected->script(form);
        } catch (const std::exception& error) {
            // Reported here, so that a failing script does not unwind through the code that opened
            // the form.
            ADD_FAILURE() << "The script of " << expected->text << " raised: " << error.what();
        }
        Settle();
        // The caller resumes as soon as this returns, as if the form had been closed, so the
        // script must really have closed it.
        if (alive && alive->Visible())
            ADD_FAILURE() << "The script left " << expected->text << " open";
    }

    User& user;
    std::vector<Expectation> waiting;
    std::vector<DialogRequest> dialogs;
    int depth = 0, surprises = 0;

    // Declared after the members that they use, so that these are ready when the first call comes.
    // Both lambdas hold `this`, and ~User puts the former responder and runner back; `errors`
    // undoes itself.
    DialogResponder outerResponder =
        SetDialogResponder([this](const DialogRequest& request) { return OnDialog(request); });
    Application::ModalRunner outerRunner = Application::SetModalRunner([this](TForm& form) { OnModal(form); });
    Temporarily<Event<const std::exception&>> errors{OnUnhandledError, {this, &Script::OnError}};
};

User::User() : script(new Script{*this}) {}

User::~User()
{
    // Work still pending may yet bring an expected dialog or error, so it runs before the check
    // and while the Script still answers.
    Application::Idle();
    Verify();
    SetDialogResponder(script->outerResponder);
    Application::SetModalRunner(script->outerRunner);
}

void User::Expect(const QString& text, Answer answer)
{
    script->Add({Kind::Message, text, {answer}});
}

void User::ExpectError(const QString& text)
{
    script->Add({Kind::Error, text});
}

void User::ExpectInput(const QString& prompt, std::optional<QString> reply)
{
    // No reply cancels the dialog; an empty string is a reply, and accepts it with nothing typed.
    script->Add({Kind::Input, prompt, {reply ? Answer::Ok : Answer::Cancel, reply.value_or(QString())}});
}

void User::ExpectFile(std::optional<QString> path)
{
    // No text is stated, so whatever file dialog comes next fits.
    script->Add({Kind::File, {}, {path ? Answer::Ok : Answer::Cancel, path.value_or(QString())}});
}

void User::ExpectModal(const std::type_info& type, bool (*matches)(TForm&), std::function<void(TForm&)> steps)
{
    script->Add({Kind::Modal, ClassNameOf(type), {}, matches, std::move(steps)});
}

void User::Verify()
{
    // Indexed by Kind, so the order must follow that enum.
    const char* const kinds[] = {"message", "input dialog", "file dialog", "error", "modal form"};
    // A test that stopped at a skip never reached what it expected.
    const bool skipped = testing::Test::IsSkipped();
    // Empties the list as it reads it, so that the destructor does not report again what an
    // earlier call to Verify reported.
    for (const Expectation& missed : std::exchange(script->waiting, {}))
        if (!skipped)
            ADD_FAILURE() << "The expected " << kinds[static_cast<int>(missed.kind)] << " never came: " << missed.text;
}

const std::vector<DialogRequest>& User::Dialogs() const
{
    return script->dialogs;
}

// Brings the control to where the user could act on it, or returns false. The form comes first,
// then the tabs around the control, and only then is the control's own state judged, since opening
// a page may change it.
bool User::Reach(TControl& control)
{
    const auto refuse = [&](const char* why) {
        ADD_FAILURE() << "The user cannot reach " << Describe(control) << ": " << why;
        return false;
    };
    TForm& form = *control.ParentForm();
    if (Application::ActiveForm() != &form) {
        if (Application::ModalForm() && Application::ModalForm() != &form)
            return refuse("a modal form is in the way");
        // A native window exists once a form has been shown. Hidden with one, the form was closed,
        // and the user could not bring it back; without one, it was never shown, and is shown now.
        if (!form.Visible() && form.Widget()->windowHandle())
            return refuse("its form was closed");
        form.Show();
    }
    Settle();

    // Outermost page first, as an inner tab bar cannot be clicked until the page around it shows.
    // OpenTab calls Reach on the bar itself, which has fewer pages around it, so the recursion
    // ends.
    for (TTabSheet* page : PagesOf(control)) {
        if (!page->IsCurrent())
            OpenTab(*page);
        if (!page->IsCurrent())
            return false;
    }
    return control.Usable() || refuse(form.Contains(&control) ? "it is disabled or hidden" : "it is in no layout");
}

// May return without the focus, for instance when the control being left keeps it, so callers that
// need it ask Focused() afterwards.
void User::Focus(TControl& control)
{
    if (Reach(control))
        Guarded([&] { control.SetFocus(); });
    Settle();
}

void User::Type(TControl& control, const QString& text)
{
    const Watched<TControl> alive = &control;
    // Taken now, because after the focus moves there may be no control left to describe.
    const QString described = Describe(control);
    Focus(control);
    if (!alive) {
        ADD_FAILURE() << "Cannot type in " << described << ": it went away as it took the focus";
        return;
    }
    if (!control.Focused()) {
        const TControl* holder = control.ParentForm()->ActiveControl();
        ADD_FAILURE() << "Cannot type in " << described << ": the focus stays on "
                      << (holder ? Describe(*holder) : QString("no control"));
        return;
    }
    // The old content is selected so that the first key replaces it, where otherwise the text
    // would be added to it.
    QWidget* widget = control.Widget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->selectAll();
    else if (auto* line =
                 widget->inherits("QComboBox") ? widget->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(widget))
        line->selectAll();
    // Typing nothing would leave the selected content in place, so it is deleted.
    if (text.isEmpty())
        Press(Qt::Key_Delete);
    Type(text);
}

void User::Type(const QString& text)
{
    // Keys go to whatever holds the focus at that moment: "ab\tc" types "ab", leaves by Tab and
    // types "c" in the next control. Letters carry the capital's key code but their own text, so
    // 'a' is sent as 0x41 with "a".
    for (const QChar character : text)
        if (character == '\t' || character == '\n')
            Press(character == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            SendKey(character.toUpper().unicode(), Qt::NoModifier, character);
    Settle();
}

void User::TypeAndLeave(TControl& control, const QString& text)
{
    const Watched<TControl> alive = &control;
    Type(control, text);
    // The text may already have moved the focus or closed the form; another Tab would then leave
    // the wrong control.
    if (alive && control.Focused() && control.ParentForm()->Visible())
        Press(Qt::Key_Tab);
}

void User::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    static const QMap<int, QString> controlKeys = {{Qt::Key_Return, "\r"},
                                                   {Qt::Key_Enter, "\r"},
                                                   {Qt::Key_Tab, "\t"},
                                                   {Qt::Key_Backspace, "\b"},
                                                   {Qt::Key_Escape, "\x1B"}};
    // Qt's codes up to 0xFF are characters, and the special keys lie far above. Qt::Key_A gives
    // "a", or "A" with Shift; Ctrl+A and F5 find nothing in the table and carry no text.
    const bool printable = key <= 0xFF && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    const QString letter = printable ? QString(QChar(key)) : controlKeys.value(key);
    SendKey(key, modifiers, modifiers & Qt::ShiftModifier ? letter : letter.toLower());
    Settle();
}

void User::Press(TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const Watched<TControl> alive = &control;
    Focus(control);
    // A form is accepted without the focus, which one of its controls usually has.
    if (alive && (control.Focused() || &control == control.ParentForm()))
        Press(key, modifiers);
}

void User::ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers)
{
    SendMouse(widget, point, modifiers, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void User::DoubleClickAt(QWidget& widget, QPoint point)
{
    // In Qt the double-click event takes the place of the second press, and a release of its own
    // follows.
    SendMouse(widget, point, {},
              {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
               QEvent::MouseButtonRelease});
}

void User::Click(TControl& control)
{
    if (Reach(control))
        ClickAt(*control.Widget(), ClickPoint(*control.Widget()));
}

void User::DoubleClick(TControl& control)
{
    if (Reach(control))
        DoubleClickAt(*control.Widget(), ClickPoint(*control.Widget()));
}

void User::Check(TCheckBox& box, bool checked)
{
    // A click toggles, so a box already in the wanted state is left alone.
    if (Reach(box) && box.Checked() != checked)
        Click(box);
}

void User::Pick(TControl& control, const QString& caption)
{
    if (!Reach(control))
        return;
    auto* fixed = dynamic_cast<TChoiceControl*>(&control);
    auto* box = qobject_cast<QComboBox*>(control.Widget());
    const int item = fixed ? fixed->IndexOf(caption) : box ? box->findText(caption) : -1;
    if (item < 0) {
        ADD_FAILURE() << Describe(control) << " has no item " << caption;
        return;
    }
    if (fixed)
        return Pick(*fixed, item);
    Focus(control);
    // The index is looked up again, as taking the focus may have run code that refilled the list.
    if (control.Focused())
        PickInCombo(*box, box->findText(caption));
}

void User::PickDate(TDateEdit& edit, TDateTime day)
{
    // Alt+Down drops the calendar, which is then looked for inside the popup now open. The day is
    // given by the calendar's own signal, so no cell has to be found and clicked.
    Press(edit, Qt::Key_Down, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    auto* calendar = popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    if (!calendar) {
        ADD_FAILURE() << Describe(edit) << " dropped no calendar";
        return;
    }
    Q_EMIT calendar->clicked(QDate(day.Year(), day.Month(), day.Day()));
    Settle();
}

void User::Pick(TChoiceControl& control, int item)
{
    Focus(control);
    if (!control.Focused())
        return;
    // Items count from 0. The range is tested first, so that the list is not indexed outside it.
    if (item < 0 || item >= control.Count() || !control.Items()[item].enabled) {
        ADD_FAILURE() << "Item " << item << " of " << Describe(control) << " is disabled or missing";
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(control.Widget()))
        return PickInCombo(*box, item);
    if (auto* list = qobject_cast<QListWidget*>(control.Widget())) {
        // The item's rectangle is relative to the viewport; unless scrolled into view, its centre
        // could lie outside the part that takes clicks.
        list->scrollToItem(list->item(item));
        return ClickAt(*list->viewport(), list->visualItemRect(list->item(item)).center());
    }
    // Neither a combo nor a list, so it is a group of buttons. This relies on Qt finding them in
    // the order of the items.
    QWidget& button = *control.Widget()->findChildren<QAbstractButton*>().at(item);
    ClickAt(button, ClickPoint(button));
}

std::vector<TTabSheet*> User::PagesOf(const TControl& control)
{
    std::vector<TTabSheet*> pages;
    // Starts at the parent, so a page is not among its own pages, and inserts at the front, so the
    // outermost ends up first.
    for (TControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* page = dynamic_cast<TTabSheet*>(parent))
            pages.insert(pages.begin(), page);
    return pages;
}

void User::OpenTab(TTabSheet& page)
{
    TPageControl* tabs = page.PageControl();
    if (!tabs || !page.TabVisible()) {
        ADD_FAILURE() << "The tab " << page.Caption() << " is not offered";
        return;
    }
    if (!Reach(*tabs) || page.IsCurrent())
        return;
    const auto pages = tabs->Pages();
    // The cast is unchecked: the page control's focus widget must be its QTabBar, with its tabs in
    // the order of Pages(), as the position there picks the tab to click.
    auto& bar = static_cast<QTabBar&>(*tabs->FocusWidget());
    ClickAt(bar, bar.tabRect(static_cast<int>(std::find(pages.begin(), pages.end(), &page) - pages.begin())).center());
}

void User::Choose(TMenuItem& item)
{
    auto& form = static_cast<TForm&>(*item.Owner());
    if (!Reach(form))
        return;
    bool offered = false;
    for (TMenu* menu : form.ComponentsOf<TMenu>()) {
        // A menu item is itself a TMenu and is skipped here; items are reached by InMenu from the
        // menu that holds them.
        if (offered || dynamic_cast<TMenuItem*>(menu) || !InMenu(*menu, item))
            continue;
        const auto* popup = dynamic_cast<TPopupMenu*>(menu);
        // OnPopup runs first, as it would when the user opens the menu, because it may enable or
        // hide items. That is why the item's own state is tested after this loop.
        offered = !popup || Guarded(popup->OnPopup);
    }
    if (!offered || !item.Usable()) {
        ADD_FAILURE() << "The menu item " << item.Caption() << " is disabled, hidden or in no menu";
        return;
    }
    item.Trigger();
    Settle();
}

void User::Close(TForm& form)
{
    if (!Reach(form))
        return;
    QCloseEvent event;
    // A close event, as from the window's title bar, leaves the form its say; it may still be open
    // afterwards.
    QApplication::sendEvent(form.Widget(), &event);
    Settle();
}

void User::WaitFor(TTimer& timer)
{
    if (timer.Enabled())
        timer.Tick();
    else
        ADD_FAILURE() << "The timer is not running";
    Settle();
}

QString User::Screenshot(TForm& form, const QString& name)
{
    if (!form.Visible())
        form.Show();
    // Each level of a layout settles in a turn of its own.
    for (int turn = 0; turn < 3; ++turn)
        Settle();
    // Taking a picture also checks the form's size and its bound fields.
    ExpectPresentable(form);
    const QString path = KeptPath("screens/" + (name.isEmpty() ? form.ClassName() : name) + ".png");
    EXPECT_TRUE(form.Widget()->grab().save(path)) << path;
    return path;
}
