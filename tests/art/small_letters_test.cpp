#include "art/small_letters.h"

#include <gtest/gtest.h>

#include "art/canvas.h"
#include "art/splash.h"

namespace quorvane::art {
namespace {

int SetPixels(const Canvas& canvas) {
  int count = 0;
  for (const std::uint8_t index : canvas.Pixels()) count += index != 0;
  return count;
}

// A letter without a drawing would leave a gap in the title picture's prompt.
TEST(SmallLetters, EveryLetterOfTheKeyPromptIsDrawn) {
  for (const char letter : kKeyPrompt) {
    if (letter == ' ') continue;
    Canvas canvas(5, 7);
    WriteSmallText(canvas, 0, 0, std::string_view(&letter, 1), 9);
    EXPECT_GE(SetPixels(canvas), 7) << letter;
  }
}

// Five columns a letter and one between letters: "AB" spans 11 columns.
TEST(SmallLetters, WidthCountsOneColumnBetweenLetters) {
  EXPECT_EQ(SmallTextWidth(""), 0);
  EXPECT_EQ(SmallTextWidth("A"), 5);
  EXPECT_EQ(SmallTextWidth("AB"), 11);
  EXPECT_EQ(SmallTextWidth("PRESS ANY KEY"), 77);
}

}  // namespace
}  // namespace quorvane::art
