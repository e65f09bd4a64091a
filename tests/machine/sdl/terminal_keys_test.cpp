/*
 * Parses byte strings as a terminal sends them and compares the whole list of strokes, so a
 * missing, extra or misordered key fails. One table holds spellings only a terminal has; the other
 * takes the terminal bytes of the cases shared with the window keyboard's test.
 */
#include "machine/sdl/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/key_stroke_printer.h"
#include "tests/support/pc_key_cases.h"

namespace quorvane {
namespace {

struct TerminalCase {
  const char* name;
  // A hex escape swallows every hex digit behind it, so a key such as 'a' straight after \x1B
  // needs a split literal.
  std::string bytes;
  std::vector<KeyStroke> expected;
};

void PrintTo(const TerminalCase& c, std::ostream* out) {
  *out << c.name;
}

class TerminalKeys : public testing::TestWithParam<TerminalCase> {};

// Modifiers are sent as 1 plus a bit sum: \x1B[1;9P is F1 with 9 - 1 = 8, the Meta bit, and yields
// Shift+F1, {0, 0x54}. Skipped sequences are consumed whole, so the 'a' behind \x1B[99~ still
// arrives.
TEST_P(TerminalKeys, GiveThePcKeyboardsStrokes) {
  EXPECT_EQ(ParseTerminalKeys(GetParam().bytes), GetParam().expected);
}

// What only bytes from a terminal can say: characters without their keys,
// several keys at once, the other spellings of a key.
INSTANTIATE_TEST_SUITE_P(
    TerminalOnly, TerminalKeys,
    testing::Values(TerminalCase{"DigitCarriesNoScanCode", "7", {{'7', 0}}},
                    TerminalCase{"AccentedLetter", "\xC3\xA9", {{0x82, 0}}},
                    TerminalCase{"Run", "ab:", {{'a', 0x1E}, {'b', 0x30}, {':', 0}}},
                    TerminalCase{"LineFeedIsEnter", "\n", {{13, 0x1C}}},
                    TerminalCase{"CtrlHIsBackspace", "\x08", {{8, 0x0E}}},
                    TerminalCase{"TwoEscs", "\x1B\x1B", {{27, 0x01}, {27, 0x01}}},
                    TerminalCase{"UpInApplicationMode", "\x1BOA", {{0, 72}}},
                    TerminalCase{"EndByLetter", "\x1B[F", {{0, 0x4F}}},
                    TerminalCase{"HomeByNumber", "\x1B[1~", {{0, 0x47}}},
                    TerminalCase{"MetaCountsAsShift", "\x1B[1;9P", {{0, 0x54}}},
                    TerminalCase{"AltWithoutALetterIsSkipped", "\x1B!a", {{'a', 0x1E}}},
                    TerminalCase{"UnknownSequenceIsSkipped", "\x1B[99~a", {{'a', 0x1E}}},
                    TerminalCase{
                        "KeysAroundASequence", "a\x1B[Bb", {{'a', 0x1E}, {0, 80}, {'b', 0x30}}}));

class TerminalKeyCases : public testing::TestWithParam<pc_key_cases::Case> {};

TEST_P(TerminalKeyCases, GiveThePcKeyboardsStroke) {
  const pc_key_cases::Case& c = GetParam();
  std::vector<KeyStroke> expected;
  // A case without an expected stroke must yield an empty list.
  if (c.expected) expected.push_back(*c.expected);
  EXPECT_EQ(ParseTerminalKeys(c.terminal), expected);
}

INSTANTIATE_TEST_SUITE_P(SharedCases, TerminalKeyCases,
                         testing::ValuesIn(pc_key_cases::Where([](const pc_key_cases::Case& c) {
                           return !c.terminal.empty();
                         })),
                         pc_key_cases::CaseName);

}  // namespace
}  // namespace quorvane
