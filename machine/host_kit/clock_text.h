#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "machine/clock.h"

namespace quorvane {

inline constexpr int kHundredthsPerDay = 24 * 60 * 60 * 100;

// "HH:MM:SS.CC", two digits each, for a time of day before midnight.
std::optional<TimeOfDay> ParseClockText(std::string_view text);

// A time of day as "HH:MM:SS.CC", or as seconds since midnight with up to two
// decimals ("36000.55").
std::optional<TimeOfDay> ParseClockReading(std::string_view text);

std::string ClockText(const TimeOfDay& time);

int HundredthsSinceMidnight(const TimeOfDay& time);
TimeOfDay TimeOfDayAt(int hundredthsSinceMidnight);

}  // namespace quorvane
