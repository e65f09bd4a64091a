#pragma once

#include <gtest/gtest.h>

#include "machine/screen.h"

namespace quorvane::testing {

// Compares all 64 KiB of screen memory (offsets from 64000 on as rows 200 to
// 204) and the palette; a mismatch names the first differing pixel or entry.
inline ::testing::AssertionResult SameScreen(const Screen& expected, const Screen& actual) {
  for (int i = 0; i < kScreenMemoryBytes; ++i) {
    if (expected.memory[i] != actual.memory[i]) {
      return ::testing::AssertionFailure()
             << "first difference at (" << i % kScreenWidth << ", " << i / kScreenWidth
             << "): expected " << int{expected.memory[i]} << ", got " << int{actual.memory[i]};
    }
  }
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = expected.palette[i];
    const PaletteEntry& a = actual.palette[i];
    if (!(e == a)) {
      return ::testing::AssertionFailure()
             << "palette entry " << i << ": expected (" << int{e.red} << ", " << int{e.green}
             << ", " << int{e.blue} << "), got (" << int{a.red} << ", " << int{a.green} << ", "
             << int{a.blue} << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvane::testing
