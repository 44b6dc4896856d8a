/*
 * Brings every way of pressing a button to the virtual Click: the mouse through Qt's clicked
 * signal, the caption's accelerator through Accelerate, and Enter through HandleKey. The mouse
 * path goes through UserAction, with a wait cursor on the form meanwhile. TButton adds a modal
 * result around the click, and TSpeedButton a key of its own.
 */
#include "platform/ui/Buttons.h"

#include "platform/ui/Form.h"
#include "platform/ui/Look.h"

#include <QPushButton>
#include <QToolButton>

namespace {

// The cast is unchecked: a control given to it must wrap a QAbstractButton, as the QPushButton and
// QToolButton made here do.
QAbstractButton& ButtonOf(const TControl& control)
{
    return static_cast<QAbstractButton&>(*control.Widget());
}

QWidget* NewToolButton(const QString& caption)
{
    auto* button = new QToolButton;
    button->setFocusPolicy(Qt::NoFocus);
    if (caption.isEmpty()) {
        button->setFixedSize(Look::LineHeight() + 1, Look::LineHeight());
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        button->setMinimumHeight(Look::LineHeight());
    }
    return button;
}

} // namespace

TCustomButton::TCustomButton(TForm* form, QWidget* button, const QString& caption, Icon icon,
                             const ControlOptions& options)
    : TControl(form, button, options)
{
    SetCaption(caption);
    SetIcon(icon);
    if (options.chars)
        button->setMinimumWidth(Look::CharsWidth(options.chars));
    QObject::connect(&ButtonOf(*this), &QAbstractButton::clicked, [this] {
        // The click may destroy the form and this button with it. From then on the code uses this
        // local watched pointer and no member.
        const Watched<TControl> window = ParentForm();
        window->Widget()->setCursor(Qt::WaitCursor);
        UserAction([this] { Click(); });
        if (window)
            window->Widget()->unsetCursor();
    });
}

void TCustomButton::SetIcon(Icon value)
{
    icon = value;
    ButtonOf(*this).setIcon(Look::IconOf(icon));
}

void TCustomButton::ShowCaption(const QString& translated)
{
    ButtonOf(*this).setText(translated);
}

void TCustomButton::Accelerate()
{
    // Moving the focus lets the control being left object. If the focus then did not arrive, the
    // click is dropped, except for a button that takes no focus at all.
    SetFocus();
    if (Focused() || !TakesFocus())
        Click();
}

TButton::TButton(TForm* form, const QString& caption, const ControlOptions& options)
    : TButton(form, caption, Icon::None, options)
{}

TButton::TButton(TForm* form, const QString& caption, Icon icon, const ControlOptions& options)
    : TCustomButton(form, new QPushButton, caption, icon, options)
{
    Widget()->setMinimumHeight(Look::LineHeight() + 2);
}

void TButton::Click()
{
    if (Result == ModalResult::None)
        return TCustomButton::Click();
    // Nothing closes here: the form is asked to close later, from Idle, when it is no longer busy.
    // That leaves time for the handler to fail and for the result to be withdrawn below.
    ParentForm()->SetModalResult(Result);
    try {
        TCustomButton::Click();
    } catch (...) {
        ParentForm()->SetModalResult(ModalResult::None);
        // Passed on, so that the caller still learns of the error.
        throw;
    }
}

bool TButton::HandleKey(const KeyEvent& key)
{
    if (!key.Is(Qt::Key_Return))
        return false;
    Click();
    return true;
}

TSpeedButton::TSpeedButton(TForm* form, Icon icon, const ControlOptions& options)
    : TSpeedButton(form, {}, icon, options)
{}

TSpeedButton::TSpeedButton(TForm* form, const QString& caption, const ControlOptions& options)
    : TSpeedButton(form, caption, Icon::None, options)
{}

TSpeedButton::TSpeedButton(TForm* form, const QString& caption, Icon icon, const ControlOptions& options)
    : TCustomButton(form, NewToolButton(caption), caption, icon, options)
{
    SetShortCut(options.shortcut);
}

void TSpeedButton::SetShortCut(const QString& value)
{
    shortcut = value;
    ShowHint();
}

bool TSpeedButton::Answers(const KeyEvent& key) const
{
    return Usable() && key.Matches(shortcut);
}

QString TSpeedButton::ShownHint() const
{
    const QString hint = TCustomButton::ShownHint();
    if (shortcut.isEmpty())
        return hint;
    // Both texts go in with one arg call, so a "%2" inside the hint itself is not taken for the
    // place of the key. With no hint the key stands alone, as in "F9".
    return hint.isEmpty() ? shortcut : QString("%1 (%2)").arg(hint, shortcut);
}
