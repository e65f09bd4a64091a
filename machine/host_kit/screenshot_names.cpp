/*
 * Counts up to the first numbered screenshot name that exists_ does not report as taken.
 */
#include "machine/host_kit/screenshot_names.h"

#include <cstdio>

namespace quorvane {

std::string ScreenshotNames::Next() {
  for (;; ++number_) {
    char name[32];
    std::snprintf(name, sizeof name, "quorvane-%04d.png", number_);
    if (!exists_(name)) {
      // The return skips the loop's own increment, so the number moves on here.
      ++number_;
      return name;
    }
  }
}

}  // namespace quorvane
