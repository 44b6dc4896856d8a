// What all controls have in common. A control is a plain member of its form, and gets its place from Layout.h:
//
//     TEdit E_Placa{this, {.chars = 8, .hint = "Placa do veículo", .upperCase = true}};
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/data/Database.h"
#include "platform/ui/Color.h"
#include "platform/ui/Icon.h"

#include <vector>

class Layout;
class QWidget;
class TContainer;
class TForm;
class TPopupMenu;

enum class Align { Default, Left, Center, Right };

/// "SCHEMA.TABLE.COLUMN", on the connection of the library that names it.
struct ColumnName {
    constexpr ColumnName() = default;
    ColumnName(const char* name, TDatabase& database = DefaultDatabase()) : name(name), database(&database) {}

    const char* name = nullptr;
    TDatabase* database = nullptr;
};

/// How a control starts out. Name what you need, in alphabetical order; a control ignores what does not apply to it.
struct ControlOptions {
    Align align = Align::Default;
    bool bold = false;
    bool changes = false; ///< the action writes, sends, cancels, approves or settles: see ChangeGuard
    int chars = 0;        ///< the width; without it, the control takes it from its field or its kind
    bool checked = false;
    Color color = Color::Default;
    /// The column that a plain edit's value is written to: it takes no more than the column holds, as an edit bound to
    /// a field of that column does.
    ColumnName column;
    int columns = 0;       ///< of a radio group; without it, all items share one line
    int decimals = -1;     ///< of a number
    bool editable = false; ///< a combo box that also takes typed text
    bool enabled = true;
    const char* font = nullptr; ///< the face, as "Courier New"; without it, the application's
    Color fontColor = Color::Default;
    int fontSize = 0;             ///< in points; 9 is normal
    const char* format = nullptr; ///< of a number or a date
    const char* hint = nullptr;
    int lines = 0;              ///< the height of a memo, list or image
    const char* mask = nullptr; ///< see EditMask.h
    int maxLength = 0;
    const char* name = nullptr; ///< for FindComponent
    bool password = false;
    bool readOnly = false;
    const char* shortcut = nullptr; ///< of a speed button: the key that presses it, as in "F9" or "Ctrl+M"
    bool stretch = false;           ///< takes the spare width
    bool tabStop = true;
    int tag = 0;
    bool upperCase = false;
    const char* values = nullptr; ///< what a bound check box stores, as in "S;N"; "1;0" without it
    bool visible = true;
    bool wantTabs = false; ///< a memo takes Tab as a character; Shift+Tab still leaves it
    bool wrap = false;     ///< a label of several lines
};

/// A key going down or up. Both Enter keys are Qt::Key_Return.
struct KeyEvent {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

    /// `key.Is(Qt::Key_F3)`, `key.Is(Qt::Key_Delete, Qt::ControlModifier)`
    bool Is(Qt::Key wanted, Qt::KeyboardModifiers held = Qt::NoModifier) const
    {
        return key == wanted && modifiers == held;
    }
    /// Keeps the key from everything that would get it next.
    void Swallow() { key = 0; }
    /// Whether it is the key written as in "F9" or "Ctrl+Ins". "Enter" names the keypad's Enter key as well.
    bool Matches(const QString& shortcut) const;
};

class TControl : public TComponent {
public:
    ~TControl() override;

    /// Each is the control's own setting, whatever its parents have. Disabled and read-only fields look locked by
    /// themselves. Disabling or hiding the active control leaves the form without one, and runs no exit handler.
    bool Enabled() const { return enabled; }
    bool Visible() const { return visible; }
    bool ReadOnly() const { return readOnly; }
    void SetEnabled(bool value);
    void SetVisible(bool value);
    void SetReadOnly(bool value);

