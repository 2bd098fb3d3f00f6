// Calendar time: a DateTime value in 100-ns ticks since 0001-01-01 (the binary date format the
// save data uses), and the local clock, which tests replace to roll days and timers over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DateTime {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

    DateTime() = default;
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // Fields out of range are clamped into range (month 1..12, day 1..days in month ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 3600)) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 60)) % 60); }
    int Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
    int DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }  // 0 Sunday
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

    DateTime AddSeconds(double s) const {
        return DateTime(ticks_ + static_cast<int64_t>(s * kTicksPerSecond));
    }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
    // Seconds from `other` to this.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks_ - other.ticks_) / kTicksPerSecond;
    }

    // The 64-bit binary form, as stored for timers: the top bits flag a local time and the
    // lower 62 bits hold the moment in UTC.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t binary);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static constexpr int kMinYear = 1, kMaxYear = 9999;

    auto operator<=>(const DateTime&) const = default;
    std::string ToString() const;  // "YYYY-MM-DD hh:mm:ss"

  private:
    int64_t ticks_ = 0;
};

class Clock {
  public:
    // The local date and time now; tests install their own source.
    static DateTime Now();
    static void SetSource(std::function<DateTime()> source);
    static void ResetSource();
    // Headless play: now is `start` (the wall clock when omitted) plus the real time the frames
    // have simulated, so scripted runs live through their timers and day rollovers.
    static void UseSimulatedTime();
    static void UseSimulatedTime(DateTime start);
    // How far local time is ahead of UTC, for a local time or at a UTC moment (daylight saving
    // included); tests can fix it.
    static int UtcOffsetSecondsAtLocal(const DateTime& local);
    static int UtcOffsetSecondsAtUtc(const DateTime& utc);
    static void SetUtcOffsetForTests(std::optional<int> seconds);
};

}  // namespace engine
