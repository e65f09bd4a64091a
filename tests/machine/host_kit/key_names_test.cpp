#include "machine/host_kit/key_names.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct NameCase {
  const char* name;
  KeyStroke key;
};

// Character codes and PC scan codes as the keyboard buffer holds them.
constexpr NameCase kNamedKeys[] = {
    {"a", {'a', 0x1E}},
    {"A", {'A', 0x1E}},
    {"q", {'q', 0x10}},
    {"1", {'1', 0x02}},
    {"0", {'0', 0x0B}},
    {"!", {'!', 0x02}},
    {":", {':', 0x27}},
    {";", {';', 0x27}},
    {"\"", {'"', 0x28}},
    {",", {',', 0x33}},
    {"~", {'~', 0x29}},
    {"#", {'#', 0x04}},
    {"space", {' ', 0x39}},
    {"enter", {13, 0x1C}},
    {"esc", {27, 0x01}},
    {"backspace", {8, 0x0E}},
    {"tab", {9, 0x0F}},
    {"up", {0, 72}},
    {"down", {0, 80}},
    {"left", {0, 75}},
    {"right", {0, 77}},
    {"home", {0, 0x47}},
    {"end", {0, 0x4F}},
    {"pgup", {0, 0x49}},
    {"pgdn", {0, 0x51}},
    {"ins", {0, 0x52}},
    {"del", {0, 0x53}},
    {"f1", {0, 59}},
    {"f2", {0, 60}},
    {"f10", {0, 68}},
    {"f11", {0, 0x85}},
    {"f12", {0, 0x86}},
    {"ctrl+a", {1, 0x1E}},
    {"ctrl+c", {3, 0x2E}},
    {"ctrl+C", {3, 0x2E}},
    {"ctrl+z", {26, 0x2C}},
    {"alt+x", {0, 0x2D}},
    {"alt+Q", {0, 0x10}},
    {"ctrl+left", {0, 0x73}},
    {"ctrl+right", {0, 0x74}},
    {"ctrl+end", {0, 0x75}},
    {"ctrl+break", {0, 0}},
    {"ctrl+]", {29, 0x1B}},
    {"ctrl+\\", {28, 0x2B}},
    {"raw:e9:12", {0xE9, 0x12}},
    {"raw:31:4F", {'1', 0x4F}},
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
