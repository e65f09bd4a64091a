/*
 * Checks the file names proposed for captures: a four-digit count from 0001 that passes over names
 * already taken. The test supplies the lookup as a function over a set of names, so no real files
 * are needed.
 */
#include "machine/host_support/screenshot_names.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {

TEST(ScreenshotNames, CountFromOneAndSkipFilesThatExist) {
  std::set<std::string> files{"quorvane-0001.png", "quorvane-0003.png"};
  ScreenshotNames names([&files](const std::string& name) { return files.count(name) > 0; });
  EXPECT_EQ(names.Next(), "quorvane-0002.png");
  // A file that appears meanwhile below the count is not gone back to.
  files.insert("quorvane-0002.png");
  files.erase("quorvane-0001.png");
  EXPECT_EQ(names.Next(), "quorvane-0004.png");
  // No file was made under 0004, yet the count moves on: a name once given is not given again.
  EXPECT_EQ(names.Next(), "quorvane-0005.png");
}

TEST(ScreenshotNames, CapturesTakeTheirOwnExtension) {
  const std::set<std::string> files{"quorvane-0001.mp4", "quorvane-0002.png"};
  ScreenshotNames names([&files](const std::string& name) { return files.count(name) > 0; },
                        ".mp4");
  EXPECT_EQ(names.Next(), "quorvane-0002.mp4");
}

TEST(ScreenshotNames, GoIntoTheirFolderAndLookForTheirFilesThere) {
  // Only names with the same folder count as taken. An empty folder and "." add no prefix, and
  // "shots/" gets no second slash.
  const std::set<std::string> files{"shots/quorvane-0001.png", "quorvane-0002.png"};
  const auto exists = [&files](const std::string& name) { return files.count(name) > 0; };
  const struct {
    const char* folder;
    const char* first;
  } cases[] = {
      {"shots", "shots/quorvane-0002.png"},
      {"shots/", "shots/quorvane-0002.png"},
      {".", "quorvane-0001.png"},
      {"", "quorvane-0001.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    ScreenshotNames names(exists, ".png", c.folder);
    EXPECT_EQ(names.Next(), c.first);
  }
}

}  // namespace quorvane
