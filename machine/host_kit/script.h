#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "machine/clock.h"
#include "machine/key_stroke.h"

namespace quorvane {

// One line of a script, as the player runs it.
namespace command {
struct SetClock {  // clock HH:MM:SS.CC
  TimeOfDay time;
};
struct StepClock {  // clock-step N: hundredths added after every clock reading
  int hundredths = 0;
};
struct Wait {  // wait N: let N keyboard polls happen
  int polls = 1;
};
struct QueueKeys {  // key NAME ... or type TEXT
  std::vector<KeyStroke> keys;
};
struct Snap {  // snap NAME: the screen to NAME.png
  std::string name;
};
struct QueueReadings {  // readings T ...: what the next clock readings return
  std::vector<TimeOfDay> times;
};
}  // namespace command

using ScriptCommand = std::variant<command::SetClock, command::StepClock, command::Wait,
                                   command::QueueKeys, command::Snap, command::QueueReadings>;

struct ScriptError {
  int lineNumber = 0;  // counted from 1
  std::string message;
};

// The commands of a script, or the first line that it cannot take.
struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;
};

// One line of a script, without its line break: its command, none for a
// blank line or a comment, or what is wrong with it.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::optional<std::string> error;
};
ParsedLine ParseScriptLine(std::string_view line);

// One command a line; blank lines and lines that start with "#" are skipped.
// A line ends at "\n", "\r\n" or a lone "\r".
ParsedScript ParseScript(std::string_view text);

}  // namespace quorvane
