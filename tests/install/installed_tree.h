#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/temp_folder.h"

namespace quorvane::testing {

// Runs the program (found through PATH when it has no '/') with the arguments
// in the folder; its standard output and standard error both go to the
// result's standardOutput, in the order written.
ProgramResult RunJoined(const std::filesystem::path& folder, const std::filesystem::path& program,
                        const std::vector<std::string>& arguments);

// This build, installed once per test program with `cmake --install` into a
// temporary prefix that goes away when the program ends.
struct Installation {
  Installation();
  TempFolder root;
  std::filesystem::path prefix;
  ProgramResult install;
};
const Installation& TheInstallation();

}  // namespace quorvane::testing
