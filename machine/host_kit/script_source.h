#pragma once

#include <optional>

#include "machine/host_kit/script.h"

namespace quorvane {

// Where a script player takes its commands from, one at a time, in order.
class ScriptSource {
 public:
  virtual ~ScriptSource() = default;
  // The next command; none at the script's end.
  virtual std::optional<ScriptCommand> Next() = 0;
};

}  // namespace quorvane
