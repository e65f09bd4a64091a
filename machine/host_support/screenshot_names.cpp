/*
 * Tries numbers upward until `exists_` reports a name as free.
 */
#include "machine/host_support/screenshot_names.h"

#include <cstdio>

namespace quorvane {

std::string ScreenshotNames::Next() {
  for (;; ++number_) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", number_);
    std::string name = "quorvane-" + std::string(number) + extension_;
    if (!folder_.empty() && folder_ != ".") {
      name = folder_ + (folder_.back() == '/' ? "" : "/") + name;
    }
    if (!exists_(name)) {
      // Moves past the name given out, so the next call cannot repeat it even if no file was made.
      ++number_;
      return name;
    }
  }
}

}  // namespace quorvane
