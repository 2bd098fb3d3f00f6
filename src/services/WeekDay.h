// WeekDay: the special notification's day, counted from Monday (the engine's calendar counts
// from Sunday, so a date's weekday goes through WeekDayOf).
#pragma once

#include "engine/time/Clock.h"

enum class WeekDay { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

inline WeekDay WeekDayOf(const engine::DateTime& date) {
    return static_cast<WeekDay>((date.DayOfWeek() + 6) % 7);
}
