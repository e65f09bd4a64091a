// The pictures as the game gets them: loaded by the game's own reader, the
// sheets' sprites captured from the screen as set-up does.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "art/canvas.h"
#include "art/colour_map.h"
#include "art/splash.h"
#include "art/sprites.h"
#include "game/game_state.h"
#include "game/set_up.h"
#include "image/load_gif.h"
#include "machine/graphics.h"
#include "machine/machine.h"
#include "tests/support/fake_host.h"

namespace quorvane {
namespace {

std::string PathOf(const char* name) {
  return std::string(QUORVANE_PICTURE_DIR) + "/" + name;
}

// The first pixel, row by row, at which the screen differs from the picture
// placed at (left, top); an empty text when none does.
std::string FirstDifference(const Screen& screen, const art::Canvas& picture, int left, int top) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int shown = screen.Pixel(left + x, top + y);
      if (shown != picture.At(x, y)) {
        return "picture pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): shown " +
               std::to_string(shown) + ", drawn " + std::to_string(picture.At(x, y));
      }
    }
  }
  return "";
}

class LoadedPictureTest : public ::testing::Test {
 protected:
  void Load(const char* name) {
    ASSERT_NO_THROW(LoadGif(machine, PathOf(name))) << name << ": " << host.startupText;
    ASSERT_TRUE(machine.screen.graphicsMode);
  }
  testing::FakeHost host;  // no keys: a key wait would mean the load stopped the game
  Machine machine{host};
};

TEST_F(LoadedPictureTest, SplashShowsAsDrawnThroughItsInterlacedRows) {
  Load("main.gif");
  EXPECT_EQ(FirstDifference(machine.screen, art::DrawSplash(), 0, 0), "");
}

// The palette that play is shown through, whichever picture was loaded last.
TEST_F(LoadedPictureTest, EveryPictureLeavesTheSharedPalette) {
  for (const char* name : {"main.gif", "player.gif", "bang.gif", "evilbomb.gif", "bullet.gif"}) {
    SetGraphicsMode(machine);
    machine.screen.palette.fill({1, 2, 3});
    Load(name);
    const Palette& palette = machine.screen.palette;
    EXPECT_EQ(palette[0], (PaletteEntry{0, 0, 0})) << name;
    EXPECT_EQ(palette[15], (PaletteEntry{63, 63, 63})) << name;
    for (int i = 0; i < 256; ++i) {
      const art::Rgb& colour = art::SharedColourMap()[i];
      const PaletteEntry expected{static_cast<std::uint8_t>(colour.red / 4),
                                  static_cast<std::uint8_t>(colour.green / 4),
                                  static_cast<std::uint8_t>(colour.blue / 4)};
      ASSERT_EQ(palette[i], expected) << name << " entry " << i;
    }
  }
}

struct SheetCase {
  const char* name;
  art::Canvas (*draw)();
  friend void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.name; }
};

const SheetCase kSheets[] = {
    {"player.gif", art::DrawCraft},
    {"bang.gif", art::DrawBang},
    {"evilbomb.gif", art::DrawBomb},
    {"bullet.gif", art::DrawBolt},
};

// Set-up's capture of the sheet: its rectangle, into the sprite the game reserves.
const SpriteSheet& GameSheet(std::string_view name) {
  for (const SpriteSheet& sheet : kSpriteSheets) {
    if (name == sheet.fileName) return sheet;
  }
  throw std::logic_error("no sprite sheet " + std::string(name));
}

class LoadedSheetTest : public LoadedPictureTest,
                        public ::testing::WithParamInterface<SheetCase> {};

TEST_P(LoadedSheetTest, CaptureTakesTheWholeDrawing) {
  const SheetCase& sheet = GetParam();
  Load(sheet.name);
  const SpriteSheet& capture = GameSheet(sheet.name);
  GameState state;
  Sprite& sprite = state.*capture.sprite;
  CaptureSprite(machine, 1, 1, capture.right, capture.bottom, sprite);
  const art::Canvas drawing = sheet.draw();
  ASSERT_EQ(sprite.Width(), drawing.Width());
  ASSERT_EQ(sprite.Height(), drawing.Height());
  int drawn = 0;
  for (int y = 0; y < sprite.Height(); ++y) {
    for (int x = 0; x < sprite.Width(); ++x) {
      ASSERT_EQ(sprite.At(x, y), drawing.At(x, y)) << "sprite pixel (" << x << ", " << y << ")";
      drawn += sprite.At(x, y) != 0;
    }
  }
  EXPECT_GT(drawn, 100) << "a sprite to be seen";
  // Nothing of the sheet lies outside the rectangle, where no capture reaches:
  // row 0 and column 0 are background.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (x >= 1 && x <= capture.right && y >= 1 && y <= capture.bottom) continue;
      ASSERT_EQ(machine.screen.Pixel(x, y), 0) << "(" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, LoadedSheetTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace quorvane
