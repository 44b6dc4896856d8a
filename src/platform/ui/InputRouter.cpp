#include "platform/ui/InputRouter.h"

#include "platform/ui/Application.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Displays.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"
#include "platform/ui/Widgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {

KeyEvent KeyOf(const QKeyEvent& event)
{
    const int key = event.key() == Qt::Key_Enter     ? Qt::Key_Return
                    : event.key() == Qt::Key_Backtab ? Qt::Key_Tab
                                                     : event.key();
    return {key, event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)};
}

QChar CharacterOf(const QKeyEvent& event)
{
    const bool typed = event.text().size() == 1 && event.key() != Qt::Key_Delete && event.key() != Qt::Key_Tab &&
                       !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return typed ? event.text().front() : QChar();
}

// Who hears a key, in order.
std::vector<Watched<TControl>> Listeners(TForm& form)
{
    if (!form.ActiveControl())
        return {&form};
    if (!form.KeyPreview)
        return {form.ActiveControl()};
    return {&form, form.ActiveControl()};
}

bool PressButton(TForm& form, bool TButton::*role)
{
    for (TButton* button : form.ControlsOf<TButton>())
        if (button->*role && button->Usable()) {
            // Esc must get the user out of a field that refuses to be left.
            if (!button->IsCancel)
                button->SetFocus();
            if (button->IsCancel || button->Focused())
                button->Click();
            return true;
        }
    return false;
}

bool IsRouted(QEvent::Type type)
{
    constexpr QEvent::Type routed[] = {QEvent::KeyPress,
                                       QEvent::KeyRelease,
                                       QEvent::ShortcutOverride,
                                       QEvent::MouseButtonPress,
                                       QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick,
                                       QEvent::ContextMenu,
                                       QEvent::Wheel,
                                       QEvent::FocusIn};
    return std::find(std::begin(routed), std::end(routed), type) != std::end(routed);
}

} // namespace

void InputRouter::Install()
{
    static QPointer<InputRouter> router;
    if (!router)
        qApp->installEventFilter(router = new InputRouter(qApp));
}

