/*
 * Edits one line of text, a masked value or a number, alone or bound to a field. Typing passes
 * through `Edited` and `Enter`, which keep it as raw `text` marked modified; `CommitTyped` later
 * validates it and gives it to `SetText`, which writes the field or stores the value. `Load`
 * brings the field's value back, and `Redisplay` chooses between the raw, masked and formatted
 * forms. The numeric edits replace the validation and the formatting, and the spin edit adds
 * steps. What the line shows may therefore differ from `text`, so code here must state which of
 * the two it means.
 */
#include "platform/ui/Edits.h"

#include "platform/core/EditMask.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <cmath>

#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace {

class LineWidget : public Sized<QLineEdit> {
public:
    /// The focus has just come. The first click in the field, whether it brought the focus or follows a Tab before
    /// anything was typed, selects the whole value, as Tab does: a caret left before a number would make what is typed
    /// a part of it ("300" before "0" reads 3.000, "10" reads 100). A later click places the caret.
    void FocusCame(bool selectsWhole) { focusCame = selectsWhole; }

    /// The focus is back after a dialog: to the user the next click brings it, until a key is typed.
    void FocusReturned(bool selectsWhole) { clickReturns = selectsWhole; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Each flag is exchanged in its own right, so one press uses up both; a short-circuit
        // would leave `clickReturns` set for a later click.
        const bool came = std::exchange(focusCame, false);
        const bool brings = std::exchange(clickReturns, false) || came;
        // Selecting waits for the release, because the press itself places the caret and would
        // undo it. A right click uses up the chance without selecting.
        selectOnRelease = brings && event->button() == Qt::LeftButton;
        QLineEdit::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        clickReturns = focusCame = false;
        QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        // A dialog takes the focus before it is given back; anything else ends the wait for the click.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            clickReturns = false;
        QLineEdit::focusOutEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        // What the user dragged over stays selected.
        if (std::exchange(selectOnRelease, false) && !hasSelectedText())
            return selectAll();
        // A click in an empty mask must not leave the caret in the middle of it.
        const QString typed = text();
        if (!inputMask().isEmpty() &&
            std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            setCursorPosition(0);
    }

private:
    bool focusCame = false, clickReturns = false, selectOnRelease = false;
};

// Used for the buttons, for the text margin that keeps digits from under them, and for the width
// added to the edit.
constexpr int SpinButtonWidth = 15;

// Every place is optional for Qt, so that the user can type in any order; completeness is checked on leaving.
QString QtMaskOf(const EditMask& mask)
{
    // '0' and '9' both become Qt's optional digit, and the letter kinds its lower-case, optional
    // forms.
    static const QMap<QChar, QChar> symbols = {{'0', '0'}, {'9', '0'}, {'#', '#'}, {'L', 'a'}, {'A', 'n'}, {'C', 'x'}};
    QString result;
    // Literals are escaped, since Qt would read some of them as symbols. Each other place carries
    // its own case mark, picked by `letterCase` from -1 to 1, so that one place does not affect
    // the next. With "_" as blank, "00/00" becomes "!0!0\/!0!0;_".
    for (const EditMask::Place& place : mask.Places())
        if (place.literal)
            result += QString('\\') + place.symbol;
        else
            result += QString(QChar("<!>"[place.letterCase + 1])) + symbols[place.symbol.toUpper()];
    return result + ';' + mask.Blank();
}

QString WithBlanks(const EditMask& mask, const QString& value)
{
    QString shown = mask.Apply(value);
    // Blank places come back as spaces and take the visible blank, so "12/  " shows as "12/__"; a
    // space that belongs to the mask stays.
    for (qsizetype at = 0; at < shown.size(); ++at)
        if (shown[at] == ' ' && !mask.Places()[at].literal)
            shown[at] = mask.Blank();
    return shown;
}

// Points are thousands separators where they can be, as in "1.234,5" and "1.234"; a lone one otherwise is the comma.
QString WithoutPoints(QString number)
{
    // "-1.234,5" becomes "-1234,5" and "1.5" becomes "1,5". A group cannot begin with zero, so
    // "0.123" is read as "0,123".
    static const QRegularExpression grouped(R"(^-?[1-9]\d{0,2}(\.\d{3})+(,\d*)?$)");
    return grouped.match(number).hasMatch() ? number.remove('.') : number.replace('.', ',');
}

} // namespace

