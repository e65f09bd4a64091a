/*
 * Converts times of day between text, separate fields and a single count of hundredths since
 * midnight. Both parsers answer malformed or out-of-range input with an empty result instead of
 * adjusting it. Readings in plain seconds go through the count, which is then split into fields.
 */
#include "machine/host_kit/clock_text.h"

#include <cstdio>

namespace quorvane {
namespace {

std::optional<int> Digits(std::string_view text) {
  // Seven digits keep the value at 9999999 or less, which fits an int and, times 100 in
  // ParseClockReading, still fits a 32-bit long.
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int HundredthsSinceMidnight(const TimeOfDay& time) {
  return ((time.hours * 60 + time.minutes) * 60 + time.seconds) * 100 + time.hundredths;
}

TimeOfDay TimeOfDayAt(int hundredthsSinceMidnight) {
  const int seconds = hundredthsSinceMidnight / 100;
  // 366105 is 3661 seconds and 5 hundredths: 1 hour, 61 % 60 = 1 minute, 1 second.
  return {seconds / 3600, seconds / 60 % 60, seconds % 60, hundredthsSinceMidnight % 100};
}

std::optional<TimeOfDay> ParseClockText(std::string_view text) {
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto hours = Digits(text.substr(0, 2));
  const auto minutes = Digits(text.substr(3, 2));
  const auto seconds = Digits(text.substr(6, 2));
  const auto hundredths = Digits(text.substr(9, 2));
  if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
  // Hundredths need no check, as two digits cannot pass 99.
  if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  return TimeOfDay{*hours, *minutes, *seconds, *hundredths};
}

std::optional<TimeOfDay> ParseClockReading(std::string_view text) {
  if (text.find(':') != std::string_view::npos) return ParseClockText(text);
  const std::size_t point = text.find('.');
  // Without a point, substr takes the whole text. Digits refuses an empty part, so ".5" and
  // "36000." both fail.
  const auto whole = Digits(text.substr(0, point));
  if (!whole) return std::nullopt;
  int hundredths = 0;
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    const auto value = Digits(fraction);
    if (!value || fraction.size() > 2) return std::nullopt;
    // A single decimal counts tenths: "36000.5" gives 50 hundredths, a total of 3600050 and so
    // 10:00:00.50.
    hundredths = fraction.size() == 1 ? *value * 10 : *value;
  }
  const long total = *whole * 100L + hundredths;
  if (total >= kHundredthsPerDay) return std::nullopt;
  return TimeOfDayAt(static_cast<int>(total));
}

std::string ClockText(const TimeOfDay& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", time.hours, time.minutes, time.seconds,
                time.hundredths);
  return text;
}

}  // namespace quorvane
