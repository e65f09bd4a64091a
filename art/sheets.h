#pragma once

#include <string>
#include <vector>

#include "art/canvas.h"

namespace quorvane::art {

// One of the game's picture files as the art describes it.
struct PictureFile {
  std::string name;
  Canvas image;  // drawn at (0, 0) on a screen of its own size
  bool interlaced = false;
  std::string comment;  // the text of a comment extension block; none when empty
};

// A sprite's sheet: the sprite with its top-left at (1, 1), and row 0 and
// column 0 left as background, since no capture ever reaches them.
Canvas SheetFor(const Canvas& sprite);

// The splash picture and the four sprite sheets, in the order they are loaded.
std::vector<PictureFile> AllPictureFiles();

}  // namespace quorvane::art
