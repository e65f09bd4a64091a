#include "machine/clock.h"

namespace quorvane {

float SecondsSinceMidnight(const TimeOfDay& time) {
  const long hundredths =
      ((time.hours * 60L + time.minutes) * 60L + time.seconds) * 100L + time.hundredths;
  // The quotient rounded to double and then to float is the float nearest the
  // exact quotient: no hundredth count below a day lands on a float midpoint.
  return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

}  // namespace quorvane
