#include "picture_sets.h"

#include <array>
#include <vector>

#include "tests/support/text_files.h"
#include "machine/gif_writer/gif_encoder.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPictureNames[] = {"main.gif", "player.gif", "bang.gif", "evilbomb.gif",
                                         "bullet.gif"};

bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  return WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

// A GIF87a file of a 320 x 200 screen of one colour holding one 1 x 1 image
// of the same colour.
std::vector<std::uint8_t> PlainPicture(std::uint8_t colour) {
  return {
      'G', 'I', 'F', '8', '7', 'a',  // signature
      0x40, 0x01, 0xC8, 0x00,        // screen 320 x 200
      0x80,                          // a global colour map of 2 entries
      colour,                        // background colour
      0x00,                          // reserved
      0x00, 0x00, 0x00,              // entry 0: black
      0x80, 0x40, 0x20,              // entry 1: brown
      0x2C,                          // image separator
      0x00, 0x00, 0x00, 0x00,        // left 0, top 0
      0x01, 0x00, 0x01, 0x00,        // width 1, height 1
      0x00,                          // not interlaced, no local map
      0x02,                          // minimum code size 2: clear 4, end 5, 3-bit codes
      // One sub-block of 3-bit codes, least significant bit first: clear
      // (100), the colour (00c), end (101).
      0x02, static_cast<std::uint8_t>(0x44 | colour << 3), 0x01,
      0x00,  // end of the raster data
      0x3B,  // trailer
  };
}

bool WritePlainPictures(const fs::path& folder) {
  bool written = true;
  for (const char* name : kPictureNames) {
    const std::uint8_t colour =
        std::string(name) == "main.gif" || std::string(name) == "player.gif";
    written = WriteBytes(folder / name, PlainPicture(colour)) && written;
  }
  return written;
}

struct SheetRecipe {
  const char* name;
  int width;  // of the sprite cut from (1, 1)
  int height;
  std::uint8_t body;
  std::uint8_t marker;
};

// Every body bit has a colour of its own; the marker bits only tint it.
std::vector<std::array<std::uint8_t, 3>> MarkerColourMap() {
  std::vector<std::array<std::uint8_t, 3>> map;
  for (int i = 0; i < 256; ++i) {
    const auto red = static_cast<std::uint8_t>((i & 0x10 ? 200 : 0) + (i & 0x80 ? 55 : 0));
    const auto green = static_cast<std::uint8_t>((i & 0x20 ? 200 : 0) + (i & 0x0F) * 3);
    const auto blue = static_cast<std::uint8_t>((i & 0x40 ? 200 : 0) + (i & 0x80 ? 55 : 0));
    map.push_back({red, green, blue});
  }
  return map;
}

// The sheet holds the sprite from (1, 1): an ellipse of body colour filling
// its rectangle, with the marker added at the rectangle's top-left pixel.
gif::Picture MarkerSheet(const SheetRecipe& recipe) {
  gif::Picture picture;
  picture.colourMap = MarkerColourMap();
  picture.width = recipe.width + 1;
  picture.height = recipe.height + 1;
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  const double cx = (recipe.width - 1) / 2.0;
  const double cy = (recipe.height - 1) / 2.0;
  for (int j = 0; j < recipe.height; ++j) {
    for (int i = 0; i < recipe.width; ++i) {
      const double dx = (i - cx) / (cx + 0.5);
      const double dy = (j - cy) / (cy + 0.5);
      std::uint8_t value = dx * dx + dy * dy <= 1.0 ? recipe.body : 0;
      if (i == 0 && j == 0) value |= recipe.marker;
      picture.pixels[(1 + j) * picture.width + 1 + i] = value;
    }
  }
  return picture;
}

bool WriteMarkerSheets(const fs::path& folder) {
  const SheetRecipe recipes[] = {
      {"player.gif", 100, 60, 0x10, kCraftMarker},
      {"bang.gif", 40, 40, 0x80, kBangMarker},
      {"evilbomb.gif", 130, 100, 0x20, kBombMarker},
      {"bullet.gif", 40, 50, 0x40, kShotMarker},
  };
  bool written = true;
  for (const SheetRecipe& recipe : recipes) {
    written = WriteBytes(folder / recipe.name, gif::EncodeGif87a(MarkerSheet(recipe))) && written;
  }
  // The splash: a pattern of the body colours, no markers.
  gif::Picture splash;
  splash.colourMap = MarkerColourMap();
  splash.width = 320;
  splash.height = 200;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x)
      splash.pixels.push_back(static_cast<std::uint8_t>((x ^ y) & 0xF0));
  }
  return WriteBytes(folder / "main.gif", gif::EncodeGif87a(splash)) && written;
}

bool CopyOwnPictures(const fs::path& from, const fs::path& folder) {
  std::error_code failed;
  for (const char* name : kPictureNames) {
    if (!fs::copy_file(from / name, folder / name, failed)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WritePictureSet(const std::string& set, const fs::path& folder,
                                           const fs::path& ownPictures) {
  bool written = true;
  if (set == "plain") {
    written = WritePlainPictures(folder);
  } else if (set == "markers") {
    written = WriteMarkerSheets(folder);
  } else if (set == "own") {
    written = CopyOwnPictures(ownPictures, folder);
  } else if (set != "none") {
    return "no picture set '" + set + "'";
  }
  if (!written) return "cannot write the pictures '" + set + "' into " + folder.string();
  return std::nullopt;
}

}  // namespace quorvane::testing
