#pragma once

#include <gtest/gtest.h>

#include "machine/screen.h"

namespace quorvane::testing {

// Compares the visible pixels (offsets 0 to 63999) and names the first one
// that differs.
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

// Compares all 64 KiB of screen memory (offsets from 64000 on as rows 200 to
// 204) and the palette; a mismatch names the first differing pixel or entry.
inline ::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected) {
  for (int i = 0; i < kScreenMemoryBytes; ++i) {
    if (actual.memory[i] != expected.memory[i]) {
      return ::testing::AssertionFailure()
             << "first difference at (" << i % kScreenWidth << ", " << i / kScreenWidth
             << "): actual " << int{actual.memory[i]} << ", expected " << int{expected.memory[i]};
    }
  }
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& a = actual.palette[i];
    const PaletteEntry& e = expected.palette[i];
    if (!(a == e)) {
      return ::testing::AssertionFailure()
             << "palette entry " << i << ": actual (" << int{a.red} << ", " << int{a.green} << ", "
             << int{a.blue} << "), expected (" << int{e.red} << ", " << int{e.green} << ", "
             << int{e.blue} << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvane::testing
