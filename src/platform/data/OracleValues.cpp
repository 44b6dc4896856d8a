/*
 * Translates columns and values between Qt's SQL types and the program's own. TypeOf() classifies
 * both a column and its values, so the two agree on the kind. In the other direction ToDriver()
 * picks the Qt type from the value and the binding, and leaves nulls and empty texts to
 * TypedNull().
 */
#include "platform/data/OracleValues.h"

#include <QDateTime>
#include <QSqlField>

namespace {

constexpr int LongestText = 4000;

// Truth values count as integers, so true is read as 1. A type not listed here is treated as text.
FieldType TypeOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::Integer;
    case QMetaType::Double:
        return FieldType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

// A null still carries a type for the driver. Numbers and truth values use double, the type in
// which ToDriver() sends most of their real values.
QVariant TypedNull(FieldType type, bool mayComeBack)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Boolean:
        return QVariant(QMetaType::fromType<double>());
    case FieldType::DateTime:
        return QVariant(QMetaType::fromType<QDateTime>());
    case FieldType::Blob:
        return QVariant(QMetaType::fromType<QByteArray>());
    default:
        break;
    }
    // The drivers size an OUT buffer by the text given, and take "null" from the variant: this one is both long and
    // null.
    QVariant text(QMetaType::fromType<QString>());
    // Writing through constData() leaves the variant marked as null, which the non-const data()
    // would undo. The variant was just made and is shared with nobody, so no other copy changes.
    if (mayComeBack)
        static_cast<QString*>(const_cast<void*>(text.constData()))->fill(' ', LongestText);
    return text;
}

} // namespace

ColumnInfo DescribeColumn(const QSqlField& field, bool digits)
{
    const FieldType type = TypeOf(field.metaType());
    // The drivers give a number column's digits as its length, and the digits after its decimal mark as precision.
    if (digits && (type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency))
        return {field.name(), type, 0, std::max(0, field.length()), std::max(0, field.precision())};
    if (type != FieldType::String)
        return {field.name(), type};
    // A text of exactly 4000 keeps its type and width; from 4001 on it is a Memo without a size.
    if (field.length() > LongestText)
        return {field.name(), FieldType::Memo};
    // Qt gives a negative length when it is unknown, which becomes 0, the mark for "do not cut".
    return {field.name(), type, std::max(0, field.length())};
}

Variant FromDriver(const QVariant& value)
{
    if (value.isNull())
        return Null;
    switch (TypeOf(value.metaType())) {
    case FieldType::Integer:
        return value.toLongLong();
    case FieldType::Float:
        return value.toDouble();
    case FieldType::DateTime: {
        const QDateTime moment = value.toDateTime();
        const QDate date = moment.date();
        const QTime time = moment.time();
        if (!date.isValid())
            return Null;
        // Built from the parts as read, so no time zone is applied; fractions of a second are
        // dropped.
        return EncodeDate(date.year(), date.month(), date.day()) +
               EncodeTime(time.hour(), time.minute(), time.second());
    }
    case FieldType::Blob:
        return value.toByteArray().isEmpty() ? Null : Variant(value.toByteArray());
    default:
        return value.toString().isEmpty() ? Null : Variant(value.toString());
    }
}

QVariant ToDriver(const Binding& binding, bool mayComeBack)
{
    const Variant& value = binding.value;
    switch (value.Type()) {
    case Variant::Kind::Null:
        break;
    case Variant::Kind::Boolean:
    case Variant::Kind::Integer:
        // Oracle's ODBC driver takes no 64-bit integers, and a block may answer a whole number with a fraction.
        if (std::abs(value.AsFloat()) >= 1e15)
            return value.AsString();
        [[fallthrough]];
    case Variant::Kind::Float:
    case Variant::Kind::Currency:
        // Whole numbers that get here are below 1e15, which is under 2^53, so a double holds them
        // exactly. Larger ones have gone as text.
        return value.AsFloat();
    case Variant::Kind::DateTime: {
        const TDateTime moment = value.AsDateTime();
        // UTC has no hours skipped by daylight saving, so each time of day stays as given.
        return QDateTime(QDate(moment.Year(), moment.Month(), moment.Day()),
                         QTime(moment.Hour(), moment.Minute(), moment.Second()), Qt::UTC);
    }
    case Variant::Kind::String:
    case Variant::Kind::Bytes:
        // The binding's type decides first: text for a Blob goes as bytes, and bytes go as text
        // only for a Memo.
        if (binding.type == FieldType::Blob ||
            (value.Type() == Variant::Kind::Bytes && binding.type != FieldType::Memo))
            return value.AsBytes();
        if (QString text = value.AsString(); !text.isEmpty()) {
            // Only the capacity grows: "OK" keeps its length of 2 but has room for a longer
            // answer.
            if (mayComeBack)
                text.reserve(LongestText);
            return text;
        }
    }
    // Reached by Null and by an empty text alike.
    return TypedNull(binding.type, mayComeBack);
}