bool InputRouter::eventFilter(QObject* receiver, QEvent* event)
{
    if (!IsRouted(event->type()) || event == delivering || !receiver->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*receiver);
    TControl* control = TControl::Of(&widget);
    if (!control || qobject_cast<QMenuBar*>(receiver))
        return false;
    TForm& form = *control->ParentForm();

    switch (event->type()) {
    case QEvent::ShortcutOverride: // Qt's own shortcuts would move the focus and click behind the form's back
        event->accept();
        return true;
    // The key has had its whole way, its widget and that widget's parents included. Left ignored by the widget, Qt
    // would hand it on to each parent, and each would route it again: a handler would run once for every level.
    case QEvent::KeyPress:
        form.UserAction([&] { KeyDown(form, widget, static_cast<QKeyEvent&>(*event)); });
        event->accept();
        return true;
    case QEvent::KeyRelease:
        form.UserAction([&] { KeyUp(form, widget, static_cast<QKeyEvent&>(*event)); });
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
        return !Press(*control, widget, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonDblClick:
        return !Press(*control, widget, static_cast<QMouseEvent&>(*event)) ||
               RunClick(*control, widget, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return RunClick(*control, widget, static_cast<QMouseEvent&>(*event));
    case QEvent::ContextMenu:
        return OpenPopupMenu(*control, widget);
    case QEvent::Wheel: // a combo box or a tab that the mouse merely passes over must not change
        return !control->Focused() && (widget.inherits("QComboBox") || widget.inherits("QTabBar"));
    default:
        // Qt forgets that focus was moved by keyboard; the style must draw it however it came.
        widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
        if (control != form.ActiveControl())
            QTimer::singleShot(0, form.Widget(), [&form] { form.focus->SyncWidgets(); });
        return false;
    }
}

void InputRouter::KeyDown(TForm& form, QWidget& receiver, QKeyEvent& event)
{
    KeyEvent key = KeyOf(event);
    const Watched<TControl> active = form.ActiveControl();
    const bool wanted = active && active->WantsKey(key);
    if (wanted && key.key == Qt::Key_Escape)
        return Deliver(form, receiver, event);

    // A handler that moves the focus, or opens a window, has used the key up: once the window has closed, the key
    // must not go on to press what the handler pressed for it (a look-up button on F3, a default button on Enter).
    const int modals = FormList::Instance().modalsShown;
    const auto focusMoved = [&] {
        return form.ActiveControl() != active || FormList::Instance().modalsShown != modals;
    };
    // A field's own handling of a key comes before the form's shortcut for that key, as Esc that takes the user back
    // to another field where the form's "Sair" answers Esc.
    const bool ownFirst = active && active.Get() != &form && active->OnKeyDown && FindShortcut(form, key);
    if (ownFirst) {
        active->Fire([&] { active->OnKeyDown(key); });
        if ((key.key == 0 && event.key() != 0) || focusMoved())
            return;
    }
    if (RunShortcut(form, key))
        return;

    const QChar typed = CharacterOf(event);
    QChar character = typed;
    for (TControl* listener : Listeners(form)) {
        if (ownFirst && listener == active.Get())
            continue;
        listener->Fire([&] { listener->OnKeyDown(key); });
        if (key.key == 0 && event.key() != 0)
            return;
        if (focusMoved())
            return;
    }
    if (!typed.isNull())
        for (TControl* listener : Listeners(form)) {
            listener->Fire([&] { listener->OnKeyPress(character); });
            if (character.isNull() || focusMoved())
                return;
        }

    if ((active && active->HandleKey(key)) || (!wanted && RunFormKey(form, key)) || RunAccelerator(form, key))
        return;
    if (character == typed)
        return Deliver(form, receiver, event);
    QKeyEvent changed(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, character);
    Deliver(form, receiver, changed);
}

void InputRouter::KeyUp(TForm& form, QWidget& receiver, QKeyEvent& event)
{
    KeyEvent key = KeyOf(event);
    for (TControl* listener : Listeners(form))
        if (key.key != 0)
            listener->Fire([&] { listener->OnKeyUp(key); });
    Deliver(form, receiver, event);
}

void InputRouter::Deliver(TForm& form, QWidget& receiver, QKeyEvent& event)
{
    const TControl* active = form.ActiveControl();
    if (!active)
        return;
    const Temporarily mark(delivering, &event);
    QApplication::sendEvent(TControl::Of(&receiver) == active ? &receiver : active->FocusWidget(), &event);
}

std::function<void()> InputRouter::FindShortcut(TForm& form, const KeyEvent& key)
{
    std::vector<const TMenu*> menus;
    for (const TControl* control = form.ActiveControl() ? form.ActiveControl() : &form; control;
         control = control->Parent())
        if (control->PopupMenu())
            menus.push_back(control->PopupMenu());
    for (const TMenu* menu : form.ComponentsOf<TMainMenu>())
        menus.push_back(menu);

    for (const TMenu* menu : menus)
        if (TMenuItem* item = menu->FindShortcut(key))
            return [item] { item->Click(); };

    // An item that no menu holds, as a dialog's that has no menu, answers its shortcut anywhere in the form.
    const std::vector<TMenu*> holders = form.ComponentsOf<TMenu>();
    for (TMenuItem* item : form.ComponentsOf<TMenuItem>())
        if (item->Answers(key) &&
            std::none_of(holders.begin(), holders.end(), [item](const TMenu* menu) { return menu->Holds(item); }))
            return [item] { item->Click(); };

    // A speed button's key presses it as the mouse does: the focus stays where it is, and no exit handler runs.
    for (TSpeedButton* button : form.ControlsOf<TSpeedButton>())
        if (button->Answers(key))
            return [button] {
                const WaitCursor wait;
                button->Click();
            };
    return {};
}

bool InputRouter::RunShortcut(TForm& form, const KeyEvent& key)
{
    const std::function<void()> click = FindShortcut(form, key);
    if (click)
        click();
    return static_cast<bool>(click);
}

bool InputRouter::PressCancel(TForm& form)
{
    return PressButton(form, &TButton::IsCancel);
}

bool InputRouter::RunFormKey(TForm& form, const KeyEvent& key)
{
    const TControl* active = form.ActiveControl();
    if (key.Is(Qt::Key_F3) && active && active->lookupButton && active->lookupButton->Usable()) {
        active->lookupButton->Click();
        return true;
    }
    if (key.Is(Qt::Key_Escape)) {
        if (PressCancel(form))
            return true;
        // A modal window that offers no button to leave it closes on Esc, as a dialog does: without a window
        // manager, and so without a close box, the keyboard would have no way out of it.
        if (!form.IsModal())
            return false;
        form.Close();
        return true;
    }
    if (key.Is(Qt::Key_Return) && PressButton(form, &TButton::IsDefault))
        return true;
    const bool turnBack = key.Is(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    if (key.Is(Qt::Key_Tab, Qt::ControlModifier) || turnBack)
        return TurnTab(form, !turnBack);
    const bool back = key.Is(Qt::Key_Tab, Qt::ShiftModifier);
    if (!back && !key.Is(Qt::Key_Tab) && !(key.Is(Qt::Key_Return) && form.EnterAsTab))
        return false;
    form.SelectNext(!back);
    return true;
}

// The tabs around the focus, or else the form's first tabs that can be used.
bool InputRouter::TurnTab(TForm& form, bool forward)
{
    TPageControl* tabs = nullptr;
    for (TControl* control = form.ActiveControl(); control && !tabs; control = control->Parent())
        tabs = dynamic_cast<TPageControl*>(control);
    for (TControl* control : form.AllControls())
        if (!tabs && control->Usable())
            tabs = dynamic_cast<TPageControl*>(control);
    if (!tabs)
        return false;
    tabs->PickNext(forward);
    return true;
}

bool InputRouter::RunAccelerator(TForm& form, const KeyEvent& key)
{
    if (key.modifiers != Qt::AltModifier || key.key > 0xFF)
        return false;
    const auto marks = [&](const QString& shown) { return key.key && AcceleratorOf(shown).unicode() == key.key; };
    const std::vector<TControl*> marking = MarkingLetter(form, QChar(key.key));
    if (marking.size() == 1)
        marking.front()->Accelerate();
    else if (!marking.empty())
        FocusNextMarking(form, marking);
    if (!marking.empty())
        return true;
    if (auto* bar = form.Widget()->findChild<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (marks(action->text())) {
                bar->setActiveAction(action);
                // As a menu opened by its letter does elsewhere, the first entry is lit, so that Enter takes it.
                if (QMenu* menu = action->menu(); menu && menu->isVisible())
                    for (QAction* entry : menu->actions())
                        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                            menu->setActiveAction(entry);
                            break;
                        }
                break;
            }
    return true;
}

std::vector<TControl*> InputRouter::MarkingLetter(const TForm& form, QChar letter)
{
    std::vector<TControl*> marking;
    if (letter.isNull())
        return marking;
    for (TControl* control : form.AllControls()) {
        // Not Usable(), which a tab is only once it is the current one.
        const bool offered =
            control->Visible() && control->Enabled() && !control->LockedOut() && control->Parent()->Usable();
        const bool names = !dynamic_cast<TLabel*>(control) || LetterTarget(*control);
        if (offered && names && LetterOf(*control) == letter)
            marking.push_back(control);
    }
    return marking;
}

// As the desktop does with a letter that several controls mark: the focus goes to the next of them after the one
// that has it, in tab order, and round again; nothing is pressed, so that Enter or Space then chooses.
void InputRouter::FocusNextMarking(TForm& form, const std::vector<TControl*>& marking)
{
    const std::vector<TControl*> all = form.AllControls();
    const auto place = [&](const TControl* control) { return std::ranges::find(all, control) - all.begin(); };
    const TControl* active = form.ActiveControl();
    auto from = active ? place(active) : -1;
    std::vector<TControl*> reached;
    for (TControl* control : marking)
        if (const TControl* target = LetterTarget(*control)) {
            reached.push_back(control);
            if (active && target->Contains(active))
                from = place(control);
        }
    if (reached.empty())
        return;
    const auto next = std::ranges::find_if(reached, [&](const TControl* control) { return place(control) > from; });
    TControl& chosen = **(next == reached.end() ? reached.begin() : next);
    // A caption hands the focus to its field, and a tab is turned to; a button or a box is only focused.
    if (dynamic_cast<TLabel*>(&chosen) || dynamic_cast<TTabSheet*>(&chosen))
        chosen.Accelerate();
    else
        chosen.SetFocus();
}

// Where a letter takes the focus, or null: a caption, to the field that it names while that can have it; a speed
// button, nowhere.
const TControl* InputRouter::LetterTarget(const TControl& control)
{
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        const auto* shown = qobject_cast<const QLabel*>(label->Widget());
        const bool names = shown && shown->buddy() && label->FocusControl && label->FocusControl->CanFocus();
        return names ? label->FocusControl.Get() : nullptr;
    }
    return control.TakesFocus() ? &control : nullptr;
}

QChar InputRouter::LetterOf(const TControl& control)
{
    return AcceleratorOf(Translated(control.Caption()));
}

bool InputRouter::AnswersItsLetter(const TControl& control)
{
    const QChar letter = LetterOf(control);
    if (letter.isNull() || !control.ParentForm())
        return false;
    const std::vector<TControl*> marking = MarkingLetter(*control.ParentForm(), letter);
    if (std::ranges::find(marking, &control) == marking.end())
        return false;
    return marking.size() == 1 || LetterTarget(control);
}

// Takes the focus to the control, and tells whether the widget may have the click.
bool InputRouter::Press(TControl& control, const QWidget& receiver, const QMouseEvent& event)
{
    const bool onBackground = dynamic_cast<TContainer*>(&control) && &receiver != control.FocusWidget();
    if (!control.focusable || onBackground || !control.CanFocus() || control.Focused())
        return true;
    const Watched<TControl> target = &control;
    const int modals = FormList::Instance().modalsShown;
    control.UserAction([&] { control.SetFocus(); });
    if (!target || !target->Focused())
        return false;
    if (!event.spontaneous() || (QApplication::mouseButtons() & event.button()))
        return true;
    // The button went up while the focus moved, and the widget will never see its release. After a dialog that
    // release answered the dialog, and the click is over; otherwise the handlers took long enough for the user to
    // let go, and the click is still the one that the user made.
    if (FormList::Instance().modalsShown == modals && event.button() == Qt::LeftButton && target->ClicksItself() &&
        target->Usable())
        target->UserAction([&] { target->Click(); });
    return false;
}

// Tells whether the widget must be kept from seeing the click.
bool InputRouter::RunClick(TControl& control, const QWidget& receiver, const QMouseEvent& event)
{
    const bool onFrame = receiver.inherits("QAbstractSlider") || qobject_cast<QHeaderView*>(receiver.parentWidget());
    if (event.button() != Qt::LeftButton || onFrame || !control.Usable())
        return false;
    if (event.type() == QEvent::MouseButtonDblClick) {
        if (!control.OnDblClick || control.DoubleClicksItself())
            return false;
        control.UserAction([&] { control.Fire(control.OnDblClick); });
        return true;
    }
    const QPointer<const QWidget> alive = &receiver;
    if (control.OnClick && !control.ClicksItself() && (!control.focusable || control.Focused()))
        control.UserAction([&] { control.Click(); });
    return !alive;
}

bool InputRouter::OpenPopupMenu(TControl& control, const QWidget& receiver)
{
    // The widget has already answered the click with a menu of its own.
    if (QApplication::activePopupWidget())
        return true;
    if (!control.PopupMenu() &&
        (qobject_cast<const QLineEdit*>(&receiver) || control.Widget()->inherits("QPlainTextEdit")))
        return false;
    for (const TControl* holder = &control; holder; holder = holder->Parent())
        if (TPopupMenu* menu = holder->PopupMenu()) {
            control.UserAction([menu] { menu->Popup(); });
            return true;
        }
    return false;
}
