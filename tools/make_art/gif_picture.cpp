/*
 * Turns a drawn picture into the input that the GIF encoder takes.
 */
#include "tools/make_art/gif_picture.h"

#include "art/colour_map.h"

namespace quorvane {

gif::Picture ToGifPicture(const art::PictureFile& file) {
  gif::Picture picture;
  picture.screenWidth = file.image.Width();
  picture.screenHeight = file.image.Height();
  // The encoder throws unless the map's entry count is a power of two from 2 to 256.
  for (const art::Rgb& entry : art::SharedColourMap()) {
    picture.colourMap.push_back({entry.red, entry.green, entry.blue});
  }
  picture.background = 0;
  // 0xFE labels a GIF comment extension; an empty comment gets no block.
  if (!file.comment.empty()) {
    picture.extensions.push_back({0xFE, {file.comment.begin(), file.comment.end()}});
  }
  picture.width = file.image.Width();
  picture.height = file.image.Height();
  picture.interlaced = file.interlaced;
  picture.pixels = file.image.Pixels();
  return picture;
}

}  // namespace quorvane
