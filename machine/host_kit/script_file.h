#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "machine/host_kit/script.h"
#include "machine/host_kit/script_reader.h"

namespace quorvane {

// A script named on the command line, as the program plays it. A file is
// checked whole when it is opened, then read again from its start, a line at
// a time, for each run of it (a render runs it twice), so that it is never
// held in memory whole; a pipe (`--script <(make-script)`), which can be read
// only once, is kept whole. A folder or a device is no script.
class ScriptFile {
 public:
  // False, with the reason (": it is a folder", ": it is not a file", or
  // nothing) when the file cannot be read, or with its first bad line in `bad`.
  bool Open(const std::string& path, std::string& reason, std::optional<ScriptError>& bad);

  // The commands from the start of the script; the source lasts until the
  // next call.
  ScriptSource& Commands();

  // The bad line at which the commands last given ended early: the file was
  // changed after it was opened.
  const std::optional<ScriptError>& Error() const { return reader_->Error(); }

 private:
  std::unique_ptr<std::istream> stream_;
  std::unique_ptr<ScriptReader> reader_;
};

}  // namespace quorvane
