/*
 * Draws the pictures of a scripted game as palette indices and writes them as GIF files. For the
 * four sprites, a recipe goes through Sheet to a picture and through WriteGif to disk; the splash
 * is computed in place. They share one colour map, so an index looks the same in each of them.
 */
#include "marker_sheets.h"

#include <fstream>
#include <vector>

#include "tools/gif_writer/gif_encoder.h"

namespace quorvane::testing {
namespace {

struct SheetRecipe {
  const char* name;
  int width;  // of the sprite cut from (1, 1)
  int height;
  std::uint8_t body;
  std::uint8_t marker;
};

// Every body bit has a colour of its own; the marker bits only tint it.
std::vector<std::array<std::uint8_t, 3>> ColourMap() {
  std::vector<std::array<std::uint8_t, 3>> map;
  for (int i = 0; i < 256; ++i) {
    // Index 0x11 gives (200, 3, 0): body bit 0x10 is the red, marker bit 0x01 the 3 of green. The
    // largest sums are 255 and 245, so a byte holds them.
    const auto red = static_cast<std::uint8_t>((i & 0x10 ? 200 : 0) + (i & 0x80 ? 55 : 0));
    const auto green = static_cast<std::uint8_t>((i & 0x20 ? 200 : 0) + (i & 0x0F) * 3);
    const auto blue = static_cast<std::uint8_t>((i & 0x40 ? 200 : 0) + (i & 0x80 ? 55 : 0));
    map.push_back({red, green, blue});
  }
  return map;
}

void WriteGif(const std::string& path, const gif::Picture& picture) {
  const std::vector<std::uint8_t> bytes = gif::EncodeGif87a(picture);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The sheet holds the sprite from (1, 1): an ellipse of body colour filling
// its rectangle, with the marker added at the rectangle's top-left pixel.
gif::Picture Sheet(const SheetRecipe& recipe) {
  gif::Picture picture;
  picture.colourMap = ColourMap();
  // One more than the sprite each way, as row 0 and column 0 stay empty.
  picture.width = recipe.width + 1;
  picture.height = recipe.height + 1;
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  const double cx = (recipe.width - 1) / 2.0;
  const double cy = (recipe.height - 1) / 2.0;
  for (int j = 0; j < recipe.height; ++j) {
    for (int i = 0; i < recipe.width; ++i) {
      // Adding 0.5 makes the radius half the side: 40 pixels give a centre of 19.5 and a radius of
      // 20. At the corner dx and dy are then -0.975, and their squares add up to 1.90, outside the
      // ellipse. So the top-left pixel holds the marker alone.
      const double dx = (i - cx) / (cx + 0.5);
      const double dy = (j - cy) / (cy + 0.5);
      std::uint8_t value = dx * dx + dy * dy <= 1.0 ? recipe.body : 0;
      if (i == 0 && j == 0) value |= recipe.marker;
      picture.pixels[(1 + j) * picture.width + 1 + i] = value;
    }
  }
  return picture;
}

}  // namespace

void WriteMarkerSheets(const std::string& folder) {
  const SheetRecipe recipes[] = {
      {"player.gif", 100, 60, 0x10, kCraftMarker},
      {"bang.gif", 40, 40, 0x80, kBangMarker},
      {"evilbomb.gif", 130, 100, 0x20, kBombMarker},
      {"bullet.gif", 40, 50, 0x40, kShotMarker},
  };
  for (const SheetRecipe& recipe : recipes) WriteGif(folder + "/" + recipe.name, Sheet(recipe));

  gif::Picture splash;
  splash.colourMap = ColourMap();
  splash.width = 320;
  splash.height = 200;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x)
      splash.pixels.push_back(static_cast<std::uint8_t>((x ^ y) & 0xF0));
  }
  WriteGif(folder + "/main.gif", splash);
}

}  // namespace quorvane::testing
