/*
 * Opens a script, reads it through once to find a bad line, and rewinds it for each playing.
 */
#include "machine/host_kit/script_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvane {

bool ScriptFile::Open(const std::string& path, std::string& reason,
                      std::optional<ScriptError>& bad) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) {
    reason = ": it is a folder";
    return false;
  }
  const bool file = !error && fs::is_regular_file(status);
  if (!error && !file && !fs::is_fifo(status)) {
    reason = ": it is not a file";
    return false;
  }
  auto opened = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*opened) return false;
  if (file) {
    stream_ = std::move(opened);
  } else {
    // The text is copied into a stream that Commands can rewind, which a pipe does not allow.
    std::ostringstream text;
    text << opened->rdbuf();
    if (opened->bad()) return false;
    stream_ = std::make_unique<std::istringstream>(text.str());
  }
  ScriptSource& commands = Commands();
  while (commands.Next()) {
  }
  bad = Error();
  return !bad;
}

ScriptSource& ScriptFile::Commands() {
  // The state is cleared first because seekg does nothing on a failed stream; the new reader
  // counts lines from 1 again.
  stream_->clear();
  stream_->seekg(0);
  reader_ = std::make_unique<ScriptReader>(*stream_);
  return *reader_;
}

}  // namespace quorvane
