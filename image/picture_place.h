#pragma once

#include <string>

namespace quorvane {

// Where the picture of the name is looked for: the name as it is, relative to
// the current folder. On Windows, where a double click starts the program in
// any folder, a relative name that names nothing in the current folder is
// looked for beside the program too, and names that place if a file is there.
std::string PicturePlace(const std::string& name);

}  // namespace quorvane
