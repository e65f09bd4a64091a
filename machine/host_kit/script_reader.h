#pragma once

#include <istream>
#include <optional>
#include <string>

#include "machine/host_kit/script.h"
#include "machine/host_kit/script_source.h"

namespace quorvane {

// The commands of a script's text, read from a stream a line at a time as
// they are asked for, so that a recording of a million frames costs no more
// memory than its longest line. Lines end as ParseScript says. The first
// line that is not a command ends the commands, and Error() tells which.
class ScriptReader final : public ScriptSource {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}

  std::optional<ScriptCommand> Next() override;

  // Why the commands ended before the stream did; none at its end.
  const std::optional<ScriptError>& Error() const { return error_; }

 private:
  bool ReadLine();

  std::istream& in_;
  std::string line_;
  int lineNumber_ = 0;
  std::optional<ScriptError> error_;
};

}  // namespace quorvane
