/*
 * Shows text, pictures and progress without letting the user edit them. Controls bound to a field
 * receive it in `Load`, which turns its value into a caption or a pixmap; the rest are set
 * directly by their owner. Two private Qt widgets do the drawing: one reserves width so that
 * changing text does not move the layout, the other fits a picture into its area. The controls
 * reach them by unchecked casts, so each constructor must install the widget that its methods
 * expect.
 */
#include "platform/ui/Displays.h"

#include "platform/core/Format.h"
#include "platform/data/Field.h"
#include "platform/ui/Translation.h"
#include "platform/ui/Widgets.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

// With a reserved width, the layout keeps still while the text changes.
class LabelWidget : public QLabel {
public:
    // A width in characters is a fixed reserve. A stretched label that does not wrap reserves 28
    // characters but may shrink, and any other has no reserve and follows its text.
    explicit LabelWidget(const ControlOptions& options)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(AlignmentOf(options.align));
        setWordWrap(options.wrap);
        setSizePolicy(options.wrap && !options.chars ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                      QSizePolicy::Preferred);
        chars = options.chars ? options.chars : options.stretch && !options.wrap ? 28 : 0;
        shrinks = !options.chars;
    }

    QSize sizeHint() const override
    {
        const int width = chars * fontMetrics().horizontalAdvance('0');
        if (!chars)
            return QLabel::sizeHint();
        // When the text wraps, the height must be asked for the reserved width, or lines could be
        // cut off.
        return {width, wordWrap() ? heightForWidth(width) : QLabel::sizeHint().height()};
    }

    // A label that shrinks gives up its reserve first, never the text it shows: among many in a row, a user's name
    // or a date cut short reads as another value.
    QSize minimumSizeHint() const override
    {
        if (!chars)
            return QLabel::minimumSizeHint();
        const int reserved = sizeHint().width();
        if (!shrinks)
            return {reserved, QLabel::minimumSizeHint().height()};
        // With 224 pixels reserved, an empty label may shrink to 74, one whose text needs 150
        // stops at 150, and one that needs 400 keeps 224. Wrapped text counts as 0, since it can
        // break into more lines.
        const int shown = text().isEmpty() || wordWrap() ? 0 : QLabel::minimumSizeHint().width();
        return {std::max(reserved / 3, std::min(shown, reserved)), QLabel::minimumSizeHint().height()};
    }

    // True for an explicit `.chars` only, not for the 28 characters of a stretched label.
    bool HasReservedWidth() const { return !shrinks; }

private:
    int chars;
    bool shrinks;
};

class PictureWidget : public QWidget {
public:
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSize natural = picture.deviceIndependentSize().toSize();
        // Bounded by the natural size, so a picture shrinks but is never enlarged: 800 by 600 in a
        // 400 by 400 area becomes 400 by 300, and a 32 by 32 icon stays as it is, centred.
        QRect place({}, natural.scaled(size().boundedTo(natural), Qt::KeepAspectRatio));
        place.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(place, picture);
    }
};

LabelWidget& LabelOf(const TControl& control)
{
    return static_cast<LabelWidget&>(*control.Widget());
}

QPixmap& PictureOf(const TControl& control)
{
    // The repaint is only scheduled here and happens later in the event loop, so it shows what the
    // caller then stores through the reference.
    control.Widget()->update();
    return static_cast<PictureWidget&>(*control.Widget()).picture;
}

ControlOptions StretchedUnlessSized(ControlOptions options)
{
    // Adds stretch where no width was asked for, and never takes away a stretch that was.
    options.stretch |= !options.chars;
    return options;
}

ControlOptions IconSized(ControlOptions options)
{
    options.lines = options.lines ? options.lines : 2;
    // Three characters for each line: an icon with no size gets 2 lines and 6 characters, one of 3
    // lines gets 9.
    options.chars = options.chars ? options.chars : 3 * options.lines;
    return options;
}

} // namespace

TLabel::TLabel(TForm* form, const QString& caption, const ControlOptions& options)
    : TFieldControl(form, new LabelWidget(options), options), align(options.align), format(options.format)
{
    // Qt underlines the marked letter only for a label with a buddy. Other labels show a name's "&" as it is.
    if (!AcceleratorOf(caption).isNull())
        LabelOf(*this).setBuddy(Widget());
    SetCaption(caption);
}

void TLabel::ShowCaption(const QString& translated)
{
    // A bound label shows data, which must not be translated even when it matches a known phrase.
    LabelOf(*this).setText(WithPlainBreaks(IsBound() ? Caption() : translated));
}

