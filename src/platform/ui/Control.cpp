/*
 * Keeps each control's own settings and works out from them what its Qt widget shows. Setters
 * store the value first and then bring the widget into line, mostly through virtual functions that
 * a kind of control can replace. Whether a control can be used also depends on its parents and on
 * locked containers, so changes of availability are passed to the form's focus keeper. A control
 * owns its widget, which waits in the form's storeroom while the control has no place. Handlers
 * run through Fire, which keeps the form's sender right even when they nest.
 */
#include "platform/ui/Control.h"

#include "platform/ui/ChangeGuard.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"
#include "platform/ui/Widgets.h"

#include <QKeySequence>
#include <QVariant>

#include <algorithm>

namespace {

// The link from a widget back to its control: set by the constructor, read by Of and cleared first
// by the destructor.
constexpr char ControlProperty[] = "control";

void SetUp(QWidget& widget, const ControlOptions& options)
{
    // Qt must not move the focus on a click: the form does, once the exit handler has agreed.
    if (widget.focusPolicy() != Qt::NoFocus)
        widget.setFocusPolicy(Qt::TabFocus);
    widget.setEnabled(options.enabled);
    if (options.stretch)
        widget.setSizePolicy(QSizePolicy::Expanding, widget.sizePolicy().verticalPolicy());
    // The font is set only on request, because a widget with a font of its own stops following
    // that attribute of its parent's or the application's font.
    if (options.bold || options.font || options.fontSize) {
        QFont font = widget.font();
        font.setBold(options.bold);
        if (options.font)
            font.setFamily(options.font);
        if (options.fontSize)
            font.setPointSize(options.fontSize);
        widget.setFont(font);
    }
}

} // namespace

bool KeyEvent::Matches(const QString& shortcut) const
{
    // A swallowed key has code 0, which would compare equal to the empty key sequence.
    if (shortcut.isEmpty())
        return false;
    const QKeySequence wanted = QKeySequence::fromString(shortcut);
    const auto is = [&](int code) {
        return wanted == QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(code)));
    };
    // Qt reads "Enter" as Key_Enter and "Return" as Key_Return, while events here carry Key_Return
    // for both keys. The second test lets "Ctrl+Enter" match Ctrl with either one.
    return is(key) || (key == Qt::Key_Return && is(Qt::Key_Enter));
}

TControl::TControl(TForm* form, QWidget* widget, const ControlOptions& options)
    : TComponent(form),
      TabStop(options.tabStop),
      form(form),
      widget(widget),
      hint(options.hint),
      color(options.color),
      fontColor(options.fontColor),
      enabled(options.enabled),
      visible(options.visible),
      readOnly(options.readOnly),
      focusable(widget->focusPolicy() != Qt::NoFocus),
      changes(options.changes)
{
    Name = options.name;
    Tag = options.tag;
    if (form)
        widget->setParent(form->storeroom);
    // Stored as a TControl pointer, the very type that Of casts the void pointer back to.
    widget->setProperty(ControlProperty, QVariant::fromValue<void*>(this));
    ShowHint();
    SetUp(*widget, options);
    ShowColors();
}

TControl::~TControl()
{
    // The derived parts are gone by now, so Of must stop finding this control before the focus is
    // moved and the widget deleted.
    widget->setProperty(ControlProperty, {});
    if (form)
        form->focus->Forget(*this);
    if (parent)
        std::erase(parent->children, this);
    delete widget;
}

TControl* TControl::Of(const QWidget* widget)
{
    // The climb ends at a window, after looking at the window itself. A popup is therefore not
    // taken for part of the control whose widget is its parent.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (void* control = widget->property(ControlProperty).value<void*>())
            return static_cast<TControl*>(control);
    return nullptr;
}

void TControl::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) == value)
        return;
    // The focus leaves a control before its widget goes, and may come back once the widget is there again.
    if (!enabled)
        AvailabilityChanged();
    // The widget's state combines the control's own setting with the lock, so enabling a button
    // inside a locked container leaves its widget disabled.
    widget->setEnabled(enabled && !LockedOut());
    if (enabled)
        AvailabilityChanged();
}