void ColumnLimit::Learn()
{
    // Asks the database once. While there is no connection the length stays unset, so a later call
    // tries again.
    if (length || column.isEmpty() || !database || !database->Connected())
        return;
    const ColumnInfo info = ColumnOf(column, *database);
    if (info.type == FieldType::String || info.type == FieldType::Memo)
        length = info.size;
    else if (info.precision && info.scale > 0) {
        // A column of precision 10 and scale 2 has 8 whole digits and a length of 10 + 2 + 2 = 14,
        // which just holds "-12.345.678,90". At least one whole digit is allowed, for the zero
        // before the comma.
        wholeDigits = std::max(info.precision - info.scale, 1);
        // Digits, comma, sign and a point for each thousand.
        length = info.precision + 2 + (wholeDigits - 1) / 3;
    } else
        length = info.precision;
}

int ColumnLimit::Length()
{
    Learn();
    // Zero means that no limit is known, and `FitLimit` then looks further.
    return length.value_or(0);
}

int ColumnLimit::WholeDigits()
{
    Learn();
    return wholeDigits;
}

TCustomEdit::TCustomEdit(TForm* form, const ControlOptions& options, int defaultChars)
    : TFieldControl(form, new LineWidget, options),
      chars(options.chars),
      format(options.format),
      column(options.column),
      ownMask(options.mask),
      maxLength(options.maxLength),
      align(options.align),
      upperCase(options.upperCase)
{
    SetLinePolicy(*Line(), options);
    if (options.password)
        Line()->setEchoMode(QLineEdit::Password);
    // Leaves one character to spare beyond the longest value, up to 40; `SetWidthInChars` ignores
    // this when `.chars` was given.
    SetWidthInChars(maxLength ? std::min(maxLength + 1, 40) : defaultChars);
    ApplyRules();
    ShowReadOnly();
    // Qt emits this for the user's changes and not for `setText`, so redisplaying from code does
    // not come back here.
    QObject::connect(Line(), &QLineEdit::textEdited, [this] { UserAction([this] { Edited(); }); });
}

QLineEdit* TCustomEdit::Line() const
{
    return static_cast<QLineEdit*>(Widget());
}

void TCustomEdit::SetPlaceholder(const QString& value)
{
    Line()->setPlaceholderText(value);
}

QString TCustomEdit::Placeholder() const
{
    return Line()->placeholderText();
}

void TCustomEdit::SetWidthChars(int count)
{
    // Once set, this count wins over the widths that masks and fields ask for later.
    chars = count;
    SetWidthInChars(count);
}

void TCustomEdit::SetWidthInChars(int count, int extraPixels)
{
    const QFontMetrics metrics = Line()->fontMetrics();
    const int width = (chars ? chars : count) * metrics.horizontalAdvance('0') + 12 + extraPixels;
    static_cast<LineWidget*>(Line())->Prefer({width, std::max(Look::LineHeight(), metrics.height() + 9)});
}

void TCustomEdit::SetText(const QString& value)
{
    if (TField* field = EditedField()) {
        // Runs even when the write throws, so the edit shows what the field really holds.
        // `OnChange` is then fired by `Load` and not here.
        const Finally show([this] { Reload(); });
        return Write(*field, value);
    }
    // Tells `Formatted` to show the edit's own text from now on.
    showsField = false;
    if (Take(upperCase ? value.toUpper() : value))
        Fire(OnChange);
}

bool TCustomEdit::Take(const QString& value)
{
    // Compared before `text` is replaced. `modified` must be cleared before `Redisplay`, which
    // otherwise shows the raw text.
    const bool changed = !SameValue(text, value);
    text = value;
    modified = false;
    Redisplay();
    return changed;
}

bool TCustomEdit::IsEmpty() const
{
    return text.trimmed().isEmpty();
}

QString TCustomEdit::DisplayText() const
{
    return Line()->displayText();
}

void TCustomEdit::SetEditMask(const QString& value)
{
    // The own mask goes before the field's; an empty one lets the field's apply again.
    ownMask = value;
    ApplyRules();
    Redisplay();
}

void TCustomEdit::SetMaxLength(int length)
{
    maxLength = length;
    ApplyRules();
}

