/*
 * Settles a run's options from its arguments and a settings file. The arguments are parsed once to
 * learn which file applies, the file's lines are then taken into fresh options, and the arguments
 * are parsed again on top of those. The first fault ends the work and comes back as text.
 */
#include "game/desktop/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "machine/printable_text.h"

namespace quorvane {
namespace {

// Gives a view into the caller's text, which must outlive it; blanks alone give an empty view. For
// " ab " begin is 1 and end is 2, so two characters are kept.
std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

std::optional<std::string> ApplyLine(std::string_view line, CommandLine& options) {
  // The first equals sign splits the line, so a later one belongs to the value: "name = a=b" gives
  // the value "a=b".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    return "\"" + PrintableText(line) + "\" is no setting: a line is name = value";
  }
  const std::string_view name = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  if (!IsWindowSetting(name) && !IsPlayerSetting(name)) {
    return "\"" + PrintableText(name) +
           "\" is no setting; the settings are scale, filter, fullscreen, aspect, integer, "
           "gamepad, fps, " +
           PlayerSettingNames();
  }
  // Tested after the name, so that an unknown name with no value is reported as unknown.
  if (value.empty()) return std::string(name) + " needs a value";
  if (IsWindowSetting(name)) return ApplyWindowSetting(name, value, options);
  return ApplyPlayerSetting(options.player, name, value);
}

// The file's text, or what keeps it from being read.
std::optional<std::string> ReadSettings(const std::string& fileName, std::string& failure) {
  // On Linux a folder can open as a stream and then read as empty, which would pass for a file
  // without settings.
  std::error_code error;
  if (std::filesystem::is_directory(fileName, error)) {
    failure = "is a folder, not a settings file";
    return std::nullopt;
  }
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    failure = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::string> ApplySettings(std::string_view text, const std::string& fileName,
                                         CommandLine& options) {
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // Without a further line end the line took the whole rest, and the empty view ends the loop.
    // Cutting the text before the checks below lets a skipped line still move on.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (auto fault = ApplyLine(line, options)) {
      return PrintableText(fileName) + ":" + std::to_string(number) + ": " + *fault;
    }
  }
  return std::nullopt;
}

std::string DefaultSettingsFile() {
#ifdef _WIN32
  // Windows keeps a user's settings in the roaming application data folder.
  const char* appData = std::getenv("APPDATA");
  if (appData != nullptr && *appData != '\0') return std::string(appData) + "\\quorvane\\settings";
  return {};
#else
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative value is passed over, and HOME decides instead.
  if (config != nullptr && *config == '/') return std::string(config) + "/quorvane/settings";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.config/quorvane/settings";
  return {};
#endif
}

SettledCommandLine ParseWithSettings(const std::vector<std::string_view>& arguments) {
  SettledCommandLine settled{ParseCommandLine(arguments), std::nullopt};
  const CommandLine& given = settled.parsed.options;
  if (settled.parsed.error || given.showHelp || given.showVersion || given.noSettings) {
    return settled;
  }
  const bool window = !given.headless && given.videoFile.empty();
  std::string fileName = given.settingsFile;
  if (fileName.empty() && window) fileName = DefaultSettingsFile();
  if (fileName.empty()) return settled;
  const bool chosen = !given.settingsFile.empty();
  std::error_code error;
  // Only the default file may be absent; a chosen one goes on to ReadSettings and is reported
  // there.
  if (!chosen && !std::filesystem::exists(fileName, error)) return settled;
  std::string failure;
  const std::optional<std::string> text = ReadSettings(fileName, failure);
  if (!text) {
    settled.settingsError = "the settings file " + PrintableText(fileName) + " " + failure;
    return settled;
  }
  // The file fills options of its own, so a fault halfway through leaves those of the first parse
  // as they were.
  CommandLine fromFile;
  if (auto fault = ApplySettings(*text, fileName, fromFile)) {
    settled.settingsError = std::move(fault);
    return settled;
  }
  // The command line wins over the file.
  settled.parsed = ParseCommandLine(arguments, std::move(fromFile));
  return settled;
}

}  // namespace quorvane
