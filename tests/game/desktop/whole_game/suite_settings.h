#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorvane::testing {

// Where the whole-game suite finds what it needs. The environment can point
// it elsewhere:
//   QUORVANE_UPDATE_GOLDEN=1   write the golden files from the runs instead of
//                              comparing (run the test program itself, not
//                              ctest, which runs cases side by side)
//   QUORVANE_GOLDEN_DIR=DIR    read and write the golden files there instead
//                              of beside the cases
//   QUORVANE_PROGRAM=FILE      run this program instead of the build's
//   QUORVANE_OWN_PICTURES=DIR  the game's own pictures for the "own" set
struct SuiteSettings {
  std::filesystem::path program;
  std::filesystem::path cases;    // the NAME.script files
  std::filesystem::path goldens;  // their golden files
  std::filesystem::path ownPictures;
  bool update = false;
};

inline SuiteSettings TheSuiteSettings() {
  const auto from = [](const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value != nullptr && *value != '\0' ? value : otherwise);
  };
  SuiteSettings settings;
  settings.program = from("QUORVANE_PROGRAM", QUORVANE_PROGRAM);
  settings.cases = WHOLE_GAME_CASES;
  settings.goldens = from("QUORVANE_GOLDEN_DIR", WHOLE_GAME_CASES);
  settings.ownPictures = from("QUORVANE_OWN_PICTURES", QUORVANE_PICTURE_DIR);
  const char* update = std::getenv("QUORVANE_UPDATE_GOLDEN");
  settings.update = update != nullptr && std::string(update) == "1";
  return settings;
}

}  // namespace quorvane::testing
