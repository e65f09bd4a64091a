#pragma once

#include <filesystem>
#include <string>

namespace quorvane::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when this goes away.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct CommandResult {
  int exitStatus = -1;  // -1 when the command did not end normally
  std::string output;   // standard output and standard error together
};

// Runs a command line with /bin/sh in the folder given.
CommandResult RunCommand(const std::filesystem::path& folder, const std::string& commandLine);

// The text in single quotes for /bin/sh.
std::string Quoted(const std::string& text);

// This build, installed once per test program with `cmake --install` into a
// temporary prefix that goes away when the program ends.
struct Installation {
  Installation();
  TemporaryFolder root;
  std::filesystem::path prefix;
  CommandResult install;
};
const Installation& TheInstallation();

std::string ReadText(const std::filesystem::path& path);

}  // namespace quorvane::testing
