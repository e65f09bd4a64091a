#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace quorvane::testing {

// A fresh folder of its own under the system's temporary folder, removed with
// everything in it when this goes away. Its name starts with the purpose
// given, or else the running test's name, and ends in characters
// that make it unique, so that tests run side by side, and several folders of
// one test, never share one. When the environment has QUORVANE_KEEP_RUNS set,
// the folder is left in place for a look at what a run wrote there.
class TempFolder {
 public:
  explicit TempFolder(const std::string& purpose = "") {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string what = !purpose.empty() || test == nullptr
                           ? purpose
                           : std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : what) {
      if (c == '/') c = '_';
    }
    const std::string pattern =
        (std::filesystem::temp_directory_path() / ("quorvane-" + what + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = name.data();
  }
  ~TempFolder() {
    if (std::getenv("QUORVANE_KEEP_RUNS") != nullptr) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quorvane::testing
