#include "platform/ui/Look.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOption>
#include <QTranslator>

namespace {

const QColor Accent(0x1F, 0x4E, 0x8C);

class OfficeStyle : public QProxyStyle {
public:
    OfficeStyle() : QProxyStyle("Fusion") {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (!group || !(group->state & State_Enabled) || (widget && widget->testAttribute(Qt::WA_SetPalette)))
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionGroupBox accented = *group;
        accented.palette.setColor(QPalette::WindowText, Accent);
        QProxyStyle::drawComplexControl(control, &accented, painter, widget);
    }

    // Esc in a menu opened from the bar leaves the keys on its title, where the arrows and a second Esc act; the base
    // style lights a title only while its menu is open, so the keys would seem to have gone nowhere.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !(item->state & State_Selected) || !widget || !widget->hasFocus())
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
    }

    // The focus moves by the system's own keys and clicks, which Qt never counts as a change by keyboard: without this,
    // the style would hide where the focus is on buttons, check boxes, radio buttons and combo boxes.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->isWindow())
            widget->setAttribute(Qt::WA_KeyboardFocusChange);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // A text box shows its focus by its caret alone, which a read-only one, such as a progress log, lacks; a page
        // that scrolls under the keys, such as a print preview's, has neither.
        const bool page = qobject_cast<const QScrollArea*>(widget);
        const bool focusedText = element == PE_Frame && (option->state & State_HasFocus) &&
                                 (qobject_cast<const QPlainTextEdit*>(widget) || page);
        if (element != PE_FrameFocusRect && !focusedText)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (focusedText)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        const double width = focusedText && page ? 2 : 1.5;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(Accent, width));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2), 2, 2);
        painter->restore();
    }

    // A page that takes the keys keeps room around it for that frame.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QScrollArea*>(widget) &&
            widget->focusPolicy() != Qt::NoFocus)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // A combo box drops a list under itself, rather than a menu over itself.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QPalette OfficePalette()
{
    QPalette palette(QColor(0xF3, 0xF4, 0xF6), QColor(0xF3, 0xF4, 0xF6));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF6, 0xF9));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xC0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xC4, 0xC8, 0xCE));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1B, 0x1E, 0x22));
        palette.setColor(QPalette::Disabled, role, QColor(0x8A, 0x8F, 0x96));
    }
    // A locked field still has to be read.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x4A, 0x4F, 0x56));
    palette.setColor(QPalette::Disabled, QPalette::Base, Look::ColorOf(Color::Locked));
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
    return palette;
}

void TranslateQt()
{
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void Look::Install()
{
    if (qApp->property("officeLook").isValid())
        return;
    qApp->setProperty("officeLook", true);
    QApplication::setStyle(new OfficeStyle);
    QApplication::setPalette(OfficePalette());
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPointSize(9);
    QApplication::setFont(font);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TranslateQt();
}

QColor Look::ColorOf(Color color)
{
    if (color == Color::Default)
        return {};
    return color == Color::Window ? QColor(Qt::white) : QColor(static_cast<QRgb>(color));
}

int Look::LineHeight()
{
    return QFontMetrics(QApplication::font()).height() + 9;
}

int Look::CharsWidth(int chars)
{
    return chars * QFontMetrics(QApplication::font()).horizontalAdvance('0');
}

QSize Look::ScreenSize()
{
    // Off-screen windows get the smallest screen that the system is meant for.
    const QSize screen =
        QApplication::platformName() == "offscreen" ? QSize(1366, 768) : QApplication::primaryScreen()->availableSize();
    return screen - QSize(16, 48); // the window's frame
}

Look::ArrowCursor::ArrowCursor()
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

Look::ArrowCursor::~ArrowCursor()
{
    QApplication::restoreOverrideCursor();
}

QWidget* Look::WorkingWindow()
{
    if (QWidget* window = QApplication::activeWindow(); window && window->isVisible())
        return window;
    const TForm* form = Application::ActiveForm();
    return form && form->Visible() ? form->Widget() : nullptr;
}

Look::KeyboardComesBack::KeyboardComesBack() : opener(WorkingWindow()) {}

Look::KeyboardComesBack::~KeyboardComesBack()
{
    if (opener && opener->isVisible() && QApplication::activeWindow() != opener)
        opener->activateWindow();
}
