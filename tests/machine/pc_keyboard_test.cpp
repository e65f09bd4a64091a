/*
 * Checks the tables that lead from a character to a key press and from a key press to the stroke a
 * program receives. Several tests go round the whole way, from character to press to stroke, and
 * expect the same character back, so the two directions cannot drift apart. The shared cases cover
 * single presses with their expected strokes, and the others cover rules for whole groups of keys.
 */
#include "machine/pc_keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/pc_key_cases.h"

namespace quorvane {
namespace {

using pc_key_cases::Case;
using K = PcKey;

class PcKeyboardTest : public testing::TestWithParam<Case> {};

TEST_P(PcKeyboardTest, GivesTheStrokeOfThePress) {
  EXPECT_EQ(StrokeOf(GetParam().press), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SharedCases, PcKeyboardTest, testing::ValuesIn(pc_key_cases::kCases),
                         pc_key_cases::CaseName);

TEST(PcKeyboard, EveryPrintableCharacterHasAKeyThatTypesIt) {
  // The loop ends because the character after ~ is 0x7F, which still fits in a signed char.
  for (char c = ' '; c <= '~'; ++c) {
    const std::optional<PcKeyPress> press = PressOfCharacter(c);
    ASSERT_TRUE(press.has_value()) << c;
    EXPECT_TRUE(IsCharacterKey(press->key)) << c;
    EXPECT_TRUE(TypesCharacter(*press)) << c;
    const std::optional<KeyStroke> stroke = StrokeOf(*press);
    ASSERT_TRUE(stroke.has_value()) << c;
    // The stroke has to carry the character the search began with and the scan code of the key
    // that was found.
    EXPECT_EQ(stroke->character, static_cast<std::uint8_t>(c));
    EXPECT_EQ(stroke->scanCode, ScanCodeOf(press->key)) << c;
  }
  // Tab and Enter have keys of their own, but they are not printable, so no press is given for
  // them. The other values lie just outside the printable range or are zero.
  for (const char c : {'\t', '\r', '\x7F', '\x80', '\0'}) {
    EXPECT_FALSE(PressOfCharacter(c).has_value()) << static_cast<int>(c);
  }
}

// The main block's own keys come first: the backslash is on the key above
// Enter, the star on the 8, not on the keys of the keypad or the 102-key board.
TEST(PcKeyboard, ACharacterOnTwoKeysIsTypedOnTheMainBlocksKey) {
  EXPECT_EQ(PressOfCharacter('\\')->key, K::kBackslash);
  EXPECT_EQ(PressOfCharacter('|')->key, K::kBackslash);
  EXPECT_EQ(PressOfCharacter('*')->key, K::k8);
  EXPECT_EQ(PressOfCharacter('+')->key, K::kEquals);
  EXPECT_EQ(PressOfCharacter('7')->key, K::k7);
  // A space comes with and without Shift, and the plain press is the one to be given.
  EXPECT_FALSE(PressOfCharacter(' ')->shift);
}

TEST(PcKeyboard, LettersAreOnTheKeysOfTheirScanCodes) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::optional<PcKey> key = KeyOfLetter(letter);
    ASSERT_TRUE(key.has_value()) << letter;
    // The expression turns the small letter into its capital; both have to lead to the same key.
    EXPECT_EQ(KeyOfLetter(static_cast<char>(letter - 'a' + 'A')), key) << letter;
    EXPECT_EQ(ScanCodeOf(*key), scan::OfLetter(letter)) << letter;
    EXPECT_EQ(StrokeOf({.key = *key})->character, static_cast<std::uint8_t>(letter));
  }
  // The first four characters are the direct neighbours of A to Z and a to z, where a wrong range
  // check would show.
  for (const char c : {'@', '[', '`', '{', '1', '\0'}) {
    EXPECT_FALSE(KeyOfLetter(c).has_value()) << c;
    EXPECT_EQ(scan::OfLetter(c), 0) << c;
  }
}

TEST(PcKeyboard, OnlyCharacterKeysAndTheDigitTypingKeypadTypeTheirCharacters) {
  struct TypingCase {
    const char* name;
    PcKeyPress press;
    bool types;
  };
  // On the keypad, Shift and Num Lock cancel each other: either one alone makes the 4 key type its
  // digit, while both together or neither make it an arrow. Ctrl and Alt keep a key from typing
  // its character.
  const TypingCase cases[] = {
      {"letter", {.key = K::kA}, true},
      {"shifted letter", {.key = K::kA, .shift = true}, true},
      {"space bar", {.key = K::kSpace}, true},
      {"extra backslash key", {.key = K::kExtraBackslash}, true},
      {"Ctrl with a letter", {.key = K::kA, .ctrl = true}, false},
      {"Alt with a digit", {.key = K::k1, .alt = true}, false},
      {"Enter", {.key = K::kEnter}, false},
      {"Tab", {.key = K::kTab}, false},
      {"keypad operator", {.key = K::kKeypadStar}, false},
      {"keypad under Num Lock", {.key = K::kKeypad4, .numLock = true}, true},
      {"keypad with Shift", {.key = K::kKeypad4, .shift = true}, true},
      {"keypad with Shift under Num Lock",
       {.key = K::kKeypad4, .shift = true, .numLock = true},
       false},
      {"keypad with Ctrl under Num Lock",
       {.key = K::kKeypad4, .ctrl = true, .numLock = true},
       false},
      {"keypad without Num Lock", {.key = K::kKeypad4}, false},
      {"grey arrow under Num Lock", {.key = K::kLeft, .numLock = true}, false},
      {"Pause", {.key = K::kPause}, false},
  };
  for (const TypingCase& c : cases) EXPECT_EQ(TypesCharacter(c.press), c.types) << c.name;
}

TEST(PcKeyboard, NumLockLeavesTheGreyKeysAlone) {
  // Each key is compared with itself, with and without Num Lock, so the test needs no expected
  // strokes. The keypad's slash belongs here because it has no second meaning.
  for (const PcKey key : {K::kHome, K::kUp, K::kDel, K::kF1, K::kKeypadSlash}) {
    for (const bool shift : {false, true}) {
      EXPECT_EQ(StrokeOf({.key = key, .shift = shift, .numLock = true}),
                StrokeOf({.key = key, .shift = shift}))
          << static_cast<int>(key);
    }
  }
}

}  // namespace
}  // namespace quorvane
