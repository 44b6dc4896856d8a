// Buttons.
#pragma once

#include "platform/ui/Control.h"

/// How a modal form ended; `Close` is a form left by its own exit, which some callers tell from a cancel.
enum class ModalResult { None, Ok, Cancel, Yes, No, Close };

class TCustomButton : public TControl {
public:
    Icon Glyph() const { return icon; }
    void SetIcon(Icon value);

protected:
    TCustomButton(TForm* form, QWidget* button, const QString& caption, Icon icon, const ControlOptions& options);

    void ShowCaption(const QString& translated) override;
    void Accelerate() override;
    bool ClicksItself() const override { return true; }
    bool OffWhenLocked() const override { return true; }

private:
    Icon icon = Icon::None;
};

/// Takes the focus when it is pressed, so the exit handler of the active control runs first.
class TButton : public TCustomButton {
public:
    TButton(TForm* form, const QString& caption, const ControlOptions& options = {});
    TButton(TForm* form, const QString& caption, Icon icon, const ControlOptions& options = {});

    void Click() override;

    /// Given to the form before the click handler runs; an error in the handler takes it back.
    ModalResult Result = ModalResult::None;
    /// Whether Enter, or Esc, presses it from anywhere in the form.
    bool IsDefault = false;
    bool IsCancel = false;

protected:
    bool HandleKey(const KeyEvent& key) override;
};

/// Never takes the focus, so pressing it runs no exit handler. Its key (`.shortcut`) presses it from anywhere in its
/// form while it is usable, as a click does, and its hint tells the key.
class TSpeedButton : public TCustomButton {
public:
    TSpeedButton(TForm* form, Icon icon, const ControlOptions& options = {});
    TSpeedButton(TForm* form, const QString& caption, const ControlOptions& options = {});
    TSpeedButton(TForm* form, const QString& caption, Icon icon, const ControlOptions& options = {});

    const QString& ShortCut() const { return shortcut; }
    /// Written as in "F9" or "Ctrl+M".
    void SetShortCut(const QString& value);
    /// Usable, and this is its key.
    bool Answers(const KeyEvent& key) const;
    /// With its key, as in "Incluir (F9)".
    QString ShownHint() const override;

private:
    QString shortcut;
};
