#pragma once

namespace quorvane {

// The time of day as the host reports it.
struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// Seconds since midnight, to the hundredth, as the nearest single-precision value.
float SecondsSinceMidnight(const TimeOfDay& time);

}  // namespace quorvane