void TCustomEdit::ApplyMask(const QString& value)
{
    // Stops when the mask is the same, because setting it again in Qt would disturb the text.
    if (std::exchange(mask, value) == value)
        return;
    Line()->setInputMask(mask.isEmpty() ? QString() : QtMaskOf(EditMask(mask)));
    // One character for each place, so "00/00/0000" asks for 10. Numbers, and lines that carry
    // actions, keep the width they have.
    if (!mask.isEmpty() && !IsNumeric() && Line()->actions().isEmpty())
        SetWidthInChars(static_cast<int>(EditMask(mask).Places().size()));
}

void TCustomEdit::ApplyRules()
{
    const TField* field = Field();
    // The mask comes first, because the limit and the alignment below depend on it.
    ApplyMask(ownMask.isEmpty() && field ? field->EditMask : ownMask);
    FitLimit(Line()->text().size());
    Line()->setAlignment(AlignmentOf(align, IsNumeric() && mask.isEmpty() ? Align::Right : Align::Left));
}

void TCustomEdit::FitLimit(qsizetype length)
{
    // Under a mask, Qt takes the length from the mask itself.
    if (!mask.isEmpty())
        return;
    const TField* field = Field();
    const int fieldSize = field && field->DataType() == FieldType::String ? field->Size() : 0;
    const int own = maxLength ? maxLength : column.Length();
    // The edit's own limit wins, then the column's, then the field's size. The limit never falls
    // below the text present, since Qt would cut it: with a limit of 10, a stored value of 15
    // characters raises it to 15.
    const int limit = std::max(own ? own : fieldSize ? fieldSize : 32767, int(length));
    if (limit != Line()->maxLength())
        Line()->setMaxLength(limit);
}

void TCustomEdit::Redisplay()
{
    // A masked value always shows its blanks. Otherwise raw text is shown while the edit has the
    // focus or holds typing, and the formatted value at other times.
    const QString shown = !mask.isEmpty() ? WithBlanks(EditMask(mask), text) : editing || modified ? text : Formatted();
    // Leaves the line alone when it already agrees, which keeps the caret and the selection. Under
    // a mask `text()` drops the blanks, so the displayed text is compared.
    if (shown == (mask.isEmpty() ? Line()->text() : Line()->displayText()))
        return;
    // Must precede `setText`, which would cut a longer value at the old limit.
    FitLimit(shown.size());
    Line()->setText(shown);
    if (!editing || text.isEmpty())
        Line()->setCursorPosition(0);
}

void TCustomEdit::SelectAll()
{
    Line()->selectAll();
}

void TCustomEdit::MoveCaretToEnd()
{
    Line()->end(false);
}

QString TCustomEdit::TypedText() const
{
    if (mask.isEmpty())
        return upperCase ? Line()->text().toUpper() : Line()->text();
    const EditMask places(mask);
    // A mask with nothing filled in counts as an empty value, not as its separators and spaces.
    return Line()->displayText() == WithBlanks(places, {}) ? QString() : places.ValueOf(Line()->displayText());
}

void TCustomEdit::Edited()
{
    // Both patterns accept unfinished input such as "-" or "12,", so that a number can be typed
    // one key at a time; whether it is complete is judged by `Validated`.
    static const QRegularExpression whole(R"(^-?\d*$)"), fraction(R"(^-?[\d.]*,?\d*$)");
    const QString typed = TypedText();
    const int caret = Line()->cursorPosition();
    // `text` still holds the value from before the key, so `Redisplay` puts it back and the caret
    // returns to where the key was typed.
    if (mask.isEmpty() && IsNumeric() && !(IsWhole() ? whole : fraction).match(typed).hasMatch()) {
        Redisplay();
        return Line()->setCursorPosition(caret - 1);
    }
    // Differs only when lower case was typed into an upper-case edit; replacing the text moves the
    // caret, so it is put back.
    if (mask.isEmpty() && typed != Line()->text()) {
        Line()->setText(typed);
        Line()->setCursorPosition(caret);
    }
    FitLimit(typed.size());
    Enter(typed);
}

void TCustomEdit::Enter(const QString& value)
{
    bool changed = false;
    {
        // The inner block ends before `OnChange` is fired, so a handler finds the line and `text`
        // in agreement. The guard also takes the typing off the screen when `BeginEdit` refuses.
        const Finally show([&] {
            if (TypedText() != text)
                Redisplay();
        });
        if (!BeginEdit())
            return;
        // Measured after `BeginEdit`, against the text that the edit holds by then.
        changed = !SameValue(text, value);
        text = value;
        modified = true;
    }
    if (changed)
        Fire(OnChange);
}

