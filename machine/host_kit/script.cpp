/*
 * Turns script text into typed commands. ParseScript cuts the text at its line breaks and hands
 * each line to ParseScriptLine, which splits off the first word and lets ParseCommand choose by it
 * how the rest is read. A failure travels up as a message in place of a command, and ParseScript
 * adds the line number to it. No state is kept between lines, so a caller that supplies them one
 * at a time gets the same commands.
 */
#include "machine/host_kit/script.h"

#include "machine/host_kit/clock_text.h"
#include "machine/host_kit/key_names.h"
#include "machine/printable_text.h"

namespace quorvane {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words are views into `text` and last only as long as its characters; a command that keeps a
// word has to copy it, as snap does.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    // Trailing blanks leave `start` at the end of the text, and no empty word may come of them.
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// Counts have at most nine digits.
constexpr const char* kLargestCount = "999999999";

// Takes digits only, so a sign is refused. The length check comes before the sum and keeps it
// within a 32-bit int. Leading zeros use up digits: "007" gives 7, but "0000000001" is refused.
std::optional<int> Count(std::string_view text) {
  if (text.empty() || text.size() > std::string_view(kLargestCount).size()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A snapshot name is one file name in the snapshot folder: letters, digits,
// "-", "_" and ".", not starting with ".".
bool IsSnapshotName(std::string_view name) {
  // With no leading dot and no slash, the name cannot be ".." or lead out of the folder it is
  // joined to.
  if (name.empty() || name[0] == '.') return false;
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

using LineResult = std::variant<ScriptCommand, std::string>;  // the command or what is wrong

// `rest` still begins with the blank that ended the name. Just that one is dropped, so further
// blanks, also at the line's end, are part of the text.
LineResult ParseType(std::string_view rest) {
  if (rest.size() < 2 || rest[0] != ' ') return std::string("type needs a text after one blank");
  command::QueueKeys queue;
  for (char c : rest.substr(1)) {
    const auto key = KeyOfCharacter(c);
    if (!key) {
      // A plain char may be negative; the cast makes byte 0xE9 read as 233, not -23.
      return "type cannot type the character with code " +
             std::to_string(static_cast<unsigned char>(c)) + "; use key";
    }
    queue.keys.push_back(*key);
  }
  return queue;
}

LineResult ParseCommand(std::string_view name, std::string_view rest) {
  // This comes before the split into words, which would lose the blanks of the text.
  if (name == "type") return ParseType(rest);
  const std::vector<std::string_view> args = Words(rest);
  if (name == "clock") {
    if (args.size() != 1) return std::string("clock needs one time HH:MM:SS.CC");
    const auto time = ParseClockText(args[0]);
    if (!time) return "clock cannot read the time '" + PrintableText(args[0]) + "' (HH:MM:SS.CC)";
    return command::SetClock{*time};
  }
  if (name == "clock-step") {
    const auto step = args.size() == 1 ? Count(args[0]) : std::nullopt;
    if (!step) {
      return std::string("clock-step needs one count of hundredths from 0 to ") + kLargestCount;
    }
    return command::StepClock{*step};
  }
  if (name == "wait") {
    if (args.empty()) return command::Wait{1};
    const auto polls = args.size() == 1 ? Count(args[0]) : std::nullopt;
    // A wait of 0 would not hold the player at all, since it runs on whenever no polls are left to
    // let.
    if (!polls || *polls < 1) {
      return std::string("wait needs a count of polls from 1 to ") + kLargestCount;
    }
    return command::Wait{*polls};
  }
  if (name == "key") {
    if (args.empty()) return std::string("key needs at least one key name");
    command::QueueKeys queue;
    for (std::string_view word : args) {
      const auto key = KeyFromName(word);
      if (!key) return "unknown key name '" + PrintableText(word) + "'";
      queue.keys.push_back(*key);
    }
    return queue;
  }
  if (name == "snap") {
    if (args.size() != 1 || !IsSnapshotName(args[0])) {
      return std::string("snap needs one name of letters, digits, '-', '_' and '.'");
    }
    return command::Snap{std::string(args[0])};
  }
  if (name == "readings") {
    if (args.empty()) return std::string("readings needs at least one time");
    command::QueueReadings queue;
    for (std::string_view word : args) {
      const auto time = ParseClockReading(word);
      if (!time) return "readings cannot read the time '" + PrintableText(word) + "'";
      queue.times.push_back(*time);
    }
    return queue;
  }
  return "unknown command '" + PrintableText(name) + "'";
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  if (line.empty() || line.front() == '#') return {};
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && !IsBlank(line[nameEnd])) ++nameEnd;
  LineResult result = ParseCommand(line.substr(0, nameEnd), line.substr(nameEnd));
  if (auto* message = std::get_if<std::string>(&result)) return {std::nullopt, std::move(*message)};
  return {std::get<ScriptCommand>(std::move(result)), std::nullopt};
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript parsed;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    // A line ends at "\n", "\r\n" or a lone "\r".
    const std::size_t end = text.find_first_of("\r\n");
    // Without a break `end` is npos, and substr then takes all that is left.
    const std::string_view line = text.substr(0, end);
    // "\r\n" has to go as one break: taken as two, it would add an empty line and shift every
    // later line number.
    const std::size_t breakSize = end != std::string_view::npos && text[end] == '\r' &&
                                          end + 1 < text.size() && text[end + 1] == '\n'
                                      ? 2
                                      : 1;
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + breakSize);
    ParsedLine result = ParseScriptLine(line);
    if (result.error) {
      // The caller gets either all the commands or an error, never the part before the bad line.
      parsed.commands.clear();
      parsed.error = ScriptError{lineNumber, std::move(*result.error)};
      return parsed;
    }
    if (result.command) parsed.commands.push_back(std::move(*result.command));
  }
  return parsed;
}

}  // namespace quorvane
