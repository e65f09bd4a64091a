#include "machine/sdl/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "key_stroke_printer.h"

namespace quorvane {
namespace {

struct TerminalCase {
  const char* name;
  std::string bytes;
  std::vector<KeyStroke> expected;
};

void PrintTo(const TerminalCase& c, std::ostream* out) {
  *out << c.name;
}

class TerminalKeys : public testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalKeys, GiveThePcKeyboardsStrokes) {
  EXPECT_EQ(ParseTerminalKeys(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Characters, TerminalKeys,
                         testing::Values(TerminalCase{"Letter", "a", {{'a', 0x1E}}},
                                         TerminalCase{"CapitalLetter", "A", {{'A', 0x1E}}},
                                         TerminalCase{"Blank", " ", {{' ', 0x39}}},
                                         TerminalCase{"Digit", "7", {{'7', 0}}},
                                         TerminalCase{"AccentedLetter", "\xC3\xA9", {{0x82, 0}}},
                                         TerminalCase{
                                             "Run", "ab:", {{'a', 0x1E}, {'b', 0x30}, {':', 0}}}));

INSTANTIATE_TEST_SUITE_P(ControlCodes, TerminalKeys,
                         testing::Values(TerminalCase{"CarriageReturnIsEnter", "\r", {{13, 0x1C}}},
                                         TerminalCase{"LineFeedIsEnter", "\n", {{13, 0x1C}}},
                                         TerminalCase{"DeleteIsBackspace", "\x7F", {{8, 0x0E}}},
                                         TerminalCase{"Tab", "\t", {{9, 0x0F}}},
                                         TerminalCase{"CtrlC", "\x03", {{3, 0x2E}}},
                                         TerminalCase{"CtrlRightBracket", "\x1D", {{0x1D, 0x1B}}},
                                         TerminalCase{"LoneEscIsEsc", "\x1B", {{27, 0x01}}},
                                         TerminalCase{
                                             "TwoEscs", "\x1B\x1B", {{27, 0x01}, {27, 0x01}}}));

INSTANTIATE_TEST_SUITE_P(
    EscapeSequences, TerminalKeys,
    testing::Values(
        TerminalCase{"Up", "\x1B[A", {{0, 72}}},
        TerminalCase{"DownInApplicationMode", "\x1BOB", {{0, 80}}},
        TerminalCase{"Home", "\x1B[H", {{0, 0x47}}},
        TerminalCase{"EndByNumber", "\x1B[4~", {{0, 0x4F}}},
        TerminalCase{"Del", "\x1B[3~", {{0, 0x53}}},
        TerminalCase{"PageDown", "\x1B[6~", {{0, 0x51}}}, TerminalCase{"F1", "\x1BOP", {{0, 59}}},
        TerminalCase{"F5", "\x1B[15~", {{0, 0x3F}}}, TerminalCase{"F12", "\x1B[24~", {{0, 0x86}}},
        TerminalCase{"ShiftF1", "\x1B[1;2P", {{0, 0x54}}},
        TerminalCase{"CtrlLeft", "\x1B[1;5D", {{0, 0x73}}},
        TerminalCase{"CtrlRight", "\x1B[1;5C", {{0, 0x74}}},
        TerminalCase{"CtrlEnd", "\x1B[1;5F", {{0, 0x75}}},
        TerminalCase{"ShiftTab", "\x1B[Z", {{0, 0x0F}}}, TerminalCase{"AltX", "\x1Bx", {{0, 0x2D}}},
        TerminalCase{"UnknownSequenceIsSkipped", "\x1B[99~a", {{'a', 0x1E}}},
        TerminalCase{"KeysAroundASequence", "a\x1B[Bb", {{'a', 0x1E}, {0, 80}, {'b', 0x30}}}));

}  // namespace
}  // namespace quorvane
