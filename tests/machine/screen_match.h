#pragma once

#include <gtest/gtest.h>

#include "machine/screen.h"

namespace quorvane::testing {

// Compares the visible pixels and names the first one that differs.
inline ::testing::AssertionResult SameVisiblePixels(const Screen& actual, const Screen& expected) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
        return ::testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): actual "
               << int{actual.Pixel(x, y)} << ", expected " << int{expected.Pixel(x, y)};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvane::testing
