/*
 * Edits dates and times as masked text, with one format string deciding the mask, the width and
 * where each part of the value stands. Parse cuts the text at the positions of the format's
 * letters, so text and format must line up character by character. HasDate() chooses between the
 * date rules and those for a time alone. The calendar enters its day as text too, then stores it
 * and reports the close-up.
 */
#include "platform/ui/Edits.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/data/Field.h"
#include "platform/ui/Look.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

TDateEdit::TDateEdit(TForm* form, const ControlOptions& options) : TDateEdit(form, options, "dd/mm/yyyy") {}

TDateEdit::TDateEdit(TForm* form, const ControlOptions& options, const char* defaultFormat)
    : TCustomEdit(form, options, 10)
{
    // Minutes become "nn" so that "m" is left to the month alone: "dd/mm/yyyy hh:mm" turns into
    // "dd/mm/yyyy hh:nn".
    format = QString(options.format ? options.format : defaultFormat).toLower().replace(":mm", ":nn");
    // Each letter becomes a digit place: "dd/mm/yyyy" gives "99/99/9999;1;_".
    SetEditMask(QString(format).replace(QRegularExpression("[a-z]"), "9") + ";1;_");
    if (!HasDate())
        return;
    SetWidthInChars(static_cast<int>(format.size()), 20);
    QAction* drop = Line()->addAction(Look::IconOf(Icon::Calendar), QLineEdit::TrailingPosition);
    QObject::connect(drop, &QAction::triggered, [this] { DropCalendar(); });
}

// A missing year is this year, and two digits will do for one.
std::optional<TDateTime> TDateEdit::Parse(const QString& value) const
{
    // In "12/05/2024" under "dd/mm/yyyy", 'm' starts at 3 and occurs twice, giving "05". A part
    // that is blank or not in the format yields the given default.
    const auto part = [&](char letter, const char* missing = "") {
        const qsizetype at = format.indexOf(letter);
        const QString digits = at < 0 ? QString() : value.mid(at, format.count(letter)).trimmed();
        return digits.isEmpty() ? QString(missing) : digits;
    };
    // Beside a date, blank hours count as 0; a time alone gets no default hour.
    const QString time = part('h', HasDate() ? "0" : "") + ':' + part('n', "0") + ':' + part('s', "0");
    if (!HasDate())
        return TryStrToDateTime(time);
    const QString year = part('y');
    // A year of one or three digits, such as "202", is refused as unfinished.
    if (year.size() % 2 != 0)
        return std::nullopt;
    // A format without a day means the first of the month: "05/2024" is read as "1/05/2024 0:0:0".
    const QString day = part('d', format.contains('d') ? "" : "1");
    return TryStrToDateTime(day + '/' + part('m') + (year.isEmpty() ? "" : "/") + year + ' ' + time);
}

TDateTime TDateEdit::Date() const
{
    return Parse(Text()).value_or(TDateTime());
}

void TDateEdit::SetDate(TDateTime value)
{
    SetText(value.IsEmpty() ? QString() : FormatDateTime(format, value));
}

// A date that is still being typed is no date yet.
bool TDateEdit::SameValue(const QString& a, const QString& b) const
{
    // Only text that formats back to itself counts; anything else is treated as empty. Two
    // unfinished dates are thus the same value, and the same as an empty field.
    const auto settled = [this](const QString& value) {
        const auto date = Parse(value);
        return date && FormatDateTime(format, *date) == value ? value : QString();
    };
    return settled(a) == settled(b);
}

QString TDateEdit::Validated() const
{
    if (IsEmpty())
        return {};
    if (const auto date = Parse(Text()))
        return FormatDateTime(format, *date);
    throw EConvertError(QString("'%1' não é uma %2 válida.").arg(Text().trimmed(), HasDate() ? "data" : "hora"));
}

QString TDateEdit::TextOf(const TField& field) const
{
    if (field.IsNull() || field.DataType() == FieldType::String)
        return field.AsString();
    return FormatDateTime(format, field.AsDateTime());
}

void TDateEdit::Write(TField& field, const QString& value) const
{
    if (value.isEmpty() || field.DataType() == FieldType::String) {
        field = value;
        return;
    }
    // Text that does not fit the edit's own format gets a second reading by StrToDateTime.
    const TDateTime moment = Parse(value) ? *Parse(value) : StrToDateTime(value);
    // A time alone keeps the field's day: 09:30 written over 12/05/2024 08:00 gives 12/05/2024
    // 09:30.
    field = HasDate() ? moment : field.AsDateTime().DateOnly() + moment;
}

bool TDateEdit::HandleKey(const KeyEvent& key)
{
    if (!HasDate() || !key.Is(Qt::Key_Down, Qt::AltModifier))
        return TCustomEdit::HandleKey(key);
    DropCalendar();
    return true;
}

void TDateEdit::DropCalendar()
{
    if (LooksLocked())
        return;
    auto* popup = new QFrame(Line(), Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    (new QVBoxLayout(popup))->addWidget(calendar);
    popup->layout()->setContentsMargins({});

    const TDateTime shown = Date().IsEmpty() ? Today() : Date();
    calendar->setSelectedDate({shown.Year(), shown.Month(), shown.Day()});
    // Copies what it captures, because it runs after DropCalendar has returned. Closing deletes
    // the popup only later, from the event loop, so the rest of the lambda can still run.
    const auto pick = [=, this](QDate day) {
        popup->close();
        UserAction([&] {
            // The calendar gives only a day, so the time of the date shown is added back.
            Enter(FormatDateTime(format, EncodeDate(day.year(), day.month(), day.day()) + shown.TimeOnly()));
            // A picked day is a whole date: it is stored at once, for the close-up to read it from its field.
            CommitTyped();
            Fire(OnCloseUp);
        });
    };
    QObject::connect(calendar, &QCalendarWidget::clicked, pick);
    QObject::connect(calendar, &QCalendarWidget::activated, pick);

    const QPoint below = Line()->mapToGlobal(QPoint(0, Line()->height()));
    // The furthest top left corner that keeps the popup on the screen: with the bottom at 1079 and
    // a height of 200, its top is at most 879.
    const QPoint limit = Line()->screen()->availableGeometry().bottomRight() -
                         QPoint(popup->sizeHint().width(), popup->sizeHint().height());
    popup->move(std::min(below.x(), limit.x()), std::min(below.y(), limit.y()));
    popup->show();
    calendar->setFocus();
}

TDBDateEdit::TDBDateEdit(TForm* form, const FieldRef& field, const ControlOptions& options) : TDateEdit(form, options)
{
    Bind(field);
}

TTimeEdit::TTimeEdit(TForm* form, const ControlOptions& options) : TDateEdit(form, options, "hh:nn") {}

void TTimeEdit::SetTime(TDateTime value)
{
    // There is no empty case as in SetDate, so midnight is shown as a time.
    SetText(FormatDateTime(format, value));
}

TDBTimeEdit::TDBTimeEdit(TForm* form, const FieldRef& field, const ControlOptions& options) : TTimeEdit(form, options)
{
    // Binding comes last, once the base constructor has set the format that TextOf and Write use.
    Bind(field);
}
