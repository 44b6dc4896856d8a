// The look that all windows share. For the platform's own widgets; screens do not need it.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Icon.h"

#include <QPointer>
#include <QSize>

class QColor;
class QIcon;
class QWidget;

namespace Look {

/// Sets the application's style, font, colours and language, once. The first form does it by itself.
void Install();

QIcon IconOf(Icon icon);
/// Invalid for Color::Default.
QColor ColorOf(Color color);

/// The height of an edit, and the width of that many average characters, in pixels.
int LineHeight();
int CharsWidth(int chars);

/// The most that a window may take.
QSize ScreenSize();

/// The wait cursor of long work must not stay over a question.
struct [[nodiscard]] ArrowCursor {
    ArrowCursor();
    ~ArrowCursor();
};

/// The window that the user works in: the active one, or, while the window system has yet to tell which window has
/// the keyboard after one went (a question answered a moment ago), the active form's. Null when neither is shown.
QWidget* WorkingWindow();

/// A window of its own that the platform runs (a question, a preview) hands the keyboard back to the window that was
/// active before it, once it goes: without a window manager nobody else does, and the keys would go nowhere.
class [[nodiscard]] KeyboardComesBack {
public:
    KeyboardComesBack();
    ~KeyboardComesBack();

private:
    QPointer<QWidget> opener;
};

} // namespace Look
