#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::testing {

struct ProgramResult {
  int exitStatus = -1;
  std::string standardOutput;
  std::string standardError;
};

// Runs the quorvane program with the arguments in the folder, which becomes
// its current folder; its output streams go to files there.
ProgramResult RunQuorvane(const std::filesystem::path& folder,
                          const std::vector<std::string>& arguments);

std::string ReadFile(const std::filesystem::path& path);

// The five pictures the program loads, each a plain screen of colour 0 with a
// black and white colour map, so that no sprite shows.
void WriteBlankPictures(const std::filesystem::path& folder);

}  // namespace quorvane::testing
