#include "machine/host_support/screenshot_names.h"

#include <cstdio>

namespace quorvane {

std::string ScreenshotNames::Next() {
  for (;; ++number_) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", number_);
    const std::string name = "quorvane-" + std::string(number) + extension_;
    if (!exists_(name)) {
      ++number_;
      return name;
    }
  }
}

}  // namespace quorvane
