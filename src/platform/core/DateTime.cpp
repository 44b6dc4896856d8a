/*
 * Converts between day numbers and calendar dates through Qt's Julian days, and reads the clock.
 * Date and time parts are taken from the value rounded to whole milliseconds, so that they agree
 * with each other. Now and Sleep share a stopped moment with the Clock functions: while it is set,
 * Now returns it and Sleep moves it on.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Errors.h"

#include <QDateTime>
#include <QThread>

namespace {

constexpr qint64 JulianDayZero = 2'415'019;
constexpr qint64 MillisecondsPerDay = 86'400'000;

std::optional<TDateTime> stoppedAt;

// Rounding to the millisecond first keeps 23:59:59.9999999 from falling on the wrong day.
qint64 Milliseconds(TDateTime value)
{
    // The clamp keeps the product within 8.64e16 either way, which fits a qint64.
    return std::llround(std::clamp(value.Days(), -1e9, 1e9) * MillisecondsPerDay);
}

qint64 TimeOfDay(TDateTime value)
{
    // The remainder of a negative value is negative, so a day is added: -0.25 gives 18:00, not
    // minus six hours.
    return (Milliseconds(value) % MillisecondsPerDay + MillisecondsPerDay) % MillisecondsPerDay;
}

qint64 DayNumber(TDateTime value)
{
    // Taking the time off first makes the division exact and rounds down before day 0: -0.25 falls
    // on day -1.
    return (Milliseconds(value) - TimeOfDay(value)) / MillisecondsPerDay;
}

QDate ToDate(TDateTime value)
{
    return QDate::fromJulianDay(JulianDayZero + DayNumber(value));
}

TDateTime FromDate(QDate date)
{
    return TDateTime(static_cast<double>(date.toJulianDay() - JulianDayZero));
}

TDateTime FromMilliseconds(qint64 milliseconds)
{
    return TDateTime(static_cast<double>(milliseconds) / MillisecondsPerDay);
}

} // namespace

bool TDateTime::HasTime() const
{
    return TimeOfDay(*this) != 0;
}

TDateTime TDateTime::DateOnly() const
{
    return FromDate(ToDate(*this));
}

TDateTime TDateTime::TimeOnly() const
{
    return FromMilliseconds(TimeOfDay(*this));
}

int TDateTime::Year() const
{
    return ToDate(*this).year();
}

int TDateTime::Month() const
{
    return ToDate(*this).month();
}

int TDateTime::Day() const
{
    return ToDate(*this).day();
}

int TDateTime::DayOfWeek() const
{
    // Qt counts Monday as 1 and Sunday as 7; 7 % 7 + 1 makes Sunday 1, and Saturday becomes 7.
    return ToDate(*this).dayOfWeek() % 7 + 1;
}

int TDateTime::Hour() const
{
    return static_cast<int>(TimeOfDay(*this) / 3'600'000);
}

int TDateTime::Minute() const
{
    return static_cast<int>(TimeOfDay(*this) / 60'000 % 60);
}

int TDateTime::Second() const
{
    return static_cast<int>(TimeOfDay(*this) / 1000 % 60);
}

int TDateTime::Millisecond() const
{
    return static_cast<int>(TimeOfDay(*this) % 1000);
}

TDateTime TDateTime::AddMonths(int months) const
{
    // The months are added to the date alone, so the time has to be put back.
    return FromDate(ToDate(*this).addMonths(months)) + TimeOnly();
}

TDateTime TDateTime::StartOfMonth() const
{
    return DateOnly() - (Day() - 1);
}

TDateTime TDateTime::EndOfMonth() const
{
    return StartOfMonth().AddMonths(1) - 1;
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && QDate::isValid(year, month, day);
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        throw EConvertError(QString("'%1/%2/%3' não é uma data válida.").arg(day).arg(month).arg(year));
    return FromDate(QDate(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    const QTime time(hour, minute, second, millisecond);
    if (!time.isValid())
        throw EConvertError(QString("'%1:%2:%3' não é uma hora válida.").arg(hour).arg(minute).arg(second));
    return FromMilliseconds(time.msecsSinceStartOfDay());
}

TDateTime Now()
{
    if (stoppedAt)
        return *stoppedAt;
    const QDateTime now = QDateTime::currentDateTime();
    // Both parts come from one reading, so midnight cannot fall between them.
    return FromDate(now.date()) + FromMilliseconds(now.time().msecsSinceStartOfDay());
}

TDateTime Today()
{
    return Now().DateOnly();
}

int UtcOffsetMinutes()
{
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

TDateTime NowAt(int utcOffsetMinutes)
{
    // On a machine at UTC, a target of -180 gives -180 - 0 minutes: three hours back.
    return Now() + FromMilliseconds(qint64(utcOffsetMinutes - UtcOffsetMinutes()) * 60000);
}

int UtcOffsetMinutesAt(TDateTime local)
{
    return QDateTime(ToDate(local), QTime::fromMSecsSinceStartOfDay(int(TimeOfDay(local)))).offsetFromUtc() / 60;
}

TDateTime AtUtcOffset(TDateTime local, int utcOffsetMinutes)
{
    return local + FromMilliseconds(qint64(utcOffsetMinutes - UtcOffsetMinutesAt(local)) * 60000);
}

TDateTime FromUtcOffset(TDateTime moment, int utcOffsetMinutes)
{
    // 12:00 at -180 becomes 15:00 UTC. Days() is needed because subtracting one TDateTime from
    // another gives a plain number.
    const TDateTime utc = moment - FromMilliseconds(qint64(utcOffsetMinutes) * 60000).Days();
    // The local offset is that of the local time sought, found from the instant's own.
    const TDateTime first = utc + FromMilliseconds(qint64(UtcOffsetMinutesAt(utc)) * 60000);
    return utc + FromMilliseconds(qint64(UtcOffsetMinutesAt(first)) * 60000);
}

void Sleep(int milliseconds)
{
    // With a stopped clock the call returns at once, and a negative wait moves the clock back; a
    // real wait is held to zero or more.
    if (stoppedAt)
        stoppedAt = *stoppedAt + FromMilliseconds(milliseconds);
    else
        QThread::msleep(std::max(milliseconds, 0));
}

void Clock::Set(TDateTime moment)
{
    stoppedAt = moment;
}

void Clock::Release()
{
    stoppedAt.reset();
}

std::optional<TDateTime> Clock::Stopped()
{
    return stoppedAt;
}
