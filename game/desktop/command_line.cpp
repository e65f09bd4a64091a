/*
 * Turns the program's arguments, and window settings given by bare name, into a CommandLine, or
 * into a message about the first fault found. The table kOptions decides which names exist, which
 * of them take a value and what the help says; ParseCommandLine looks each argument up there and
 * hands name and value to Apply, which checks the value and stores it. Rules that join several
 * options are tested after the last argument, since options may come in any order. A new option
 * needs both a table row and a branch in Apply: with the row alone it is accepted and changes
 * nothing.
 */
#include "game/desktop/command_line.h"

#include <algorithm>
#include <cstdlib>

#include "machine/host_support/picture_filter.h"
#include "machine/printable_text.h"

namespace quorvane {
namespace {

// Holds for --scale, --video-scale and the scale setting alike, and their message prints it.
constexpr int kLargestScale = 16;
constexpr double kSlowestFrameRate = 1.0;
// The --fps message and the help spell out 1 and 1000 in words of their own, so a change to either
// limit has to be made there too.
constexpr double kFastestFrameRate = 1000.0;

// Takes digits only, so a sign, a blank or a point gives no value. Six digits at most keep the sum
// at 999999 or less, which cannot overflow the int. Leading zeros are allowed: "007" is 7.
std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Digits with at most one decimal point, such as "70" or "70.086".
std::optional<double> DecimalNumber(std::string_view text) {
  // With a point refused at either end, ".5", "5." and "." all fail, and a point that is left has
  // text on both sides.
  if (text.empty() || text.size() > 12 || text.front() == '.' || text.back() == '.') {
    return std::nullopt;
  }
  int points = 0;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  if (points > 1) return std::nullopt;
  // The copy is needed because strtod wants a terminating zero, which a string_view does not
  // promise. The loop above has already kept out signs, exponents, "inf" and "nan", which strtod
  // would accept.
  return std::strtod(std::string(text).c_str(), nullptr);
}

enum class Takes { kNothing, kValue };

// One row of the option table. valueName is empty for a switch; for the others it is the word
// shown after the name in the help and in the "needs FILE" kind of message.
struct Option {
  std::string_view name;
  Takes takes;
  std::string_view valueName;
  std::string_view help;
};

// The order here is the order of the help and of OptionNames.
constexpr Option kOptions[] = {
    {"--headless", Takes::kNothing, "", "run without a window, keys and clock from a script"},
    {"--script", Takes::kValue, "FILE",
     "the script of keys, clock and snapshots (watched in the window without --headless)"},
    {"--snap-dir", Takes::kValue, "DIR", "where snapshots, screenshots and captures go (default: .)"},
    {"--trace", Takes::kValue, "FILE", "write one line of game state per frame of play"},
    {"--record", Takes::kValue, "FILE", "write the run's keys and clock readings as a script"},
    {"--replay", Takes::kValue, "FILE",
     "play a recorded run again, in the window or with --headless"},
    {"--video", Takes::kValue, "FILE",
     "render the --replay run to a video: .mp4, .webm, .mkv or .gif"},
    {"--video-scale", Takes::kValue, "N",
     "video of N x 320 by N x 240 pixels (default 3), GIF of N x 320 by N x 200 (default 1)"},
    {"--video-codec", Takes::kValue, "NAME",
     "h264, vp9, ffv1 or x264rgb (the last two lossless, .mkv)"},
    {"--video-from", Takes::kValue, "SECONDS", "the video starts that far into the run"},
    {"--video-to", Takes::kValue, "SECONDS", "the video ends that far into the run"},
    {"--video-threads", Takes::kValue, "N",
     "encoder threads, 1 to 64 (default: the cores the program may use)"},
    {"--scale", Takes::kValue, "N", "window of N x 320 by N x 240 pixels (default 3)"},
    {"--no-aspect", Takes::kNothing, "", "square pixels instead of the 4:3 picture"},
    {"--integer", Takes::kNothing, "", "whole-number scale factors only"},
    {"--filter", Takes::kValue, "NAME",
     "sharp (default): blend where a pixel edge falls; nearest: never blend"},
    {"--fullscreen", Takes::kNothing, "", "start on the whole screen"},
    {"--fps", Takes::kValue, "N",
     "frames per second in the window, 1 to 1000 or 0 for unpaced (default 70.086)"},
    {"--no-gamepad", Takes::kNothing, "", "take no keys from gamepads"},
    {"--keys", Takes::kValue, "PRESET",
     "keys in play: letters (default), positions (US places) or arrows"},
    {"--volume", Takes::kValue, "N", "the beep's volume, 0 to 100 (default 100)"},
    {"--settings", Takes::kValue, "FILE",
     "read the window's settings from FILE (default ~/.config/quorvane/settings)"},
    {"--no-settings", Takes::kNothing, "", "read no settings file"},
    {"--help", Takes::kNothing, "", "show this list and end"},
    {"--version", Takes::kNothing, "", "show the version and end"},
};

// Only the full name matches, so abbreviations are unknown options. The pointer leads into the
// constant table and stays valid; null means no such option.
const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Applies one option; the text of the fault if its value is no good.
std::optional<std::string> Apply(std::string_view name, std::string_view value,
                                 CommandLine& options, bool& scriptGiven) {
  // Both options fill the same field, so the second of them is refused, even --script given twice.
  // The flag, not the field, is tested: a script file already present in the starting options may
  // still be replaced once. Other options may be repeated, and the last value stands.
  const auto scriptFrom = [&](std::string_view file) -> std::optional<std::string> {
    if (scriptGiven) return std::string("--script and --replay name one script between them");
    scriptGiven = true;
    options.scriptFile = std::string(file);
    return std::nullopt;
  };
  if (name == "--headless") {
    options.headless = true;
  } else if (name == "--script" || name == "--replay") {
    return scriptFrom(value);
  } else if (name == "--snap-dir") {
    options.snapDirectory = std::string(value);
  } else if (name == "--trace") {
    options.traceFile = std::string(value);
  } else if (name == "--record") {
    options.recordFile = std::string(value);
  } else if (name == "--video") {
    options.videoFile = std::string(value);
  } else if (name == "--scale" || name == "--video-scale") {
    // An empty result has to be ruled out before *scale is read. The message is built from name
    // because two options share this branch.
    const auto scale = WholeNumber(value);
    if (!scale || *scale < 1 || *scale > kLargestScale) {
      return std::string(name) + " needs a whole number from 1 to " + std::to_string(kLargestScale);
    }
    (name == "--scale" ? options.window.scale : options.videoScale) = *scale;
  } else if (name == "--video-codec") {
    options.videoCodec = std::string(value);
  } else if (name == "--video-from" || name == "--video-to") {
    const auto seconds = DecimalNumber(value);
    if (!seconds || *seconds < 0 || *seconds > kLongestVideoSeconds) {
      return std::string(name) + " needs a number of seconds from 0 to " +
             std::to_string(static_cast<int>(kLongestVideoSeconds));
    }
    (name == "--video-from" ? options.videoFrom : options.videoTo) = *seconds;
  } else if (name == "--video-threads") {
    const auto threads = WholeNumber(value);
    if (!threads || *threads < 1 || *threads > kMostVideoThreads) {
      return "--video-threads needs a whole number from 1 to " + std::to_string(kMostVideoThreads);
    }
    options.videoThreads = *threads;
  } else if (name == "--no-aspect") {
    options.window.keepAspect = false;
  } else if (name == "--integer") {
    options.window.integerScale = true;
  } else if (name == "--filter") {
    const auto filter = PictureFilterNamed(value);
    if (!filter) return std::string("--filter needs sharp or nearest");
    options.window.filter = *filter;
  } else if (name == "--fullscreen") {
    options.window.fullscreen = true;
  } else if (name == "--fps") {
    // "0" passes as unpaced and "1" is the slowest paced rate, so "0.5" is refused.
    const auto rate = DecimalNumber(value);
    // Below one frame a second the game would seem to stand still.
    if (!rate || (*rate != 0 && *rate < kSlowestFrameRate) || *rate > kFastestFrameRate) {
      return std::string("--fps needs 0 (unpaced) or a number from 1 to 1000");
    }
    options.window.framesPerSecond = *rate;
  } else if (name == "--no-gamepad") {
    options.window.gamepads = false;
  } else if (name == "--keys") {
    // A result that tests true counts as a fault; its own wording is dropped for one that names
    // the command-line option.
    if (ApplyPlayerSetting(options.player, "keys", value)) {
      return std::string("--keys needs letters, positions or arrows");
    }
  } else if (name == "--volume") {
    if (ApplyPlayerSetting(options.player, "volume", value)) {
      return std::string("--volume needs a whole number from 0 to 100");
    }
  } else if (name == "--settings") {
    options.settingsFile = std::string(value);
  } else if (name == "--no-settings") {
    options.noSettings = true;
  } else if (name == "--help") {
    options.showHelp = true;
  } else if (name == "--version") {
    options.showVersion = true;
  }
  return std::nullopt;
}

}  // namespace

// The arguments are laid over start, so a field that no argument names keeps the value it came
// with. Parsing stops at the first fault, and the options returned with the error then hold
// whatever was applied before it.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments,
                                   CommandLine start) {
  ParsedCommandLine parsed{std::move(start), std::nullopt};
  bool scriptGiven = false;
  bool videoDetailGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Only the first "=" splits, so "--trace=a=b" gives the value "a=b". Without one, find returns
    // npos and the name is the whole argument.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) {
      // An empty argument gives an empty first character here, not an error, and is reported as
      // unexpected.
      parsed.error = (argument.substr(0, 1) == "-" ? "unknown option '" : "unexpected argument '") +
                     PrintableText(argument) + "'";
      return parsed;
    }
    std::string_view value;
    if (option->takes == Takes::kValue) {
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // Takes the next argument whatever it looks like and steps over it: "--trace --headless"
        // writes the trace to a file named "--headless".
        value = arguments[++i];
      } else {
        parsed.error = std::string(name) + " needs " + std::string(option->valueName);
        return parsed;
      }
      // Covers "--trace=" as well as a separate empty argument. The file names must not be empty,
      // because the checks after the loop read an empty one as not given.
      if (value.empty()) {
        parsed.error = std::string(name) + " needs " + std::string(option->valueName);
        return parsed;
      }
    } else if (equals != std::string_view::npos) {
      // The sign alone is enough for this, so "--headless=" is refused too.
      parsed.error = std::string(name) + " takes no value";
      return parsed;
    }
    if (auto fault = Apply(name, value, parsed.options, scriptGiven)) {
      parsed.error = std::move(fault);
      return parsed;
    }
    // "--video" is seven characters long and so never equals the eight compared here; only the
    // options that refine a video count.
    videoDetailGiven = videoDetailGiven || name.substr(0, 8) == "--video-";
  }
  const CommandLine& options = parsed.options;
  // Help and version skip the checks on combinations, but not the faults met in the loop: "--scale
  // 99 --help" is still refused.
  if (options.showHelp || options.showVersion) return parsed;
  // At most one of these faults is reported, the first that holds.
  if (options.noSettings && !options.settingsFile.empty()) {
    parsed.error = "--settings FILE and --no-settings go against each other";
  } else if (videoDetailGiven && options.videoFile.empty()) {
    parsed.error =
        "--video-scale, --video-codec, --video-from, --video-to and --video-threads go with "
        "--video FILE";
  } else if (options.videoTo >= 0 && options.videoTo <= options.videoFrom) {
    // Equal times are refused as well, since 5 to 5 would leave no video. A negative videoTo skips
    // the test; the option itself cannot set one.
    parsed.error = "--video-to needs a time after --video-from's";
  } else if (!options.videoFile.empty() && options.scriptFile.empty()) {
    parsed.error = "--video renders a run: name it with --replay FILE (or --script FILE)";
  }
  return parsed;
}

