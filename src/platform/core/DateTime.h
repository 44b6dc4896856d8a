// Dates and times as day numbers, and the clock.
#pragma once

#include <QtGlobal>

#include <compare>
#include <optional>

/// Days since 30/12/1899, the time being the fraction. Day 0 also stands for "no date".
class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : days(days) {}

    constexpr double Days() const { return days; }
    constexpr bool IsEmpty() const { return days == 0; }
    bool HasTime() const;

    TDateTime DateOnly() const;
    TDateTime TimeOnly() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 is Sunday.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    /// The same day of another month, or that month's last day.
    TDateTime AddMonths(int months) const;
    TDateTime StartOfMonth() const;
    /// The month's last day, at midnight.
    TDateTime EndOfMonth() const;

    friend constexpr auto operator<=>(TDateTime, TDateTime) = default;
    friend constexpr TDateTime operator+(TDateTime date, double days) { return TDateTime(date.days + days); }
    friend constexpr TDateTime operator-(TDateTime date, double days) { return TDateTime(date.days - days); }
    friend constexpr TDateTime operator+(TDateTime date, TDateTime time) { return date + time.days; }
    friend constexpr double operator-(TDateTime a, TDateTime b) { return a.days - b.days; }

private:
    double days = 0;
};

bool IsValidDate(int year, int month, int day);

/// These raise EConvertError for a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second = 0, int millisecond = 0);

/// The local date and time.
TDateTime Now();
TDateTime Today();

/// Minutes by which local time is ahead of UTC (-180 in Brasília).
int UtcOffsetMinutes();
/// Brasília keeps UTC-3 all the year round: the zone in which the tax authorities keep their clocks.
constexpr int BrasiliaUtcOffsetMinutes = -180;
/// The date and time now where the clocks are that many minutes ahead of UTC, whatever the machine's zone. It follows
/// a stopped clock.
TDateTime NowAt(int utcOffsetMinutes);
/// Minutes by which local time is ahead of UTC at that local date and time, which may differ from now's by summer time.
int UtcOffsetMinutesAt(TDateTime local);
/// A local date and time as the clocks read it, at that instant, where they are that many minutes ahead of UTC.
TDateTime AtUtcOffset(TDateTime local, int utcOffsetMinutes);
/// The local date and time of the instant that the clocks read as `moment` where they are that many minutes ahead.
TDateTime FromUtcOffset(TDateTime moment, int utcOffsetMinutes);

/// Waits; a stopped clock is moved on instead.
void Sleep(int milliseconds);

namespace Clock {
/// Stops the clock at a moment, for tests.
void Set(TDateTime moment);
void Release();
/// The moment at which the clock stands, if it is stopped.
std::optional<TDateTime> Stopped();
} // namespace Clock
