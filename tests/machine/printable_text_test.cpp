#include "machine/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

struct PrintableCase {
  std::string text;
  std::string shown;
};

const PrintableCase kCases[] = {
    {"run.script", "run.script"},
    {"a b/c:d \\ 'e'", "a b/c:d \\ 'e'"},
    {"", ""},
    // A terminal's escape sequences: clear the screen, set the title.
    {"\x1B[2J\x1B]0;owned\x07", "\\e[2J\\e]0;owned\\x07"},
    {"line\r\n\ttab\x7F", "line\\r\\n\\ttab\\x7F"},
    {std::string("nul\0byte", 8), "nul\\x00byte"},
    // Printable UTF-8 stays; C1 controls (as UTF-8 or single bytes), broken
    // and overlong sequences and surrogates do not.
    {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE"},
    {"\xC2\x9B"
     "31m",
     "\\xC2\\x9B31m"},
    {"\x9B"
     "31m",
     "\\x9B31m"},
    {"\xC3", "\\xC3"},
    {"\xC0\xAF", "\\xC0\\xAF"},
    {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
};

TEST(PrintableText, EscapesWhatATerminalWouldObey) {
  for (const PrintableCase& c : kCases) {
    EXPECT_EQ(PrintableText(c.text), c.shown) << ::testing::PrintToString(c.text);
  }
}

TEST(PrintableText, CutsLongTextWithAMark) {
  EXPECT_EQ(PrintableText(std::string(10'000'000, 'x')), std::string(512, 'x') + "...");
  EXPECT_EQ(PrintableText(std::string(512, 'x')), std::string(512, 'x'));
  EXPECT_EQ(PrintableText("abcdef", 3), "abc...");
  // Never in the middle of a character.
  EXPECT_EQ(PrintableText("ab\xC3\xA9"
                          "cd",
                          3),
            "ab\xC3\xA9...");
}

}  // namespace
}  // namespace quorvane
