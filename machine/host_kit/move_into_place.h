#pragma once

#include <string>

namespace quorvane {

// Renames the file from to the name to, replacing a file that is there, in
// one step: a reader sees the old file or the new one, never a part. False,
// with errno set, when that fails.
bool MoveIntoPlace(const std::string& from, const std::string& to);

}  // namespace quorvane
