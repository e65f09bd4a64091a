#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace quorvane::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  // Named after the running test, or after the given name outside a test.
  explicit TempFolder(const std::string& purpose = "") {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string what =
        test != nullptr ? std::string(test->test_suite_name()) + "-" + test->name() : purpose;
    std::string name = "quorvane-" + what + "-" + std::to_string(::getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quorvane::testing
