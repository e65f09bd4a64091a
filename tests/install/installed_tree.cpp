/*
 * Runs programs with both output streams joined, and installs the build on the first call of
 * TheInstallation, whose single result later callers share.
 */
#include "tests/install/installed_tree.h"

namespace quorvane::testing {

ProgramResult RunJoined(const std::filesystem::path& folder, const std::filesystem::path& program,
                        const std::vector<std::string>& arguments) {
  ProgramCall call;
  call.program = program;
  call.arguments = arguments;
  call.folder = folder;
  call.errorsJoinOutput = true;
  return RunProgram(call);
}

// The struct declares root, prefix and install in this order, so the command can use the first
// two.
Installation::Installation()
    : root("install"),
      prefix(root.Path() / "prefix"),
      install(RunJoined(root.Path(), QUORVANE_CMAKE,
                        {"--install", QUORVANE_BUILD_DIR, "--prefix", prefix.string()})) {}

const Installation& TheInstallation() {
  static const Installation installation;
  return installation;
}

}  // namespace quorvane::testing
