// The nullable value that fields, parameters and settings hold.
#pragma once

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

#include <QByteArray>
#include <QString>

/// Null reads as false, 0, "" or "no date". Other readings convert, with Brazilian number and date texts, or raise
/// EConvertError.
class Variant {
public:
    enum class Kind : quint8 { Null, Boolean, Integer, Float, Currency, DateTime, String, Bytes };

    constexpr Variant() : integer(0) {}
    Variant(std::same_as<bool> auto value) : integer(value), kind(Kind::Boolean) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Variant(T value) : integer(static_cast<qint64>(value)), kind(Kind::Integer)
    {}
    Variant(double value) : real(value), kind(Kind::Float) {}
    Variant(Currency value) : integer(value.Units()), kind(Kind::Currency) {}
    Variant(TDateTime value) : real(value.Days()), kind(Kind::DateTime) {}
    Variant(QString value) : string(std::move(value)), kind(Kind::String) {}
    Variant(const char* value) : Variant(QString(value)) {}
    Variant(QByteArray value) : bytes(std::move(value)), kind(Kind::Bytes) {}
    Variant(char) = delete;

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant other) noexcept;
    ~Variant()
    {
        if (kind >= Kind::String)
            Release();
    }

    Kind Type() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind >= Kind::Integer && kind <= Kind::Currency; }

    /// A number other than 0, or the text "True" or "S".
    bool AsBoolean() const;
    /// A fraction is rounded, ties to even.
    qint64 AsInteger() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    /// Bytes read as Windows-1252 text, and text as Windows-1252 bytes, so that neither way loses a byte.
    QString AsString() const;
    QByteArray AsBytes() const;

    /// This value, or `fallback` for Null.
    Variant Or(const Variant& fallback) const { return IsNull() ? fallback : *this; }

private:
    void Release() noexcept;
    void Take(Variant&& other) noexcept;

    union {
        qint64 integer;
        double real;
        QString string;
        QByteArray bytes;
    };
    Kind kind = Kind::Null;
};

// A QList of them then grows in place, without copying.
Q_DECLARE_TYPEINFO(Variant, Q_RELOCATABLE_TYPE);

extern const Variant Null;

/// Negative, 0 or positive. Null equals only Null and sorts first; a text beside a number or a date is converted.
int Compare(const Variant& a, const Variant& b);

/// As Compare, except that a text that does not convert is simply different.
bool operator==(const Variant& a, const Variant& b);
