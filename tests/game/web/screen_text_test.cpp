#include "game/web/screen_text.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/screen.h"
#include "machine/text_cells.h"

namespace quorvane {
namespace {

void Write(Screen& screen, int row, int column, const std::string& text) {
  for (char c : text) DrawCharacterCell(screen, row, column++, static_cast<std::uint8_t>(c));
}

// What a row reads as: the printable characters the console drew, blanks for
// cells that show anything else, and nothing at either end.
TEST(TextRowOnScreen, ReadsTheConsolesCharactersAndNothingElse) {
  Screen screen;
  Write(screen, 21, 1, "Your Score     30");
  Write(screen, 3, 5, "| Enter (y/n) |");
  Write(screen, 4, 1, ":abc");
  XorCellRows(screen, 4, 4, 5);  // the line editor's mark on the last character
  Write(screen, 7, 1, "hit");
  screen.memory[6 * 8 * kScreenWidth + 8 + 3] = 200;  // a sprite's pixel in the "i"
  Write(screen, 9, 38, "\x01\xDB!");                  // characters beyond printable ASCII
  EXPECT_EQ(TextRowOnScreen(screen, 21), "Your Score     30");
  EXPECT_EQ(TextRowOnScreen(screen, 3), "| Enter (y/n) |");
  EXPECT_EQ(TextRowOnScreen(screen, 4), ":ab");
  EXPECT_EQ(TextRowOnScreen(screen, 7), "h t");
  EXPECT_EQ(TextRowOnScreen(screen, 9), "!");
  EXPECT_EQ(TextRowOnScreen(screen, 12), "");
}

}  // namespace
}  // namespace quorvane
