/*
 * Keeps trees of menu items and turns them into Qt menus when these open. A chosen item goes
 * through Trigger, which runs Click under the form list's guard, and Click calls OnClick, which
 * for an item that stands for a button clicks that button. Shortcuts do not pass through Qt:
 * FindShortcut searches the same tree. Items are held by watched pointers, and a null entry is a
 * separator.
 */
#include "platform/ui/Menus.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeGuard.h"
#include "platform/ui/FormList.h"
#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>

TMenu::TMenu(TForm* form, const std::vector<TMenuItem*>& items) : TComponent(form), form(form)
{
    Add(items);
}

void TMenu::Add(const std::vector<TMenuItem*>& more)
{
    items.insert(items.end(), more.begin(), more.end());
}

void TMenu::Insert(int position, TMenuItem* item)
{
    // The position counts separators, which Items() leaves out: in {A, null, B}, B is at 2 here
    // but at 1 there. A position out of range goes to the nearest end.
    items.insert(items.begin() + std::clamp(position, 0, static_cast<int>(items.size())), item);
}

std::vector<TMenuItem*> TMenu::Items() const
{
    std::vector<TMenuItem*> living(items.begin(), items.end());
    std::erase(living, nullptr);
    return living;
}

TMenuItem* TMenu::FindShortcut(const KeyEvent& key) const
{
    for (TMenuItem* item : Items()) {
        // An unusable item also shuts off the shortcuts of its whole submenu.
        if (!item->Usable())
            continue;
        if (item->Answers(key))
            return item;
        if (TMenuItem* inner = item->FindShortcut(key))
            return inner;
    }
    return nullptr;
}

bool TMenu::Holds(const TMenuItem* item) const
{
    return std::any_of(items.begin(), items.end(), [item](const Watched<TMenuItem>& own) { return own == item; });
}

// Qt's menus are made afresh whenever they open, so the items need not tell anybody when they change.
void TMenu::Fill(QMenu& menu, bool afterClosing) const
{
    for (const Watched<TMenuItem>& item : items) {
        if (!item) {
            menu.addSeparator();
            continue;
        }
        if (!item->Visible() || (item->button && !item->button->Visible()))
            continue;
        // What follows the tab is only shown in the shortcut column; it does not make Qt listen
        // for the key.
        const QString text = Translated(item->caption) + (item->shortcut.isEmpty() ? "" : "\t") + item->shortcut;
        QAction* action = menu.addAction(Look::IconOf(item->icon), text);
        action->setEnabled(item->Usable());
        // Checkable only while checked, so an unchecked item shows no empty box. A click does not
        // change the item's own `checked`; its handler has to.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        if (!item->items.empty()) {
            action->setMenu(new QMenu(&menu));
            item->Fill(*action->menu(), afterClosing);
        }
        const auto trigger = [item] {
            if (item)
                item->Trigger();
        };
        // The queued call runs from the event loop, after the menu has handled the click. It is
        // posted to qApp, so it still arrives when the menu has deleted itself, and the lambda's
        // watched copy tells whether the item still lives.
        if (afterClosing)
            QObject::connect(action, &QAction::triggered, qApp, trigger, Qt::QueuedConnection);
        else
            QObject::connect(action, &QAction::triggered, trigger);
    }
}

TMenuItem::TMenuItem(TForm* form, const QString& caption, const QString& shortcut, Icon icon)
    : TMenu(form, {}), caption(caption), shortcut(shortcut), icon(icon)
{}

TMenuItem::TMenuItem(TForm* form, TCustomButton& button, const QString& shortcut)
    : TMenuItem(form, button.Caption().isEmpty() ? button.Hint() : button.Caption(), shortcut, button.Glyph())
{
    // Caption and icon were copied just now and do not follow the button later; Usable asks it
    // afresh each time.
    StandFor(button);
}

void TMenuItem::StandFor(TCustomButton& target)
{
    button = &target;
    OnClick = [this] { button->Click(); };
}

TCustomButton* TMenuItem::Button() const
{
    return static_cast<TCustomButton*>(button.Get());
}

// The button may lie on another tab.
bool TMenuItem::Usable() const
{
    // A disabled or hidden parent makes the button unusable too. The walk stops short of the form,
    // whose own state does not count.
    for (const TControl* control = button; control && control != form; control = control->Parent())
        if (!control->Enabled() || !control->Visible())
            return false;
    return enabled && visible;
}

bool TMenuItem::Changes() const
{
    return changes || (button && button->Changes());
}

bool TMenuItem::Answers(const KeyEvent& key) const
{
    return Usable() && key.Matches(shortcut);
}

void TMenuItem::Click()
{
    // The handler may destroy the form, so `sender` is put back only if the form still lives.
    // Nested clicks each restore the sender they found.
    const Watched<TForm> owner = static_cast<TForm*>(form.Get());
    // The button that it stands for runs the guards itself.
    if (changes && OnClick)
        ChangeGuard::Check();
    const Watched<TComponent> outer = std::exchange(owner->sender, this);
    const Finally restore([&] {
        if (owner)
            owner->sender = outer;
    });
    OnClick();
}

void TMenuItem::Trigger()
{
    const WaitCursor wait;
    FormList::Instance().RunAction(static_cast<TForm*>(form.Get()), [this] { Click(); });
}

TPopupMenu::TPopupMenu(TForm* form, const std::vector<TMenuItem*>& items) : TMenu(form, items) {}

void TPopupMenu::Popup()
{
    PopupAt(QCursor::pos().x(), QCursor::pos().y());
}

void TPopupMenu::Popup(const TControl& under)
{
    const QPoint corner = under.Widget()->mapToGlobal(QPoint(0, under.Widget()->height()));
    PopupAt(corner.x(), corner.y());
}

void TPopupMenu::PopupAt(int x, int y)
{
    // Comes before Fill, so a handler can still change the items that are about to show.
    OnPopup();
    auto* menu = new QMenu(form->Widget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A menu that closes for good must not be inside the modal windows that its items open.
    Fill(*menu, true);
    menu->popup({x, y});
}

TMainMenu::TMainMenu(TForm* form, const std::vector<TMenuItem*>& items) : TMenu(form, items) {}

void TMainMenu::Rebuild()
{
    // The form's widget must already have a layout. Titles are read only here, so a change to them
    // shows at the next Rebuild, while the menus below refill whenever they open.
    QLayout& window = *form->Widget()->layout();
    delete window.menuBar();
    auto* bar = new QMenuBar;
    window.setMenuBar(bar);
    for (const Watched<TMenuItem>& item : items) {
        if (!item || !item->Visible())
            continue;
        QAction* action = bar->addAction(Translated(item->Caption()));
        action->setEnabled(item->Enabled());
        if (item->Items().empty()) {
            // The title was enabled as of the last Rebuild, so the item is asked again at the
            // click.
            QObject::connect(action, &QAction::triggered, [item] {
                if (item && item->Usable())
                    item->Trigger();
            });
            continue;
        }
        auto* menu = new QMenu(bar);
        action->setMenu(menu);
        QObject::connect(menu, &QMenu::aboutToShow, [menu, item] {
            menu->clear();
            if (item)
                item->Fill(*menu);
        });
    }
    // A menu with nothing visible in it is only there for its shortcuts.
    bar->setHidden(bar->actions().isEmpty());
}
