#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/desktop/command_line.h"

namespace quorvane {

// Takes the lines of a settings file into `options`: "name = value" lines,
// blank lines, and lines whose first character other than a blank is "#".
// The names are the window options' (IsWindowSetting) and the player's
// (IsPlayerSetting). Gives "FILE:LINE: what is wrong" for the first line it
// cannot take; the options are then not to be used.
std::optional<std::string> ApplySettings(std::string_view text, const std::string& fileName,
                                         CommandLine& options);

// Where the window's settings are kept: $XDG_CONFIG_HOME/quorvane/settings,
// or ~/.config/quorvane/settings without it; empty when neither variable says.
std::string DefaultSettingsFile();

// The command line over the settings file it chooses: --settings FILE, none
// with --no-settings, else the default file when the run has a window (a
// missing default file is no fault). The error of a file is `settingsError`.
struct SettledCommandLine {
  ParsedCommandLine parsed;
  std::optional<std::string> settingsError;
};
SettledCommandLine ParseWithSettings(const std::vector<std::string_view>& arguments);

}  // namespace quorvane