    /// As it was set: with its "&", and not translated.
    const QString& Caption() const { return caption; }
    void SetCaption(const QString& text);
    const QString& Hint() const { return hint; }
    void SetHint(const QString& text);
    /// What the mouse shows over it: the hint, translated, with what a control adds to it.
    virtual QString ShownHint() const;
    /// The caption that the layout gave the line that holds it, without its "&"; empty when it has none.
    QString LineCaption() const;

    Color BackColor() const { return color; }
    Color FontColor() const { return fontColor; }
    void SetColor(Color value);
    void SetFontColor(Color value);
    void SetBold(bool bold);
    /// The face as it was asked for, as "Courier New".
    QString FontName() const;
    /// In points; 9 is normal.
    int FontSize() const;
    void SetFontSize(int points);

    /// Null until the control is placed in a layout.
    TContainer* Parent() const { return parent; }
    TForm* ParentForm() const { return form; }
    /// Whether the other is this control or lies within it.
    bool Contains(const TControl* other) const;

    /// Placed, visible and enabled, as are all its parents, and on the current tab, and not switched off by a locked
    /// container. The form need not be on screen.
    bool Usable() const;
    /// Whether a container that holds it is locked (TContainer::SetLocked).
    bool InLockedContainer() const;
    bool CanFocus() const;
    bool Focused() const;
    /// Whether what was typed cannot be read at all, and is still there to be mended or taken back.
    virtual bool HoldsUnreadable() const { return false; }
    /// Brings the control's tab to the front and makes it the form's active control; see TForm::SetActiveControl.
    /// Does nothing for a disabled or hidden control.
    void SetFocus();
    /// The focus is back in the control after a dialog, which the user may answer and then click the control: that
    /// click counts as the one that brings the focus.
    virtual void FocusReturned() {}

    /// Runs the click handler, even of a disabled control; the guards first when its action changes data.
    virtual void Click();
    /// Whether its action writes, sends, cancels, approves or settles.
    bool Changes() const { return changes; }
    void SetChanges(bool value) { changes = value; }

    /// F3 in this control clicks that button, while the button is usable.
    void SetLookupButton(TControl& button) { lookupButton = &button; }
    TControl* LookupButton() const { return lookupButton; }
    /// The menu of the right mouse button. Its shortcuts work while the focus is within this control.
    void SetPopupMenu(TPopupMenu* menu);
    TPopupMenu* PopupMenu() const;

    QWidget* Widget() const { return widget; }
    /// The widget that takes the keys.
    virtual QWidget* FocusWidget() const { return widget; }
    /// The control that a widget is part of, or null.
    static TControl* Of(const QWidget* widget);

    bool TabStop = true;

    Event<> OnClick, OnDblClick, OnEnter, OnExit;
    Event<KeyEvent&> OnKeyDown, OnKeyUp;
    /// The typed character ('\r' is Enter, '\b' Backspace). The handler may change it, or drop it with `key = {}`.
    Event<QChar&> OnKeyPress;

protected:
    // ---- For those who write a kind of control ----

    /// Takes the widget over. One whose focus policy is Qt::NoFocus never becomes the active control. The widget's size
    /// policy tells the layout whether it wants the spare room.
    TControl(TForm* form, QWidget* widget, const ControlOptions& options);

    /// Wraps whatever a Qt signal or event starts, so that no exception enters Qt. Tells whether it ran to its end.
    bool UserAction(const std::function<void()>& action);
    /// Runs one of this control's events, with this control as the form's Sender().
    void Fire(const Event<>& event);

    /// The focus is about to leave: store what was typed. Raising keeps the focus.
    virtual void CommitTyped() {}
    /// The form is being left: what was typed and cannot be read at all is taken back, as Esc in the field would.
    virtual void DropUnreadable() {}
    virtual void FocusChanged(bool /*focused*/) {}
    /// Whether Enter, Tab or Esc is for the widget, not for the form. A wanted Esc reaches no handler at all.
    virtual bool WantsKey(const KeyEvent&) const { return false; }
    /// Sees a key that the handlers left, and tells whether it used it up.
    virtual bool HandleKey(const KeyEvent&) { return false; }
    /// Answers Alt with the letter that the caption marks.
    virtual void Accelerate() { SetFocus(); }
    /// Whether the widget calls Click() by itself; otherwise any mouse click does.
    virtual bool ClicksItself() const { return false; }
    virtual bool DoubleClicksItself() const { return false; }
    /// Called when the form is shown and after each action of the user, to catch up with silent changes.
    virtual void Settle() {}

