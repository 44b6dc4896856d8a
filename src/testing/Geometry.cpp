/*
 * Measures live Qt widgets, so that a test can judge a layout by numbers. The functions take the
 * widget behind a control or a form and read its geometry, font metrics, palette or scroll range.
 * Only DragWindowTo changes anything. Text widths come from the fonts of the machine that runs the
 * test.
 */
#include "testing/Geometry.h"

#include "platform/ui/Look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

QRect PlaceOnForm(const TControl& control)
{
    const QWidget& widget = *control.Widget();
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

bool ShowsWholeCaption(const TControl& control)
{
    const QWidget& widget = *control.Widget();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    // A check box wants room for its box and its text.
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.width() >= widget.sizeHint().width();
    // Any other kind of control passes unmeasured, so true says nothing about its text.
    return true;
}

bool ShowsWholeTitle(const TForm& form)
{
    const QWidget& window = *form.Widget();
    // Window managers draw the title larger than the text of the window, and bold, beside an icon and three buttons.
    QFont title = QApplication::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    // That is 140 pixels: a window 400 wide has 260 left for its title.
    constexpr int iconAndButtons = 5 * 28;
    return QFontMetrics(title).horizontalAdvance(window.windowTitle()) + iconAndButtons <= window.width();
}

bool ShowsLocked(const TControl& field)
{
    const QWidget& widget = *field.Widget();
    return !widget.isEnabled() ||
           widget.palette().color(QPalette::Active, QPalette::Base) == Look::ColorOf(Color::Locked);
}

bool ShowsWholeWidth(const TControl& control)
{
    auto* view = qobject_cast<QAbstractScrollArea*>(control.Widget());
    // The bar's maximum is 0 when nothing lies outside the view. A control that cannot scroll
    // gives false.
    return view && view->horizontalScrollBar()->maximum() == 0;
}

QRect ScreenArea(const TForm& form)
{
    return form.Widget()->screen()->availableGeometry();
}

QRect WindowPlace(const TForm& form)
{
    return form.Widget()->frameGeometry();
}

void DragWindowTo(TForm& form, QPoint place)
{
    form.Widget()->move(place);
    // Handles the waiting events, so that the form's answer to the move has run before the test
    // measures again.
    QCoreApplication::processEvents();
}
