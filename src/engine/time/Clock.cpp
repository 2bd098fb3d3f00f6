/*
 * Converts between calendar fields, ticks and the stored binary form, and supplies the local time.
 * Only ticks are kept in a DateTime: the constructor encodes fields through DaysFromCivil and the
 * date getters decode them through CivilFromDays. Clock::Now prefers an installed source to the
 * system clock, and the binary conversions use the UTC offset functions, which prefer an installed
 * override to the system's time zone. Source and override are shared by the whole process and last
 * until replaced or cleared.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Years are counted from March, which puts the leap day at the end of a year, and grouped in eras
// of 400 years, or 146097 days. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
// 135080; 4 * 146097 + 135080 - 719468 is 0, so the result is 719162.
int64_t DaysFromCivil(int y, int m, int d) {
    // Days since 0001-01-01 (proleptic Gregorian).
    y -= m <= 2;
    // Integer division truncates towards zero; the adjustment makes it round down for negative
    // years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince1970 = era * 146097 + doe - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

// The inverse of DaysFromCivil: 719162 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which
// is 1970-01-01.
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, so the last day of a leap year does not
    // spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year that began before them, hence the added
    // year.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// An empty function means the system clock.
std::function<DateTime()>& Source() {
    static std::function<DateTime()> s;
    return s;
}
}  // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    m = std::clamp(m, 1, 12);
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
    year = std::clamp(year, kMinYear, kMaxYear);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped first, as they decide the last day: 31 February 2023 becomes
    // the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    ms = std::clamp(ms, 0, 999);
    ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay +
             ((hour * 3600LL + minute * 60LL + second) * 1000LL + ms) * 10'000LL;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
    return static_cast<int>(ticks_ / kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

int64_t DateTime::ToBinary() const {
    // Kind "local" is flagged by the top bit pair 10; the ticks below it are the moment in UTC.
    int64_t utc = ticks_ - Clock::UtcOffsetSecondsAtLocal(*this) * kTicksPerSecond;
    // Early dates in a zone ahead of UTC would go negative and spill into the flag bits; the upper
    // bound keeps those bits free too.
    utc = std::clamp<int64_t>(utc, 0, 0x3FFFFFFFFFFFFFFFLL);
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | 0x8000000000000000ULL);
}

DateTime DateTime::FromBinary(int64_t binary) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & 0x3FFFFFFFFFFFFFFFULL);
    // A local value holds UTC ticks: turn them back into local time.
    if ((bits >> 62) == 2) ticks += Clock::UtcOffsetSecondsAtUtc(DateTime(ticks)) * kTicksPerSecond;
    // The last tick of the year 9999, so a decoded value stays within the supported years.
    const int64_t maxTicks = DaysFromCivil(kMaxYear, 12, 31) * kTicksPerDay + kTicksPerDay - 1;
    return DateTime(std::clamp<int64_t>(ticks, 0, maxTicks));
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

DateTime Clock::Now() {
    if (Source()) return Source()();
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same clock reading as the seconds, so the two cannot come from different
    // moments.
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59), ms);
}

namespace {
std::optional<int>& OffsetOverride() {
    static std::optional<int> o;
    return o;
}
// Seconds from 0001-01-01 to the Unix epoch.
constexpr int64_t kEpochSeconds = 719162LL * 86400;
}  // namespace

int Clock::UtcOffsetSecondsAtLocal(const DateTime& local) {
    if (OffsetOverride()) return *OffsetOverride();
    std::tm tm{};
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    // A negative value lets mktime work out whether daylight saving applies; it then fills in
    // tm_gmtoff.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return 0;
    return static_cast<int>(tm.tm_gmtoff);
}

int Clock::UtcOffsetSecondsAtUtc(const DateTime& utc) {
    if (OffsetOverride()) return *OffsetOverride();
    // Ticks become Unix seconds: 1970-01-01 00:00:00 gives 0.
    std::time_t t = static_cast<std::time_t>(utc.Ticks() / DateTime::kTicksPerSecond - kEpochSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<int>(tm.tm_gmtoff);
}

void Clock::SetUtcOffsetForTests(std::optional<int> seconds) { OffsetOverride() = seconds; }

void Clock::SetSource(std::function<DateTime()> source) {
    Source() = std::move(source);
}
void Clock::ResetSource() {
    Source() = nullptr;
}

void Clock::UseSimulatedTime() {
    // Any earlier source is removed first, so Now reads the system clock and not a simulated time.
    ResetSource();
    UseSimulatedTime(Now());
}

void Clock::UseSimulatedTime(DateTime start) {
    // Counted from the real time already simulated, so the start is now.
    const double base = Time::realtimeAsDouble();
    // With base 10 and a real time of 12.5, this gives start plus 2.5 seconds.
    Source() = [start, base] { return start.AddSeconds(Time::realtimeAsDouble() - base); };
}

}  // namespace engine
