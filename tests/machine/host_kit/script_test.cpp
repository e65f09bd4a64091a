/*
 * Checks the script language line by line: which commands a line gives, which lines are refused
 * and with what message and number. Parsed commands are turned into short texts by Describe, so
 * the tables can state the expected result as a string. ParseScript takes a whole text and gives
 * either all its commands or the first error. ScriptReader takes a stream and gives one command
 * per call, and the last test holds it to the results of ParseScript.
 */
#include "machine/host_kit/script.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "machine/host_kit/script_reader.h"

namespace quorvane {
namespace {

// Fields are printed without leading zeros, so 5 hundredths read ".5" and 50 hundredths read
// ".50". In the tables "0:0:1.5" is therefore 1.05 seconds.
std::string Time(const TimeOfDay& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%d:%d.%d", t.hours, t.minutes, t.seconds, t.hundredths);
  return text;
}

// A command in a form that the expectations below can spell out.
std::string Describe(const ScriptCommand& command) {
  if (const auto* c = std::get_if<command::SetClock>(&command)) return "clock " + Time(c->time);
  if (const auto* c = std::get_if<command::StepClock>(&command)) {
    return "clock-step " + std::to_string(c->hundredths);
  }
  if (const auto* c = std::get_if<command::Wait>(&command)) {
    return "wait " + std::to_string(c->polls);
  }
  if (const auto* c = std::get_if<command::Snap>(&command)) return "snap " + c->name;
  // Stays empty for a command that matches none of the forms, which then fails against the
  // expected text.
  std::string text;
  if (const auto* c = std::get_if<command::QueueKeys>(&command)) {
    text = "keys";
    for (KeyStroke key : c->keys) {
      char code[16];
      std::snprintf(code, sizeof code, " %02x:%02x", key.character, key.scanCode);
      text += code;
    }
  } else if (const auto* c = std::get_if<command::QueueReadings>(&command)) {
    text = "readings";
    for (const TimeOfDay& time : c->times) text += " " + Time(time);
  }
  return text;
}

struct GoodLine {
  const char* line;
  const char* command;  // "" for a line that gives none
};

// A "#" starts a comment only as the first thing on a line; after "key" it is a key like another.
// Readings may be given as seconds since midnight, with one or two decimals: 36000.5 is 10 hours
// and 50 hundredths.
constexpr GoodLine kGoodLines[] = {
    {"clock 10:00:00.50", "clock 10:0:0.50"},
    {"clock 23:59:59.99", "clock 23:59:59.99"},
    {"clock-step 7", "clock-step 7"},
    {"clock-step 0", "clock-step 0"},
    {"wait", "wait 1"},
    {"wait 25", "wait 25"},
    {"  wait 2  ", "wait 2"},
    {"wait 2\r", "wait 2"},
    {"key a A enter ctrl+c", "keys 61:1e 41:1e 0d:1c 03:2e"},
    {"key   up\tf1", "keys 00:48 00:3b"},
    {"key # :", "keys 23:04 3a:27"},
    {"type y n", "keys 79:15 20:39 6e:31"},
    {"type  ab ", "keys 20:39 61:1e 62:30 20:39"},  // one blank separates, the rest is typed
    {"type glimmerpath42",
     "keys 67:22 6c:26 69:17 6d:32 6d:32 65:12 72:13 70:19 61:1e 74:14 "
     "68:23 34:05 32:03"},
    {"snap dialogue-1", "snap dialogue-1"},
    {"snap closing_screen.v2", "snap closing_screen.v2"},
    {"readings 10:00:00.55 36000.5 0 86399.99 1.05",
     "readings 10:0:0.55 10:0:0.50 0:0:0.0 23:59:59.99 0:0:1.5"},
    {"# a comment", ""},
    {"   # an indented comment", ""},
    {"", ""},
    {" \t ", ""},
};

TEST(ScriptParser, GoodLinesGiveTheirCommands) {
  for (const GoodLine& c : kGoodLines) {
    const ParsedScript parsed = ParseScript(c.line);
    ASSERT_FALSE(parsed.error.has_value()) << c.line << ": " << parsed.error->message;
    if (*c.command == '\0') {
      EXPECT_TRUE(parsed.commands.empty()) << c.line;
    } else {
      ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
      EXPECT_EQ(Describe(parsed.commands[0]), c.command) << c.line;
    }
  }
}

struct BadLine {
  const char* line;
  const char* named;  // a part of the message that points at the fault
};

// Several cases sit just past a limit: 86400 is the first second after the day, while 86399.99 is
// accepted above. A time with colons needs two digits of hundredths, unlike plain seconds. A snap
// name may hold a dot but not begin with one, nor hold a slash. Code 195 is the byte C3 taken as
// unsigned; as a signed char it would be -61.
constexpr BadLine kBadLines[] = {
    {"jump 3", "unknown command 'jump'"},
    {"Wait 1", "unknown command 'Wait'"},
    {"wait 0", "wait"},
    {"wait -1", "wait"},
    {"wait x", "wait"},
    {"wait 1 2", "wait"},
    {"wait 9999999999", "wait"},
    {"clock", "clock"},
    {"clock 24:00:00.00", "24:00:00.00"},
    {"clock 10:60:00.00", "10:60:00.00"},
    {"clock 10:00:60.00", "10:00:60.00"},
    {"clock 10:00:00.5", "10:00:00.5"},
    {"clock 10:00", "10:00"},
    {"clock-step", "clock-step"},
    {"clock-step -5", "clock-step"},
    {"key", "key"},
    {"key f13", "unknown key name 'f13'"},
    {"key enter Enter", "unknown key name 'Enter'"},
    {"type", "type"},
    {"type ", "type"},
    {"type\tx", "type"},
    {"type caf\xC3\xA9", "code 195"},
    {"snap", "snap"},
    {"snap a b", "snap"},
    {"snap ../x", "snap"},
    {"snap a/b", "snap"},
    {"snap .hidden", "snap"},
    {"readings", "readings"},
    {"readings 86400", "86400"},
    {"readings 1.234", "1.234"},
    {"readings 10:00:00.5", "10:00:00.5"},
    {"readings -1", "-1"},
};

TEST(ScriptParser, ABadLineIsRefusedWithItsNumber) {
  for (const BadLine& c : kBadLines) {
    // Good lines, a comment and a blank line before it still count.
    const std::string script =
        std::string("clock 10:00:00.00\nwait\n# note\n\n") + c.line + "\nkey a\n";
    const ParsedScript parsed = ParseScript(script);
    ASSERT_TRUE(parsed.error.has_value()) << c.line;
    EXPECT_EQ(parsed.error->lineNumber, 5) << c.line;
    EXPECT_NE(parsed.error->message.find(c.named), std::string::npos)
        << c.line << ": " << parsed.error->message;
    // The good lines before the fault give nothing either, so a caller never gets half a script.
    EXPECT_TRUE(parsed.commands.empty()) << c.line;
  }
}

// "\n", "\r\n" and a lone "\r" each end a line, alone or mixed.
TEST(ScriptParser, CommandsKeepTheirOrderAcrossLineEndings) {
  using Breaks = std::array<std::string, 4>;
  for (const Breaks& lineBreaks :
       {Breaks{"\n", "\n", "\n", "\n"}, Breaks{"\r\n", "\r\n", "\r\n", "\r\n"},
        Breaks{"\r", "\r", "\r", "\r"}, Breaks{"\r\n", "\n", "\r", "\r"}}) {
    SCOPED_TRACE(::testing::PrintToString(lineBreaks));
    const std::string text = "clock 08:30:00.00" + lineBreaks[0] + "key y" + lineBreaks[1] +
                             lineBreaks[2] + "wait 3" + lineBreaks[3] + "snap s";
    const ParsedScript parsed = ParseScript(text);
    ASSERT_FALSE(parsed.error.has_value());
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(Describe(parsed.commands[0]), "clock 8:30:0.0");
    EXPECT_EQ(Describe(parsed.commands[1]), "keys 79:15");
    EXPECT_EQ(Describe(parsed.commands[2]), "wait 3");
    EXPECT_EQ(Describe(parsed.commands[3]), "snap s");
    // The lines are counted the same way.
    const ParsedScript bad = ParseScript(text + lineBreaks[0] + "fly");
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->lineNumber, 6);
  }
}

TEST(ScriptParser, TheFirstBadLineIsTheOneReported) {
  const ParsedScript parsed = ParseScript("wait\nkey nokey\nfly\n");
  ASSERT_TRUE(parsed.error.has_value());
  EXPECT_EQ(parsed.error->lineNumber, 2);
}

// Read a line at a time from a stream, a script gives the commands and the
// first bad line that ParseScript gives for its whole text.
TEST(ScriptReader, ReadsWhatTheParserReadsALineAtATime) {
  // The last script has a line of 100 000 blanks before its command, so the reader must cope with
  // lines of great length. In the third, "\r\r\n" is a lone "\r" and then "\r\n".
  const std::string scripts[] = {
      "",
      "clock 08:30:00.00\nkey y\n\n# note\nwait 3\nsnap s",
      "wait\r\nkey a\rwait 2\r\r\ntype ab\n",
      "wait\nkey nokey\nwait\n",
      "\r\r\rfly",
      std::string(100'000, ' ') + "wait 7\n",
  };
  for (const std::string& text : scripts) {
    SCOPED_TRACE(::testing::PrintToString(text.substr(0, 60)));
    const ParsedScript whole = ParseScript(text);
    std::istringstream stream(text);
    ScriptReader reader(stream);
    std::vector<std::string> read;
    // The loop stops both at the end of the script and at a bad line; only Error tells them apart.
    while (const std::optional<ScriptCommand> command = reader.Next()) {
      read.push_back(Describe(*command));
    }
    // Once it has stopped, the reader must keep giving nothing.
    EXPECT_FALSE(reader.Next().has_value());
    std::vector<std::string> expected;
    for (const ScriptCommand& command : whole.commands) expected.push_back(Describe(command));
    ASSERT_EQ(reader.Error().has_value(), whole.error.has_value());
    if (whole.error) {
      EXPECT_EQ(reader.Error()->lineNumber, whole.error->lineNumber);
      EXPECT_EQ(reader.Error()->message, whole.error->message);
    } else {
      // Compared only without an error: the reader has already handed out the commands before a
      // bad line, while ParseScript drops them.
      EXPECT_EQ(read, expected);
    }
  }
}

}  // namespace
}  // namespace quorvane
