/*
 * Checks the graphics mode switch, sprite capture and drawing, the text window's scroll and the
 * drawing of single character cells. The fixture enters the graphics mode and then fills the
 * visible screen with a pattern, which the tests use both as picture to capture and as background
 * that must survive. Most checks copy the pixels before a call and compare them afterwards. Calls
 * that must stop the program are recognised by the ProgramEnd they throw.
 */
#include "machine/graphics.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "machine/console.h"
#include "machine/program_end.h"
#include "machine/text_cells.h"
#include "tests/support/quiet_host.h"

namespace quorvane {
namespace {

using testing::QuietHost;

class GraphicsTest : public ::testing::Test {
 protected:
  // The pattern runs from 1 to 251 and has no 0, so blanked pixels stand out. Its period does not
  // divide eight screen rows: 2560 bytes further on the value differs, so a scroll that moved
  // nothing would show.
  GraphicsTest() {
    SetGraphicsMode(machine);
    for (int i = 0; i < kVisibleBytes; ++i) {
      machine.screen.memory[i] = static_cast<std::uint8_t>((i % 251) + 1);
    }
  }
  QuietHost host;
  Machine machine{host};
};

// The fixture has made the first switch already. The second must keep the cursor row and the
// pixels, and the host must not hear of it.
TEST_F(GraphicsTest, OnlyTheFirstModeSwitchResetsTheConsoleAndTellsTheHost) {
  EXPECT_EQ(host.graphicsEntries, 1);
  EXPECT_EQ(machine.console.columns, 40);
  EXPECT_EQ(machine.console.rows, 25);
  machine.console.row = 7;
  const auto pixels = machine.screen.memory;
  SetGraphicsMode(machine);
  EXPECT_EQ(host.graphicsEntries, 1);
  EXPECT_EQ(machine.console.row, 7);
  EXPECT_EQ(machine.screen.memory, pixels);
}

// Both corners belong to the sprite, so 1 to 100 is 100 pixels wide.
TEST_F(GraphicsTest, CaptureTakesTheCornersInAnyOrder) {
  Sprite forward(12000);
  Sprite backward(12000);
  CaptureSprite(machine, 1, 1, 100, 60, forward);
  CaptureSprite(machine, 100, 60, 1, 1, backward);
  EXPECT_EQ(forward.Width(), 100);
  EXPECT_EQ(forward.Height(), 60);
  EXPECT_EQ(forward.StoredForm(), backward.StoredForm());
  Sprite mixed(12000);
  CaptureSprite(machine, 100, 1, 1, 60, mixed);
  EXPECT_EQ(forward.StoredForm(), mixed.StoredForm());
}

struct TooLargeCase {
  const char* what;
  std::int16_t x1, y1, x2, y2;
  std::size_t capacity;
};

// A sprite takes 4 bytes and one for each pixel: 4 + 100 * 60 = 6004. The size must be checked
// before the first byte is stored, so the sprite is still all zero after the stop.
TEST_F(GraphicsTest, CaptureIntoATooSmallSpriteStopsAndStoresNothing) {
  const TooLargeCase cases[] = {
      {"the craft's 6004 bytes, one too many", 1, 1, 100, 60, 6003},
      // 65536 x 65536 pixels: 4 + 2^32 bytes, which a 32-bit count would take for 4.
      {"the widest rectangle there is", -32768, -32768, 32767, 32767, 16000},
  };
  for (const TooLargeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite small(c.capacity);
    try {
      CaptureSprite(machine, c.x1, c.y1, c.x2, c.y2, small);
      ADD_FAILURE() << "the capture should have stopped the program";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitStatus, 0);
    }
    for (std::uint8_t byte : small.StoredForm()) ASSERT_EQ(byte, 0);
  }
}

struct OffScreenCase {
  std::int16_t x, y;
};

TEST_F(GraphicsTest, ASpriteOnePixelOffAnyEdgeStopsWithNothingDrawn) {
  Sprite bomb(16000);
  CaptureSprite(machine, 1, 1, 130, 100, bomb);
  const OffScreenCase cases[] = {{191, 100}, {190, 101}, {-1, 50}, {50, -1}};
  for (const auto& c : cases) {
    // Each stop prints a message at the cursor. Going back to the top keeps it within the first 64
    // pixel rows, which the comparison leaves out.
    LocateCursor(machine, 1, 1);
    const auto before = machine.screen.memory;
    EXPECT_THROW(DrawSpriteXor(machine, bomb, c.x, c.y), ProgramEnd) << c.x << ", " << c.y;
    // The stop's message takes the top text rows; below them nothing changed.
    for (int offset = 64 * kScreenWidth; offset < kVisibleBytes; ++offset) {
      ASSERT_EQ(machine.screen.memory[offset], before[offset]) << "offset " << offset;
    }
  }
  // Copied again because the messages changed the top rows. The sprite is 130 by 100, so at (190,
  // 100) its last pixel is (319, 199), the corner of the screen.
  const auto before = machine.screen.memory;
  DrawSpriteXor(machine, bomb, 190, 100);
  EXPECT_NE(machine.screen.Pixel(319, 199), before[199 * kScreenWidth + 319]);
  // Drawing the same sprite twice with "exclusive or" restores the background.
  DrawSpriteXor(machine, bomb, 190, 100);
  EXPECT_EQ(machine.screen.memory, before);
}

TEST_F(GraphicsTest, ScrollingTheTextWindowLeavesTheLastRowAlone) {
  const auto before = machine.screen.memory;
  ScrollTextWindow(machine.screen);
  const Screen& after = machine.screen;
  for (int y = 0; y < 184; ++y) {
    for (int x = 0; x < kScreenWidth; x += 13) {
      ASSERT_EQ(after.Pixel(x, y), before[(y + 8) * kScreenWidth + x]) << x << ", " << y;
    }
  }
  // The last text row of the window, row 24, is blank after the scroll; row 25 below it is not
  // part of the window.
  for (int y = 184; y < 192; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(after.Pixel(x, y), 0) << x << ", " << y;
  }
  for (int y = 192; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(after.Pixel(x, y), before[y * kScreenWidth + x]) << x << ", " << y;
    }
  }
}

TEST_F(GraphicsTest, ACharacterReplacesItsWholeCellAndTheMarkComesOffAgain) {
  DrawCharacterCell(machine.screen, 2, 3, ' ');
  for (int y = 8; y < 16; ++y) {
    for (int x = 16; x < 24; ++x) ASSERT_EQ(machine.screen.Pixel(x, y), 0) << x << ", " << y;
  }
  EXPECT_NE(machine.screen.Pixel(15, 8), 0);  // the neighbouring cells keep their pixels
  EXPECT_NE(machine.screen.Pixel(24, 8), 0);

  // Cell (2, 3) starts at pixel (16, 8). Counting its rows from 0, the mark begins at row 4, which
  // is pixel row 12, and turns 0 into 15; a second call takes it off.
  XorCellRows(machine.screen, 2, 3, 4);
  EXPECT_EQ(machine.screen.Pixel(16, 11), 0);
  EXPECT_EQ(machine.screen.Pixel(16, 12), 15);
  XorCellRows(machine.screen, 2, 3, 4);
  EXPECT_EQ(machine.screen.Pixel(16, 12), 0);
}

}  // namespace
}  // namespace quorvane
