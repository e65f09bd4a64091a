#pragma once

#include <functional>
#include <string>

namespace quorvane {

// Names the screenshots that PrintScreen takes: quorvane-0001.png,
// quorvane-0002.png and so on in the given folder (the current folder when it
// is empty or "."), each time the first number from the last one on whose
// file does not exist yet, so earlier pictures are never overwritten. The
// window's captures are named the same way with their own extension.
class ScreenshotNames {
 public:
  using Exists = std::function<bool(const std::string& name)>;
  explicit ScreenshotNames(Exists exists, std::string extension = ".png", std::string folder = "")
      : exists_(std::move(exists)), extension_(std::move(extension)), folder_(std::move(folder)) {}

  std::string Next();

 private:
  Exists exists_;
  std::string extension_;
  std::string folder_;
  int number_ = 1;
};

}  // namespace quorvane