void TLabel::Accelerate()
{
    // The label is its own buddy only when its caption marks a letter, so without one this does
    // nothing.
    if (FocusControl && LabelOf(*this).buddy())
        FocusControl->SetFocus();
}

void TLabel::Load(const TField* field)
{
    if (!field || field->IsNull())
        return SetCaption({});
    const bool isNumber = field->Value().IsNumber();
    // Set again on each load, because the field may by then hold another type.
    if (LabelOf(*this).HasReservedWidth())
        LabelOf(*this).setAlignment(AlignmentOf(align, isNumber ? Align::Right : Align::Left));
    if (format.isEmpty())
        return SetCaption(field->DisplayText());
    // With a format, whatever is not a number is written as a date.
    SetCaption(isNumber ? FormatFloat(format, field->AsFloat()) : FormatDateTime(format, field->AsDateTime()));
}

TDBText::TDBText(TForm* form, const FieldRef& field, const ControlOptions& options)
    : TLabel(form, {}, StretchedUnlessSized(options))
{
    // Data stands out from the labels around it.
    if (options.fontColor == Color::Default)
        SetFontColor(Rgb(0x12, 0x35, 0x6B));
    SetBold(true);
    // Bound last, once the look is set and the label can take the field's value.
    Bind(field);
}

TImage::TImage(TForm* form, const ControlOptions& options)
    : TFieldControl(form, NewBox<PictureWidget>(options), options)
{}

TImage::TImage(TForm* form, Icon icon, const ControlOptions& options) : TImage(form, IconSized(options))
{
    SetIcon(icon);
}

void TImage::SetPicture(const QByteArray& file)
{
    // Empty or unreadable bytes leave no picture, so an old one does not stay on show for a new
    // record.
    if (!PictureOf(*this).loadFromData(file))
        PictureOf(*this) = {};
}

void TImage::SetIcon(Icon icon)
{
    // Follows the height of the control up to 32 pixels: a hint of 20 gives 20, one of 60 gives
    // 32.
    PictureOf(*this) = Look::IconOf(icon).pixmap(std::min(Widget()->sizeHint().height(), 32));
}

bool TImage::HasPicture() const
{
    return !PictureOf(*this).isNull();
}

void TImage::Load(const TField* field)
{
    SetPicture(field ? field->AsBytes() : QByteArray());
}

TDBImage::TDBImage(TForm* form, const FieldRef& field, const ControlOptions& options) : TImage(form, options)
{
    Bind(field);
}

TProgressBar::TProgressBar(TForm* form, const ControlOptions& options) : TControl(form, new QProgressBar, options)
{
    // Without `.chars` the bar keeps the width policy that Qt gives it.
    if (options.chars)
        Widget()->setFixedWidth(Look::CharsWidth(options.chars));
    SetPosition(0);
}

void TProgressBar::SetMax(int value)
{
    max = std::max(value, 0);
    // Brings the position back within the new maximum: 80 of 100 becomes 50 after `SetMax(50)`,
    // and raising the maximum again does not restore it.
    SetPosition(position);
}

void TProgressBar::SetPosition(int value)
{
    position = std::clamp(value, 0, max);
    auto& bar = static_cast<QProgressBar&>(*Widget());
    bar.setMaximum(std::max(max, 1)); // for Qt, 0 means an endless animation
    bar.setValue(position);
}

TStatusBar::TStatusBar(TForm* form, const ControlOptions& options) : TControl(form, new QWidget, options)
{
    Widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(Widget());
    row->setContentsMargins({});
    row->setSpacing(2);
    // Creates panel 0 at once; the row above must exist by then, because `SetText` adds to it.
    SetText({});
}

void TStatusBar::SetText(const QString& text, int panel)
{
    // Creates the panels that are still lacking, empty, up to the one asked for: text for panel 2
    // on a new bar also adds panel 1. The first panel takes the spare width, so `panels.empty()`
    // has to be read before the `push_back`.
    while (std::ssize(panels) <= panel) {
        auto* label = new LabelWidget({.stretch = panels.empty()});
        label->setFrameShape(QFrame::StyledPanel);
        label->setMargin(2);
        static_cast<QBoxLayout*>(Widget()->layout())->addWidget(label, panels.empty());
        panels.push_back(label);
        texts.append(QString());
    }
    // Keeps the text as given, so `Text` returns it untranslated.
    texts[panel] = text;
    panels[panel]->setText(Translated(text));
}
