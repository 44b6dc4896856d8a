// Menus and their shortcuts.
//
//     TMenuItem Incluir1{this, "&Incluir", "Ctrl+Ins"};
//     TMenuItem Excluir1{this, B_Exclui, "Ctrl+Del"};
//     TPopupMenu PopupItens{this, {&Incluir1, nullptr, &Excluir1}};      // null is a separator
#pragma once

#include "platform/ui/Control.h"

class QMenu;
class TCustomButton;
class TMenuItem;

/// A list of items: a menu, or an item with a submenu.
class TMenu : public TComponent {
public:
    void Add(const std::vector<TMenuItem*>& more);
    void Insert(int position, TMenuItem* item);
    /// Without the separators.
    std::vector<TMenuItem*> Items() const;
    /// The usable item, at any depth, that has this shortcut.
    TMenuItem* FindShortcut(const KeyEvent& key) const;
    /// Whether the item is one of its own, not counting those of its submenus.
    bool Holds(const TMenuItem* item) const;

protected:
    TMenu(TForm* form, const std::vector<TMenuItem*>& items);

    /// With `afterClosing`, a chosen item acts once the menu has finished with the key or click that chose it.
    void Fill(QMenu& menu, bool afterClosing = false) const;

    Watched<TControl> form;

private:
    friend class TMainMenu;

    std::vector<Watched<TMenuItem>> items;
};

class TMenuItem : public TMenu {
public:
    /// The shortcut is written as in "F9" or "Ctrl+Ins".
    TMenuItem(TForm* form, const QString& caption, const QString& shortcut = {}, Icon icon = Icon::None);
    /// Stands for a button: takes its caption (or hint) and icon, clicks it, and is usable only while the button is.
    TMenuItem(TForm* form, TCustomButton& button, const QString& shortcut = {});
    /// From now on stands for the button under its own caption and icon.
    void StandFor(TCustomButton& button);

    const QString& Caption() const { return caption; }
    bool Enabled() const { return enabled; }
    bool Visible() const { return visible; }
    bool Checked() const { return checked; }
    void SetCaption(const QString& text) { caption = text; }
    void SetEnabled(bool value) { enabled = value; }
    void SetVisible(bool value) { visible = value; }
    void SetChecked(bool value) { checked = value; }
    void SetShortCut(const QString& value) { shortcut = value; }
    const QString& ShortCut() const { return shortcut; }
    /// The button that it stands for, or null.
    TCustomButton* Button() const;

    /// Whether its action writes, sends, cancels, approves or settles (see ChangeGuard); one that stands for a button
    /// follows the button.
    bool Changes() const;
    void SetChanges(bool value) { changes = value; }

    bool Usable() const;
    /// Usable, and this is its shortcut.
    bool Answers(const KeyEvent& key) const;
    void Click();
    /// As the user's click: behind the error guard.
    void Trigger();

    Event<> OnClick;

private:
    friend class TMenu;

    QString caption, shortcut;
    Icon icon;
    Watched<TControl> button;
    bool enabled = true, visible = true, checked = false, changes = false;
};

/// Give it to a control or to the form with SetPopupMenu.
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TForm* form, const std::vector<TMenuItem*>& items = {});

    /// Opens it at the mouse, or under a control, and returns at once.
    void Popup();
    void Popup(const TControl& under);

    /// Runs before it opens.
    Event<> OnPopup;

private:
    void PopupAt(int x, int y);
};

/// The form's menu bar. Its shortcuts work anywhere in the form.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TForm* form, const std::vector<TMenuItem*>& items = {});

    /// The form does this whenever it is shown.
    void Rebuild();
};
