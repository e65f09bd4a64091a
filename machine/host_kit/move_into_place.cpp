/*
 * Uses POSIX rename, so both names must lie on one file system.
 */
#include "machine/host_kit/move_into_place.h"

#include <cstdio>

namespace quorvane {

bool MoveIntoPlace(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace quorvane
