// Numbers and dates to and from Brazilian text: "1.234,56" and "31/12/2025".
#pragma once

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

#include <QString>

#include <optional>

QString IntToStr(qint64 value);

/// Up to 15 significant digits, no thousands separators: "1234,5".
QString FloatToStr(double value);
QString CurrToStr(Currency value);

/// "0" is a digit, "#" a digit unless it is a leading or trailing zero, "." the decimal separator and "," asks for
/// thousands separators. Anything else, and whatever is quoted, stands for itself. ";" parts the masks for positive,
/// negative and zero values. Halves are rounded away from zero. An empty mask gives FloatToStr.
QString FormatFloat(const QString& mask, double value);
QString FormatFloat(const QString& mask, Currency value);
QString FormatFloat(const QString& mask, std::integral auto value)
{
    return FormatFloat(mask, static_cast<double>(value));
}

/// With exactly that many decimals after a point, as XML and JSON want it: "1234.50".
QString FormatPlain(double value, int decimals);
QString FormatPlain(Currency value, int decimals);

/// d, dd, ddd, dddd; m, mm, mmm, mmmm; yy, yyyy; h, hh; n, nn; s, ss; zzz; in any letter case. An "m" right after an
/// hour is the minute. Anything else, and whatever is quoted, stands for itself.
QString FormatDateTime(const QString& mask, TDateTime value);

QString DateToStr(TDateTime value);
QString TimeToStr(TDateTime value);
/// The date, and the time only when it has one.
QString DateTimeToStr(TDateTime value);

/// "janeiro" for 1.
QString MonthName(int month);

// Blanks around the text are allowed, thousands separators are not. The Str… forms raise EConvertError.

std::optional<qint64> TryStrToInt(const QString& text);
std::optional<double> TryStrToFloat(const QString& text);
/// Day and month with an optional year of two or four digits, and an optional time; or a time alone.
std::optional<TDateTime> TryStrToDateTime(const QString& text);

qint64 StrToInt(const QString& text);
double StrToFloat(const QString& text);
Currency StrToCurr(const QString& text);
TDateTime StrToDate(const QString& text);
TDateTime StrToTime(const QString& text);
TDateTime StrToDateTime(const QString& text);

qint64 StrToIntDef(const QString& text, qint64 fallback);
double StrToFloatDef(const QString& text, double fallback);

/// A number with a decimal point, as XML and JSON give it.
double PlainToFloat(const QString& text);

/// A moment of this machine's clock as the instant it is where the clocks are that many minutes ahead of UTC, followed
/// by that offset: "2027-01-01T10:40:31-03:00".
QString IsoDateTimeAt(TDateTime local, int utcOffsetMinutes);
/// That moment, now by default, as the instant it is in Brasília, followed by its offset "-03:00".
QString BrasiliaDateTime(TDateTime local = Now());

/// "2025-12-31", optionally followed by "T" or a blank and a time; a time zone is ignored.
std::optional<TDateTime> TryIsoToDateTime(const QString& text);
