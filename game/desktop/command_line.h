#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host_support/window_options.h"
#include "machine/input/player_settings.h"

namespace quorvane {

inline constexpr std::string_view kVersionText = "quorvane 1.2.0";

inline constexpr int kMostVideoThreads = 64;
inline constexpr double kLongestVideoSeconds = 1e7;  // 115 days

// How this run is to be made, from the command line.
struct CommandLine {
  bool headless = false;
  std::string scriptFile;  // --script FILE or --replay FILE: the keys and clock of the run
  std::string snapDirectory = ".";
  std::string traceFile;
  std::string recordFile;
  // --video FILE: the run rendered to a video, without a window.
  std::string videoFile;
  int videoScale = 0;      // 0: the format's own (machine/video/video_format.h)
  std::string videoCodec;  // empty: the container's own
  int videoThreads = 0;    // 0: as many as the cores the program may run on
  // The part of the run that the video shows, in seconds into it (to: none
  // when negative).
  double videoFrom = 0;
  double videoTo = -1;
  WindowOptions window;
  PlayerSettings player;
  std::string settingsFile;  // --settings FILE: read it instead of the default file
  bool noSettings = false;   // --no-settings: read no settings file
  bool showHelp = false;
  bool showVersion = false;
};

// The options, or what is wrong with them.
struct ParsedCommandLine {
  CommandLine options;
  std::optional<std::string> error;
};

// The arguments after the program name, applied over `start` (what a settings
// file chose). "--name VALUE" and "--name=VALUE" are alike.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments,
                                   CommandLine start = {});

// Applies one window option by the name --help gives it (without the dashes;
// "aspect" and "gamepad" stand for the --no- options, with yes or no), as a
// settings file does; the text of the fault if it cannot, naming what is
// allowed. Names that are no window option are left to PlayerSettings.
std::optional<std::string> ApplyWindowSetting(std::string_view name, std::string_view value,
                                              CommandLine& options);

// Whether `name` is a window option ApplyWindowSetting takes.
bool IsWindowSetting(std::string_view name);

// Every option, one a line, for --help.
std::string HelpText();

// The names of every option, "--headless" and so on, in the order --help lists them.
std::vector<std::string_view> OptionNames();

}  // namespace quorvane