    virtual void ShowCaption(const QString& /*translated*/) {}
    void ShowHint();
    virtual void ShowVisible();
    virtual void ShowReadOnly() { ShowColors(); }
    virtual bool LooksLocked() const { return readOnly || InLockedContainer(); }
    /// A locked container makes this control read-only, not disabled; see TContainer::SetLocked.
    virtual bool ReadOnlyWhenLocked() const { return false; }
    /// A locked container switches this control off: what the user acts on and cannot be shown read-only.
    virtual bool OffWhenLocked() const { return TakesFocus() && !ReadOnlyWhenLocked(); }
    void ShowColors();

    /// False for a tab that is not the current one, which BringToFront() mends.
    virtual bool InFront() const { return true; }
    virtual void BringToFront() {}
    virtual bool TakesFocus() const { return focusable; }
    /// Takes the focus from whatever can no longer have it.
    void AvailabilityChanged();

private:
    friend class FocusKeeper;
    friend class InputRouter;
    friend class LayoutBuilder;
    friend class TContainer;
    friend class TForm;

    void Unplace();
    void ShowTexts();
    /// Switched off by a locked container.
    bool LockedOut() const;
    /// Catches up with a container that was locked or unlocked.
    void ShowLock();
    /// Of a caption: shown while a control that it names is.
    void ShowWithLine();

    TForm* form;
    TContainer* parent = nullptr;
    QWidget* widget;
    Watched<TControl> lookupButton;
    Watched<TControl> unnamedLabel;          ///< the nearest caption before it on its line, which names it
    std::vector<Watched<TControl>> captions; ///< every caption of its line, shown while it or another is
    std::vector<Watched<TControl>> labelled; ///< of a layout's caption: the controls on the line that it names
    Watched<TComponent> popupMenu;
    QString caption, hint;
    Color color, fontColor;
    bool enabled, visible, readOnly, focusable;
    bool changes;
};

/// A control that holds others.
class TContainer : public TControl {
public:
    ~TContainer() override;

    /// Replaces what it holds. A layout does this for the containers that it names.
    void SetContent(const Layout& content);

    /// While locked, everything in it is only looked at, whatever is enabled in it later: its edits are read-only and
    /// drawn locked, its buttons, boxes, combos and grids are off. Labels, captions and tabs stay as they are, so its
    /// pages can still be turned. Unlocking gives each control its own settings back.
    void SetLocked(bool value);
    bool Locked() const { return locked; }

    /// The controls directly in it, and those at any depth, in tab order.
    const std::vector<TControl*>& Controls() const { return children; }
    std::vector<TControl*> AllControls() const;

    template <class T>
    std::vector<T*> ControlsOf() const
    {
        std::vector<T*> found;
        for (TControl* control : AllControls())
            if (auto* match = dynamic_cast<T*>(control))
                found.push_back(match);
        return found;
    }

protected:
    TContainer(TForm* form, QWidget* widget, const ControlOptions& options, int padding = 0);

    void Adopt(TControl& child);
    void UnplaceAll();
    bool TakesFocus() const override { return true; }
    bool OffWhenLocked() const override { return false; }

private:
    friend class LayoutBuilder;
    friend class TControl;

    const int padding;
    bool locked = false;
    std::vector<TControl*> children;
    std::vector<std::unique_ptr<TControl>> unnamed; ///< the labels, groups and tabs that a layout made for it
};
