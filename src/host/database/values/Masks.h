// The masks of TO_CHAR, TO_DATE and TO_NUMBER, with Brazilian separators and names.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>

namespace db {

constexpr qint64 SecondsPerDay = 86'400;
constexpr auto DefaultDateMask = "DD/MM/YYYY";

/// A date value taken apart.
struct Moment {
    explicit Moment(qint64 seconds);
    Moment(QDate date, int second) : date(date), second(second) {}

    qint64 Seconds() const;

    QDate date;
    int second; ///< of the day
};

QString FormatDate(qint64 seconds, const QString& mask);
qint64 ParseDate(const QString& text, const QString& mask);

/// What D and G stand for.
struct Separators {
    QChar decimal = ',';
    QChar group = '.';
};

QString FormatNumber(const Variant& number, const QString& mask, Separators separators);
Variant ParseNumber(const QString& text, const QString& mask, Separators separators);

} // namespace db