namespace {

// The window options by their names in a settings file; a bare name stands for
// its --name, a switch for its --no-name with "no".
constexpr std::string_view kWindowSettings[] = {"scale",   "filter",  "fullscreen", "aspect",
                                                "integer", "gamepad", "fps"};

// Exact lower-case words only: "Yes", "true" and "1" give no value.
std::optional<bool> YesOrNo(std::string_view value) {
  if (value == "yes") return true;
  if (value == "no") return false;
  return std::nullopt;
}

}  // namespace

// Ask this before ApplyWindowSetting, which does not reject a strange name: with "yes" or "no" it
// would report success and change nothing. A new window setting therefore needs its name in the
// list and its branch there.
bool IsWindowSetting(std::string_view name) {
  return std::find(std::begin(kWindowSettings), std::end(kWindowSettings), name) !=
         std::end(kWindowSettings);
}

// Three settings carry a value and go through Apply, so they obey the same limits as on the
// command line. The other four are switches that take yes or no, and can be turned either way. On
// a fault the options stay as they were.
std::optional<std::string> ApplyWindowSetting(std::string_view name, std::string_view value,
                                              CommandLine& options) {
  // Apply asks for this flag, but none of the three names passed on touches it.
  bool scriptGiven = false;
  if (name == "scale" || name == "filter" || name == "fps") {
    const std::string option = "--" + std::string(name);
    // The cut below relies on Apply's messages for these three starting with the option's name:
    // "--scale needs a whole number from 1 to 16" loses seven characters and gets "scale" in their
    // place.
    auto fault = Apply(option, value, options, scriptGiven);
    // The command line's message names the option by its command-line name.
    if (fault) fault = std::string(name) + fault->substr(option.size());
    return fault;
  }
  const std::optional<bool> yes = YesOrNo(value);
  if (!yes)
    return "\"" + std::string(value) + "\" is no value for " + std::string(name) +
           "; use yes or no";
  if (name == "fullscreen") options.window.fullscreen = *yes;
  // Stored as it is, not reversed: "aspect = no" does what --no-aspect does.
  if (name == "aspect") options.window.keepAspect = *yes;
  if (name == "integer") options.window.integerScale = *yes;
  if (name == "gamepad") options.window.gamepads = *yes;
  return std::nullopt;
}