void TControl::SetVisible(bool value)
{
    if (std::exchange(visible, value) == value)
        return;
    if (!visible)
        AvailabilityChanged();
    ShowVisible();
    if (visible)
        AvailabilityChanged();
    for (TControl* label : captions)
        if (label)
            label->ShowWithLine();
}

QString TControl::LineCaption() const
{
    // A caption "&Nome " gives "Nome".
    if (const TControl* label = unnamedLabel)
        return QString(label->Caption()).remove('&').trimmed();
    return {};
}

void TControl::ShowWithLine()
{
    // Counts each control's own setting, not whether its parents are shown. Watched pointers to
    // destroyed controls are null and are passed over.
    SetVisible(std::any_of(labelled.begin(), labelled.end(),
                           [](const Watched<TControl>& control) { return control && control->Visible(); }));
}

void TControl::AvailabilityChanged()
{
    form->focus->Revalidate();
}

void TControl::ShowVisible()
{
    widget->setVisible(visible);
}

void TControl::SetReadOnly(bool value)
{
    if (std::exchange(readOnly, value) != value)
        ShowReadOnly();
}

void TControl::SetCaption(const QString& text)
{
    // The untranslated text is kept, so that ShowTexts can translate it afresh.
    caption = text;
    ShowCaption(Translated(caption));
}

void TControl::SetHint(const QString& text)
{
    hint = text;
    ShowHint();
}

QString TControl::ShownHint() const
{
    return Translated(hint);
}

void TControl::ShowHint()
{
    widget->setToolTip(ShownHint());
}

// The language may have changed since the control was made.
void TControl::ShowTexts()
{
    if (!caption.isEmpty())
        ShowCaption(Translated(caption));
    ShowHint();
}

void TControl::SetColor(Color value)
{
    if (std::exchange(color, value) != value)
        ShowColors();
}

void TControl::SetFontColor(Color value)
{
    if (std::exchange(fontColor, value) != value)
        ShowColors();
}

