#pragma once

#include <string>
#include <vector>

#include "json_value.h"
#include "png_indices.h"

namespace quorvane::testing {

// From the splash picture to the first frame: every cheat code entered, one
// per pass of the dialogue (Enter on its own, as a code and Enter can be more
// than the type-ahead's 15 keys), then the two key waits of the set-up. The
// last key goes with a wait of one poll, so that the next poll is the first
// frame's.
inline constexpr const char* kAllCheatsUpToPlay = R"(key space
wait 5
type y
key enter
wait 5
type glimmerpath42
wait 20
key enter
wait 5
type y
key enter
wait 5
type quietharborlamp
wait 20
key enter
wait 5
type y
key enter
wait 5
type silverwindcrest
wait 20
key enter
wait 5
type n
key enter
wait 5
key space
wait 5
key space
wait 1
)";

// One run of the program without a window, in a fresh folder that holds the
// pictures of marker_sheets.h: the script is played, snapshots and the trace
// are written there.
class HeadlessRun {
 public:
  // Makes the folder (named after the test) and writes the pictures into it.
  explicit HeadlessRun(const std::string& name);
  ~HeadlessRun();

  // Writes the script to script.txt and runs the program in the folder with
  // --headless and the arguments; returns its exit status, or -1 if it could
  // not be run.
  int Play(const std::string& script, const std::string& arguments);

  // The trace's frames, in order; an unreadable line fails the test.
  std::vector<JsonValue> Trace(const std::string& file = "trace.jsonl") const;

  Snapshot Snap(const std::string& name) const;
  std::string ReadFile(const std::string& file) const;
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace quorvane::testing
