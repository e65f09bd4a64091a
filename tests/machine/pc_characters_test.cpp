/*
 * Checks the conversion of UTF-8 text to one-byte PC character codes, where input without a code,
 * or malformed input, is left out.
 */
#include "machine/pc_characters.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ToPcCharacters, MapsTypedTextIntoThePcCharacterSet) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  };
  // Some literals are split after a hex escape because a or b would otherwise be read as a further
  // hex digit of it.
  const Case cases[] = {
      {"printable ASCII stays", "aZ9 ~", "aZ9 ~"},
      {"e acute", "\xC3\xA9", "\x82"},
      {"u diaeresis", "\xC3\xBC", "\x81"},
      {"sharp s", "\xC3\x9F", "\xE1"},
      {"pound sign", "\xC2\xA3", "\x9C"},
      {"light shade", "\xE2\x96\x91", "\xB0"},
      {"no-break space is the last code", "\xC2\xA0", "\xFF"},
      {"euro sign is not in the set", "\xE2\x82\xAC", ""},
      {"control characters are left out",
       "a\x01\x7F"
       "b",
       "ab"},
      {"a stray byte is skipped",
       "a\xFF"
       "b",
       "ab"},
      {"a cut-off sequence is dropped", "a\xC3", "a"},
      {"a broken sequence keeps what follows",
       "\xC3"
       "a",
       "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToPcCharacters(c.utf8), c.expected) << c.name;
}

}  // namespace
}  // namespace quorvane
