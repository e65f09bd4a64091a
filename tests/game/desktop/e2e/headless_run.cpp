/*
 * Runs the program through the shell in a folder made for one test, then reads back the files it
 * left there. The folder's path is the only state the methods share, so Play has to come before
 * Trace, Snap or ReadFile. Each Play writes over script.txt, stdout.txt and stderr.txt of the one
 * before.
 */
#include "headless_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "marker_sheets.h"

namespace quorvane::testing {

namespace fs = std::filesystem;

// Each test process has folders of its own: CTest runs test cases side by side.
HeadlessRun::HeadlessRun(const std::string& name)
    : folder_(
          (fs::path(::testing::TempDir()) / ("quorvane_" + name + "_" + std::to_string(getpid())))
              .string()) {
  // Process ids come round again, so a folder kept from an earlier run can have this name; its old
  // files must not pass for new output.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  WriteMarkerSheets(folder_);
}

// A folder is kept after a failure, or when QUORVANE_KEEP_RUNS is set, for a
// look at its snapshots.
HeadlessRun::~HeadlessRun() {
  // Failed() speaks for the whole test process, so an earlier test's failure keeps this folder
  // too.
  if (::testing::UnitTest::GetInstance()->Failed() || std::getenv("QUORVANE_KEEP_RUNS")) return;
  fs::remove_all(folder_);
}

int HeadlessRun::Play(const std::string& script, const std::string& arguments) {
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program starts.
  std::ofstream(folder_ + "/script.txt") << script;
  // The arguments go in unquoted, so that the shell splits them into separate options.
  const std::string command = "cd '" + folder_ + "' && '" QUORVANE_PROGRAM "' --headless " +
                              arguments + " >stdout.txt 2>stderr.txt </dev/null";
  const int status = std::system(command.c_str());
  if (status == -1 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::vector<JsonValue> HeadlessRun::Trace(const std::string& file) const {
  std::ifstream in(folder_ + "/" + file);
  std::vector<JsonValue> frames;
  std::string line;
  while (std::getline(in, line)) {
    auto value = ParseJsonLine(line);
    if (!value) {
      ADD_FAILURE() << "trace line " << frames.size() + 1 << " is not a JSON object: " << line;
      // The frames before the bad line are still returned.
      break;
    }
    frames.push_back(std::move(*value));
  }
  return frames;
}

Snapshot HeadlessRun::Snap(const std::string& name) const {
  auto snapshot = ReadSnapshot(folder_ + "/" + name + ".png");
  if (!snapshot) ADD_FAILURE() << "no readable snapshot " << name;
  // A blank picture lets the test go on after the failure is noted.
  return snapshot.value_or(Snapshot{});
}

std::string HeadlessRun::ReadFile(const std::string& file) const {
  std::ifstream in(folder_ + "/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace quorvane::testing
