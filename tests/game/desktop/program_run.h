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

// The five pictures the program loads, each a plain screen with a colour map
// of black (entry 0) and brown (entry 1, 0x80 0x40 0x20): the splash and the
// craft's sheet of colour 1, the other sheets of colour 0. So the craft is a
// 100 x 60 block of colour 1 and no other sprite shows.
void WritePlainPictures(const std::filesystem::path& folder);

}  // namespace quorvane::testing