void TCustomEdit::CommitTyped()
{
    if (!modified)
        return;
    // Both are taken before anything is cleared: an unreadable value is refused here, with the
    // typing still in place and still marked.
    const QString typed = text, value = ReadableValue();
    // Cleared first, because the field's handlers may move the focus or post.
    modified = false;
    // A failed write has already made `SetText` reload the field's old value. What was typed is
    // put back so that it can be corrected, and stays marked only if there is still a field to
    // write to.
    try {
        SetText(value);
    } catch (...) {
        if (IsBound()) {
            text = typed;
            modified = EditedField();
            Redisplay();
        }
        throw;
    }
}

// What the user typed and the edit cannot read is told in the field's own words, as any refusal of what was typed,
// and the focus stays for it to be mended or taken back with Esc.
QString TCustomEdit::ReadableValue() const
{
    try {
        return Validated();
    } catch (const EConvertError& error) {
        // The caption beside the edit names it first, then the field's label; with neither, the
        // reason stands alone. `Refuse` does not return, so this path needs no result.
        QString words = LineCaption();
        if (words.isEmpty() && IsBound() && Field())
            words = Field()->DisplayLabel;
        const QString reason = QString::fromUtf8(error.what());
        Refuse(words.isEmpty() ? reason : "\"" + words + "\": " + reason, Msg::Warning);
    }
}

void TCustomEdit::DropUnreadable()
{
    if (!modified)
        return;
    // Typing that can be read is left as it is, still waiting to be committed; the rest gives way
    // to the field's value, or to nothing in an unbound edit.
    try {
        Validated();
    } catch (const EConvertError&) {
        if (IsBound())
            Reload();
        else
            Clear();
        modified = false;
    }
}

bool TCustomEdit::HoldsUnreadable() const
{
    // Makes the same test as `DropUnreadable` but changes nothing.
    if (!modified)
        return false;
    try {
        Validated();
        return false;
    } catch (const EConvertError&) {
        return true;
    }
}

QString TCustomEdit::Validated() const
{
    // Only a numeric field has its points resolved; "1.234" typed in a text field stays as it is.
    if (mask.isEmpty())
        return IsNumeric() ? WithoutPoints(text) : text;
    // An untouched mask is accepted as empty, but "12/0" in a date mask is refused until filled
    // in.
    if (const EditMask places(mask); !IsEmpty() && !places.IsComplete(places.Apply(text)))
        throw EConvertError("Valor incompleto. Preencha o campo ou tecle Esc para desfazer.");
    return text;
}

void TCustomEdit::FocusChanged(bool focused)
{
    // Set before `Redisplay`, which uses it to change between the raw and the formatted text.
    editing = focused;
    FitLimit(Line()->text().size());
    Redisplay();
    // An empty mask keeps its blanks in sight, as "__/__/____": selected, they would read as spaces.
    if (focused && !(IsEmpty() && !mask.isEmpty()))
        SelectAll();
    else
        Line()->setCursorPosition(0);
    // Just numbers without a mask select the whole on the first click; elsewhere a click places
    // the caret.
    static_cast<LineWidget*>(Line())->FocusCame(focused && IsNumeric() && mask.isEmpty());
}

void TCustomEdit::FocusReturned()
{
    // Called when a dialog closes; without the focus there is no selection to restore.
    if (!editing)
        return;
    if (!(IsEmpty() && !mask.isEmpty()))
        SelectAll();
    static_cast<LineWidget*>(Line())->FocusReturned(IsNumeric() && mask.isEmpty());
}

bool TCustomEdit::HandleKey(const KeyEvent& key)
{
    // Esc is used up only when there is typing to undo; otherwise false leaves it to whoever
    // handles it next.
    if (!key.Is(Qt::Key_Escape) || !modified)
        return false;
    if (IsBound())
        Reload();
    else if (!mask.isEmpty())
        Clear();
    else
        return false;
    SelectAll();
    return true;
}

void TCustomEdit::ShowReadOnly()
{
    Line()->setReadOnly(LooksLocked());
    ShowColors();
}

