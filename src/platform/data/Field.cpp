/*
 * Reads, shows and converts the value of one column in its data set's current row. The field keeps
 * no value itself: reads go through Current(), which looks into the row by column index. Writes
 * meet in the assignment from a Variant, which converts to the column's type, checks the number's
 * size and hands the result to the data set. Typed text, clearing and copying from another field
 * take that same path, so its checks hold for them too.
 */
#include "platform/data/Field.h"

#include "platform/core/EditMask.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

#include <cmath>

namespace {

bool IsNumeric(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency;
}

// Blank text means no value for a number or date column, so "  " is trimmed to nothing there,
// while a text column keeps its blanks. A 0 or false is a value.
bool MeansNull(const Variant& value, FieldType type)
{
    switch (value.Type()) {
    case Variant::Kind::Null:
        return true;
    case Variant::Kind::DateTime:
        return value.AsDateTime().IsEmpty();
    case Variant::Kind::Bytes:
        return value.AsBytes().isEmpty();
    case Variant::Kind::String:
        return (IsNumeric(type) || type == FieldType::DateTime ? Trim(value.AsString()) : value.AsString()).isEmpty();
    default:
        return false;
    }
}

} // namespace

TField::TField(TDataSet& set, const QString& name) : set(set), info{name} {}

const QString& TField::FieldName() const
{
    return info.name;
}

FieldType TField::DataType() const
{
    return info.type;
}

int TField::Size() const
{
    return info.size;
}

TDataSet& TField::DataSet() const
{
    return set;
}

int TField::Precision() const
{
    return info.precision;
}

int TField::Scale() const
{
    return info.scale;
}

QString TField::Label() const
{
    return DisplayLabel.isEmpty() ? info.name : DisplayLabel;
}

// Gives Null, not an error, when there is no current row or the set lacks this column.
const Variant& TField::Current() const
{
    return set.current && column >= 0 ? set.current[column] : Null;
}

Variant TField::Value() const
{
    return Current();
}

Variant TField::OldValue() const
{
    return set.OldValue(*this);
}

bool TField::IsNull() const
{
    return Current().IsNull();
}

bool TField::AsBoolean() const
{
    return Current().AsBoolean();
}

qint64 TField::AsInteger() const
{
    return Current().AsInteger();
}

double TField::AsFloat() const
{
    return Current().AsFloat();
}

Currency TField::AsCurrency() const
{
    return Current().AsCurrency();
}

TDateTime TField::AsDateTime() const
{
    return Current().AsDateTime();
}

QString TField::AsString() const
{
    return Current().AsString();
}

QByteArray TField::AsBytes() const
{
    return Current().AsBytes();
}

QString TField::DisplayText() const
{
    return DisplayText(Current());
}

QString TField::DisplayText(const Variant& value) const
{
    if (value.IsNull() || info.type == FieldType::Blob)
        return {};
    // A format that does not fit the value's kind is passed over: a text value with a
    // DisplayFormat still reaches the mask below.
    if (!DisplayFormat.isEmpty()) {
        if (value.Type() == Variant::Kind::DateTime)
            return FormatDateTime(DisplayFormat, value.AsDateTime());
        if (value.IsNumber())
            return FormatFloat(DisplayFormat, value.AsFloat());
    }
    if (!EditMask.isEmpty() && value.Type() == Variant::Kind::String)
        return FormatMaskText(EditMask, value.AsString());
    return value.AsString();
}

QString TField::EditText() const
{
    return AsString();
}

void TField::SetEditText(const QString& text)
{
    // In "1.234,56" the comma comes after the last point, so the points go and "1234,56" is left;
    // "1.5" has no comma and stays as typed. An untouched date edit such as "__/__/____" is
    // emptied, which Converted() turns into Null.
    QString typed = text;
    // Without a decimal comma a point may have been meant as one, so it is refused rather than dropped.
    if (IsNumeric(info.type) && typed.indexOf(',') > typed.lastIndexOf('.'))
        typed.remove('.');
    // An empty date edit still shows its separators.
    if (info.type == FieldType::DateTime && QString(typed).remove('/').remove(':').remove('_').trimmed().isEmpty())
        typed.clear();
    *this = typed;
}

Variant TField::Converted(const Variant& value) const
{
    if (MeansNull(value, info.type))
        return Null;
    switch (info.type) {
    case FieldType::Unknown:
        break;
    case FieldType::String:
        // A size of 0 means no known width, so nothing is cut.
        return info.size > 0 ? value.AsString().left(info.size) : value.AsString();
    case FieldType::Memo:
        return value.AsString();
    case FieldType::Integer:
        return value.AsInteger();
    case FieldType::Float:
        return value.AsFloat();
    case FieldType::Currency:
        return value.AsCurrency();
    case FieldType::Boolean:
        return value.AsBoolean();
    case FieldType::DateTime:
        return value.AsDateTime();
    case FieldType::Blob:
        return value.AsBytes();
    }
    return value;
}

TField& TField::operator=(const Variant& value)
{
    Variant converted;
    try {
        converted = Converted(value);
    } catch (const EConvertError&) {
        throw EConvertError(QString("'%1' não é um valor válido para o campo '%2'.").arg(value.AsString(), Label()));
    }
    // With precision 10 and scale 2, whole is 8: 99999999.99 passes and 100000000 is refused. A
    // precision of 0 skips the check, as the column's digits are unknown.
    if (const int whole = info.precision - info.scale;
        info.precision > 0 && converted.IsNumber() && std::abs(converted.AsFloat()) >= std::pow(10.0, whole))
        throw EConvertError(QString("O valor %1 é grande demais para o campo '%2', que comporta até %3 dígitos antes "
                                    "da vírgula.")
                                .arg(value.AsString(), Label())
                                .arg(whole));
    // Comes last, so a value refused above leaves the row as it was.
    set.Assign(*this, std::move(converted));
    return *this;
}

TField& TField::operator=(const TField& other)
{
    // Value() picks the Variant overload; labels, formats and handlers stay each field's own.
    return *this = other.Value();
}

void TField::Clear()
{
    *this = Null;
}

TField::Extra::~Extra() = default;
