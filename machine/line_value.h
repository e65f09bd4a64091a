#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The value of a typed line: leading blanks, tabs and line feeds skipped; a
// quoted text up to its closing quote (or the end), otherwise everything up to
// the first comma with trailing blanks removed. Nothing, when anything but
// blanks follows the value.
std::optional<std::string> LineValue(std::string_view typed);

}  // namespace quorvane
