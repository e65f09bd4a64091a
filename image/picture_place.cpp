/*
 * Returns the name unchanged, without looking at the file system.
 */
#include "image/picture_place.h"

namespace quorvane {

std::string PicturePlace(const std::string& name) {
  return name;
}

}  // namespace quorvane