void TCustomEdit::Load(const TField* field)
{
    // Set before `Take`, whose `Redisplay` reads it through `Formatted`.
    showsField = field;
    if (field) {
        // Comes before `TextOf`, because the field's mask decides which of its texts is loaded.
        ApplyRules();
        if (mask.isEmpty())
            FitTo(*field);
    }
    // `Take` stands first so that it also runs without a field: the edit is emptied, but no change
    // is announced.
    if (Take(field ? TextOf(*field) : QString()) && field)
        Fire(OnChange);
}

QString TCustomEdit::TextOf(const TField& field) const
{
    // A mask works on the stored string, while a plain edit starts from the form that the field
    // offers for editing.
    return mask.isEmpty() ? field.EditText() : field.AsString();
}

void TCustomEdit::Write(TField& field, const QString& value) const
{
    field.SetEditText(value);
}

QString TCustomEdit::Formatted() const
{
    const TField* field = showsField ? Field() : nullptr;
    if (!field || field->IsNull())
        return text;
    if (format.isEmpty())
        return field->DisplayText();
    return IsNumeric() ? FormatFloat(format, field->AsFloat()) : FormatDateTime(format, field->AsDateTime());
}

bool TCustomEdit::IsNumeric() const
{
    // Goes by the field's type, so an unbound edit is not numeric by this test.
    const FieldType type = Field() ? Field()->DataType() : FieldType::Unknown;
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency;
}

bool TCustomEdit::IsWhole() const
{
    return Field() && Field()->DataType() == FieldType::Integer;
}

void TCustomEdit::FitTo(const TField& field)
{
    if (IsNumeric())
        SetWidthInChars(field.DisplayFormat.isEmpty() && format.isEmpty() ? 9 : 13);
    else if (field.DataType() == FieldType::DateTime)
        SetWidthInChars(field.AsDateTime().HasTime() ? 18 : 10);
    else // capitals are wider than digits
        SetWidthInChars(field.Size() ? std::min(field.Size() * 5 / 4 + 1, 45) : 30);
}

TEdit::TEdit(TForm* form, const ControlOptions& options) : TCustomEdit(form, options, 20) {}

TDBEdit::TDBEdit(TForm* form, const FieldRef& field, const ControlOptions& options) : TEdit(form, options)
{
    // Binding waits for this body, when the edit beneath is fully built and can take the field's
    // value.
    Bind(field);
}

TNumEdit::TNumEdit(TForm* form, const ControlOptions& options) : TNumEdit(form, options, 0) {}

TNumEdit::TNumEdit(TForm* form, const ControlOptions& options, int defaultDecimals)
    : TCustomEdit(form, options, std::max(options.decimals, defaultDecimals) > 0 || options.format ? 13 : 9),
      decimals(options.decimals),
      defaultDecimals(defaultDecimals)
{
    // Set here because the base constructor aligns by the field's type, and there is no field yet.
    Line()->setAlignment(AlignmentOf(options.align, Align::Right));
}

int TNumEdit::Decimals() const
{
    // Decimals set on the edit win, and a whole-number field then gives 0. The result -1 means
    // that the value is not to be rounded.
    if (decimals >= 0)
        return decimals;
    if (TCustomEdit::IsWhole())
        return 0;
    // A default of 2 holds for a bound field without a display format, while a default of 0 leaves
    // the precision to the field.
    const bool fieldDecides = IsBound() && (defaultDecimals == 0 || (Field() && !Field()->DisplayFormat.isEmpty()));
    return fieldDecides || !format.isEmpty() ? -1 : defaultDecimals;
}

double TNumEdit::Value() const
{
    // Typed text may hold thousands points, but committed text does not, so only the first is
    // converted. Text that is no number counts as 0.
    return StrToFloatDef(Modified() ? WithoutPoints(Text()) : Text(), 0);
}

qint64 TNumEdit::AsInteger() const
{
    return Round(Value());
}

void TNumEdit::SetValue(const Variant& value)
{
    // A blank value empties the edit instead of showing 0.
    SetText(value.AsString().trimmed().isEmpty() ? QString() : FloatToStr(value.AsFloat()));
}

void TNumEdit::SetDecimals(int count)
{
    decimals = count;
    // Changes what is shown; the stored value is rounded only when something typed is next
    // validated.
    Redisplay();
}

void TNumEdit::SetDisplayFormat(const QString& value)
{
    format = value;
    Redisplay();
}

