#include "art/sheets.h"

#include "art/raster.h"
#include "art/splash.h"
#include "art/sprites.h"

namespace quorvane::art {

Canvas SheetFor(const Canvas& sprite) {
  Canvas sheet(sprite.Width() + 1, sprite.Height() + 1);
  Overlay(sheet, sprite, 1, 1);
  return sheet;
}

std::vector<PictureFile> AllPictureFiles() {
  std::vector<PictureFile> files;
  // The splash is stored interlaced and carries a comment, so that every game
  // takes the loader through interlaced rows and an extension block.
  files.push_back({"main.gif", DrawSplash(), true, "Quorvane title picture"});
  files.push_back({"player.gif", SheetFor(DrawCraft()), false, ""});
  files.push_back({"bang.gif", SheetFor(DrawBang()), false, ""});
  files.push_back({"evilbomb.gif", SheetFor(DrawBomb()), false, ""});
  files.push_back({"bullet.gif", SheetFor(DrawBolt()), false, ""});
  return files;
}

}  // namespace quorvane::art
