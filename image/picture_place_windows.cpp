/*
 * Tries the current folder, then the program's own, and falls back to the given name when neither
 * has the file.
 */
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "image/picture_place.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// The folder of the running program's file.
fs::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that was cut off reports the full buffer size, so only a shorter length is complete;
    // otherwise the buffer doubles, 260 to 520.
    if (length < path.size()) {
      path.resize(length);
      return fs::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string PicturePlace(const std::string& name) {
  std::error_code error;
  const fs::path asGiven(name);
  if (asGiven.has_root_path() || fs::exists(asGiven, error)) return name;
  const fs::path folder = ProgramFolder();
  if (folder.empty()) return name;
  const fs::path beside = folder / asGiven;
  // A folder of that name does not count here.
  return fs::is_regular_file(beside, error) ? beside.string() : name;
}

}  // namespace quorvane
