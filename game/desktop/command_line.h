#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host_support/window_options.h"

namespace quorvane {

inline constexpr std::string_view kVersionText = "quorvane 1.2.0";

// How this run is to be made, from the command line.
struct CommandLine {
  bool headless = false;
  std::string scriptFile;  // --script FILE or --replay FILE: the keys and clock of the run
  std::string snapDirectory = ".";
  std::string traceFile;
  std::string recordFile;
  // --video FILE: the run rendered to a video, without a window.
  std::string videoFile;
  int videoScale = 3;
  std::string videoCodec;  // empty: the container's own
  WindowOptions window;
  bool showHelp = false;
  bool showVersion = false;
};

// The options, or what is wrong with them.
struct ParsedCommandLine {
  CommandLine options;
  std::optional<std::string> error;
};

// The arguments after the program name. "--name VALUE" and "--name=VALUE" are alike.
ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// Every option, one a line, for --help.
std::string HelpText();

// The names of every option, "--headless" and so on, in the order --help lists them.
std::vector<std::string_view> OptionNames();

}  // namespace quorvane