// The views point at string literals, so they outlive the call.
std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  for (const Option& option : kOptions) names.push_back(option.name);
  return names;
}

// The option rows come from the table; the paragraphs around them are fixed text.
std::string HelpText() {
  std::string text =
      "Usage: quorvane [OPTION]...\n"
      "Plays the game in a window; the pictures are read from the current folder.\n\n";
  for (const Option& option : kOptions) {
    std::string left = "  " + std::string(option.name);
    if (option.takes == Takes::kValue) left += " " + std::string(option.valueName);
    // Pads to column 22, or two spaces past a longer name. "  --fps N" is 9 characters and grows
    // to 22; "  --video-from SECONDS" is already 22 and grows to 24, so its help starts two
    // columns further right. The target always exceeds the present size, so nothing is cut off.
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    text += left + std::string(option.help) + "\n";
  }
  // Nothing ties this text to the code that reads keys, gamepads and settings: a key or setting
  // changed there has to be changed here by hand.
  text +=
      "\nKeys in play: a up, z down, x fire, r wobble the shots, q quit (--keys\n"
      "positions: the keys at those places on a US keyboard; arrows: also Up, Down and\n"
      "Space). Alt+Enter switches to the whole screen and back; PrintScreen or F12\n"
      "saves the screen; F9 mutes the beep and sounds it again.\n"
      "A gamepad types the same keys: up and down on the d-pad or the left stick give\n"
      "a and z (held, they repeat), South (A, Cross) x, North (Y, Triangle) r, East\n"
      "(B, Circle) n, West (X, Square) y, Start Enter, Back (Select) q, the d-pad's\n"
      "left and right the arrows and every other button a space.\n"
      "\nThe window reads its settings from $XDG_CONFIG_HOME/quorvane/settings\n"
      "(~/.config/quorvane/settings): name = value lines (scale, filter, fullscreen,\n"
      "aspect, integer, gamepad, fps, keys, up, down, fire, quit, wobble, pad-up,\n"
      "pad-down, pad-fire, pad-quit, pad-wobble, repeat-delay, repeat-rate, volume)\n"
      "and # comments; the command line wins. Runs without a window read one only\n"
      "when --settings names it.\n";
  // The statuses are written out as plain numbers, so they too have to be kept in step with the
  // constants by hand.
  text +=
      "\nExit status: 0 when the program ends (also when the window is closed or the\n"
      "program is asked to end by a signal); 1 when there is no display or the window\n"
      "cannot open; 2 for a refused command line or script; 3 when a script ends while\n"
      "the program waits for a key; 4 when a snapshot or the video cannot be written;\n"
      "5 when the trace or the recording cannot be written.\n"
      "\nIn the window, PrintScreen or F12 saves the screen as quorvane-NNNN.png, and\n"
      "Ctrl+Alt+F5 (or Shift+PrintScreen) starts and stops a capture to\n"
      "quorvane-NNNN.mp4, with the run's keys beside it in quorvane-NNNN.script for\n"
      "--replay, all in the current folder.\n";
  return text;
}

}  // namespace quorvane
