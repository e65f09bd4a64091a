#include "machine/host_kit/key_names.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/pc_key_cases.h"

namespace quorvane {
namespace {

struct NameCase {
  const char* name;
  KeyStroke key;
};

// Names that only a script has: either case after ctrl+ and alt+, any key as
// its character and scan code. Character codes and PC scan codes as the
// keyboard buffer holds them.
constexpr NameCase kNamedKeys[] = {
    {"ctrl+C", {3, 0x2E}},      {"alt+X", {0, 0x2D}},      {"raw:e9:12", {0xE9, 0x12}},
    {"raw:31:4F", {'1', 0x4F}}, {"raw:1b:1a", {27, 0x1A}},
};

TEST(KeyNames, EachNameGivesItsCharacterAndScanCode) {
  for (const NameCase& c : kNamedKeys) {
    const auto key = KeyFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(key->character, c.key.character) << c.name;
    EXPECT_EQ(key->scanCode, c.key.scanCode) << c.name;
  }
}

TEST(KeyNames, UnknownNamesAreRefused) {
  for (const char* name :
       {"", " ", "Enter", "SPACE", "f0", "f13", "ctrl+", "ctrl+1", "alt+", "alt+ab", "shift+a",
        "ab", "raw:1:2", "raw:zz:00", "raw:0100", "raw:00:000", "\x80"}) {
    EXPECT_FALSE(KeyFromName(name).has_value()) << "'" << name << "'";
  }
}

TEST(KeyNames, EveryPrintableCharacterHasAScanCode) {
  for (char c = ' '; c <= '~'; ++c) {
    const auto key = KeyOfCharacter(c);
    ASSERT_TRUE(key.has_value()) << c;
    EXPECT_EQ(key->character, static_cast<std::uint8_t>(c));
    EXPECT_NE(key->scanCode, 0) << c;
  }
  EXPECT_FALSE(KeyOfCharacter('\t').has_value());
  EXPECT_FALSE(KeyOfCharacter('\x7F').has_value());
}

TEST(KeyNames, WrittenNamesReadBackAsTheSameKey) {
  for (const NameCase& c : kNamedKeys) {
    const std::string name = NameOfKey(c.key);
    EXPECT_EQ(KeyFromName(name), c.key) << c.name << " written as " << name;
  }
}

class KeyNameCases : public testing::TestWithParam<pc_key_cases::Case> {};

// A name gives the key of its press, and the key is written under a name that
// reads back as the same key.
TEST_P(KeyNameCases, GiveThePcKeyboardsStroke) {
  const pc_key_cases::Case& c = GetParam();
  EXPECT_EQ(KeyFromName(c.script), c.expected);
  if (c.expected) {
    const std::string name = NameOfKey(*c.expected);
    EXPECT_EQ(KeyFromName(name), c.expected) << "written as " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(SharedCases, KeyNameCases,
                         testing::ValuesIn(pc_key_cases::Where([](const pc_key_cases::Case& c) {
                           return c.script != nullptr;
                         })),
                         pc_key_cases::CaseName);

TEST(KeyNames, KeysAreWrittenUnderTheirPlainestName) {
  const NameCase cases[] = {
      {"space", {' ', 0x39}},  {"enter", {13, 0x1C}},      {"ctrl+m", {13, 0x32}},
      {"ctrl+c", {3, 0x2E}},   {"alt+x", {0, 0x2D}},       {"ctrl+break", {0, 0}},
      {"A", {'A', 0x1E}},      {"raw:31:4f", {'1', 0x4F}}, {"raw:e9:00", {0xE9, 0}},
      {"raw:20:00", {' ', 0}}, {"f12", {0, 0x86}},         {"ctrl+\\", {28, 0x2B}},
  };
  for (const NameCase& c : cases) EXPECT_EQ(NameOfKey(c.key), c.name);
}

}  // namespace
}  // namespace quorvane