void TNumEdit::SetRange(double least, double most)
{
    // `least` must not exceed `most`, as `std::clamp` requires. A value already present is not
    // moved; the range acts on typing and on steps.
    range = {least, most};
}

double TNumEdit::Limited(double value) const
{
    return range ? std::clamp(value, range->first, range->second) : value;
}

QString TNumEdit::Formatted() const
{
    // Text that is no number is shown as it stands instead of as 0.
    if (IsEmpty() || !TryStrToFloat(Text()))
        return Text();
    if (!format.isEmpty())
        return FormatFloat(format, Value());
    // The field's display format is what every grid and label shows of the value, so the edit shows it too; the
    // edit's own decimals then only round what is typed.
    if (IsBound() && Field() && !Field()->DisplayFormat.isEmpty())
        return FormatFloat(Field()->DisplayFormat, Value());
    // Two decimals build the pattern ",0.00".
    return Decimals() > 0 ? FormatFloat(",0." + QString(Decimals(), '0'), Value()) : TCustomEdit::Formatted();
}

QString TNumEdit::Validated() const
{
    if (IsEmpty())
        return {};
    // The range is applied before the column's check, so a value it brings down is not refused.
    // With 3 whole digits, 999 passes and 1000 is refused; 0 digits means that the limit is
    // unknown.
    const double value = Limited(StrToFloat(WithoutPoints(Text())));
    // A value too large for its column is refused here, in the field's words, before anything is written.
    if (const int digits = column.WholeDigits(); digits && std::abs(value) >= std::pow(10.0, digits))
        throw EConvertError(QString("O valor informado é maior do que o campo \"%1\" comporta: no máximo %2 dígitos "
                                    "antes da vírgula.")
                                .arg(column.Name())
                                .arg(digits));
    // Halves move away from zero: at 0 decimals 2,5 becomes 3 and -2,5 becomes -3.
    return FloatToStr(Decimals() < 0 ? value : RoundHalfAway(value, Decimals()));
}

TDBNumEdit::TDBNumEdit(TForm* form, const FieldRef& field, const ControlOptions& options) : TNumEdit(form, options)
{
    Bind(field);
}

TCurrencyEdit::TCurrencyEdit(TForm* form, const ControlOptions& options) : TNumEdit(form, options, 2) {}

TDBCurrencyEdit::TDBCurrencyEdit(TForm* form, const FieldRef& field, const ControlOptions& options)
    : TCurrencyEdit(form, options)
{
    Bind(field);
}

TSpinEdit::TSpinEdit(TForm* form, const ControlOptions& options) : TNumEdit(form, options)
{
    SetWidthInChars(options.decimals > 0 ? 9 : 5, SpinButtonWidth);
    // Keeps right-aligned digits clear of the arrows, which lie on top of the line.
    Line()->setTextMargins(0, 0, SpinButtonWidth, 0);
    auto* arrows = new QVBoxLayout(Line());
    arrows->setContentsMargins(0, 1, 1, 1);
    arrows->setSpacing(0);
    for (const int direction : {1, -1}) {
        auto* button = new QToolButton;
        button->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRaise(true);
        // A click on an arrow must leave the focus in the edit, or it would count as leaving the
        // field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        button->setFixedSize(SpinButtonWidth, Look::LineHeight() / 2 - 1);
        arrows->addWidget(button, 0, Qt::AlignRight);
        QObject::connect(button, &QToolButton::clicked, [=, this] { UserAction([=, this] { Step(direction); }); });
    }
}

bool TSpinEdit::HandleKey(const KeyEvent& key)
{
    // The arrow keys are always used up here; the others, Esc among them, keep their usual
    // meaning.
    if (!key.Is(Qt::Key_Up) && !key.Is(Qt::Key_Down))
        return TNumEdit::HandleKey(key);
    Step(key.Is(Qt::Key_Up) ? 1 : -1);
    return true;
}

void TSpinEdit::Step(int direction)
{
    // Starts from what is typed, even before it is committed: "5" with an increment of 1 goes to
    // 6, and an empty edit counts from 0. `Enter` marks the result as typing, so it still passes
    // through `Validated`.
    Enter(FloatToStr(Limited(Value() + direction * Increment)));
}

TDBSpinEdit::TDBSpinEdit(TForm* form, const FieldRef& field, const ControlOptions& options) : TSpinEdit(form, options)
{
    Bind(field);
}