void TControl::SetBold(bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

QString TControl::FontName() const
{
    return widget->font().family();
}

int TControl::FontSize() const
{
    return widget->font().pointSize();
}

void TControl::SetFontSize(int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

void TControl::ShowColors()
{
    // Starts empty, so roles not set here keep coming from the parent or the application. The
    // paint helper leaves out the disabled group, whose colours stay the usual ones.
    QPalette palette;
    const auto paint = [&](std::initializer_list<QPalette::ColorRole> roles, Color with) {
        for (const auto role : roles)
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, role, Look::ColorOf(with));
    };
    // For a field, Color::Window counts as no colour of its own. A read-only field with its own
    // colour keeps it outside a locked container; one without gets Color::Locked.
    const bool ownColor = color != Color::Default && color != Color::Window;
    const bool isField =
        widget->inherits("QLineEdit") || widget->inherits("QAbstractScrollArea") || widget->inherits("QComboBox");
    // A locked container's fields look locked whatever colour they were given.
    if (isField && (ownColor || LooksLocked()))
        paint({QPalette::Base, QPalette::Button}, ownColor && !InLockedContainer() ? color : Color::Locked);
    else if (!isField && color != Color::Default)
        palette.setColor(QPalette::Window, Look::ColorOf(color));
    if (fontColor != Color::Default)
        paint({QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, fontColor);

    if (!isField && (color != Color::Default || widget->testAttribute(Qt::WA_SetPalette)))
        widget->setAutoFillBackground(color != Color::Default);
    // An empty palette is still applied when one was set before, since that is what removes the
    // old colours after a return to Default.
    if (palette.resolveMask() != 0 || widget->testAttribute(Qt::WA_SetPalette))
        widget->setPalette(palette);
}

bool TControl::Contains(const TControl* other) const
{
    while (other && other != this)
        other = other->parent;
    return other != nullptr;
}

bool TControl::Usable() const
{
    // The form ends the climb through the parents and counts by its enabled flag alone. A control
    // without a parent that is not the form is never usable.
    if (this == form)
        return enabled;
    // A tab that code has made the current one works even if it is not offered.
    const bool showing = InFront() && (visible || dynamic_cast<const TTabSheet*>(this));
    return enabled && showing && parent && parent->Usable() && !LockedOut();
}

bool TControl::InLockedContainer() const
{
    // Starts at the parent: a container's own lock does not count for the container itself.
    for (const TContainer* container = parent; container; container = container->parent)
        if (container->locked)
            return true;
    return false;
}

bool TControl::LockedOut() const
{
    return OffWhenLocked() && InLockedContainer();
}

void TControl::ShowLock()
{
    widget->setEnabled(enabled && !LockedOut());
    ShowReadOnly();
}

bool TControl::CanFocus() const
{
    return TakesFocus() && Usable();
}

bool TControl::Focused() const
{
    return form && form->ActiveControl() == this;
}

void TControl::SetFocus()
{
    if (this == form)
        return;
    // The whole chain up to the form is checked before any page is turned, so a disabled or hidden
    // parent leaves the tabs as they were. Pages are gathered outermost first and turned in that
    // order.
    std::vector<TControl*> behind;
    for (TControl* control = this; control != form; control = control->parent) {
        const bool offered = control->visible || (dynamic_cast<TTabSheet*>(control) && control->InFront());
        if (!control->parent || !control->enabled || !offered)
            return;
        if (!control->InFront())
            behind.insert(behind.begin(), control);
    }
    for (TControl* page : behind)
        page->BringToFront();
    // Asked again after the pages were turned, because one of them may not have come to the front.
    if (CanFocus())
        form->focus->MoveTo(form->focus->Shown(*this));
}

void TControl::Click()
{
    if (changes && OnClick)
        ChangeGuard::Check();
    Fire(OnClick);
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    popupMenu = menu;
}

TPopupMenu* TControl::PopupMenu() const
{
    return static_cast<TPopupMenu*>(popupMenu.Get());
}

bool TControl::UserAction(const std::function<void()>& action)
{
    return FormList::Instance().RunAction(form, action);
}

void TControl::Fire(const Event<>& event)
{
    if (!event || !form || form->dying)
        return;
    // The handler may destroy the form or this control, so the restoring step uses only these
    // local watched pointers. It also runs when the handler raises, and gives a nested event's
    // outer sender back.
    const Watched<TForm> owner = form;
    const Watched<TComponent> outer = std::exchange(form->sender, this);
    const Finally restore([&] {
        if (owner)
            owner->sender = outer;
    });
    event();
}

void TControl::Unplace()
{
    if (!parent)
        return;
    // The focus keeper is told while the control still has its parent and its place.
    form->focus->Forget(*this);
    std::erase(parent->children, this);
    parent = nullptr;
    widget->setParent(form->storeroom);
}

TContainer::TContainer(TForm* form, QWidget* widget, const ControlOptions& options, int padding)
    : TControl(form, widget, options), padding(padding)
{
    TabStop = false;
}

// Its controls may outlive it, so their widgets must not die with its own.
TContainer::~TContainer()
{
    UnplaceAll();
}

void TContainer::Adopt(TControl& child)
{
    // Leaving the old parent first keeps a control in one list of children at most. The widget
    // itself stays in the storeroom here; Adopt records only the parent and the order.
    child.Unplace();
    child.parent = this;
    children.push_back(&child);
}

void TContainer::UnplaceAll()
{
    // Controls made by the layout are destroyed first, and each takes itself out of the children.
    // The rest go back to the storeroom; Unplace shortens the list each time, which ends the loop.
    unnamed.clear();
    while (!children.empty())
        children.back()->Unplace();
}

void TContainer::SetLocked(bool value)
{
    if (std::exchange(locked, value) == value)
        return;
    // Each control looks at its whole chain of parents again, so unlocking a group inside a locked
    // panel leaves the group's contents locked.
    for (TControl* control : AllControls())
        control->ShowLock();
    AvailabilityChanged();
}

std::vector<TControl*> TContainer::AllControls() const
{
    std::vector<TControl*> all;
    for (TControl* child : children) {
        // A container comes before its contents: a group holding A and B, followed by C, gives
        // group, A, B, C.
        all.push_back(child);
        if (const auto* container = dynamic_cast<TContainer*>(child))
            for (TControl* inner : container->AllControls())
                all.push_back(inner);
    }
    return all;
}
