/*
 * Checks how text, numbers and line ends move the console's cursor and what they leave behind, on
 * the 40-column graphics grid and on the 80-column start-up screen. The graphics tests start from
 * a painted backdrop, so a written cell can be told from one left alone; the start-up tests read
 * the text that the scripted host received. Rows and columns count from 1. The cases of a table
 * share one machine, so a loop puts back the cursor, text or backdrop its checks depend on before
 * each case.
 */
#include "machine/console.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "tests/support/keys.h"
#include "machine/program_end.h"

namespace quorvane {
namespace {

// The ten characters end at column 11, four blanks lead to the zone at column 15, and " 10 " fills
// columns 15 to 18. Column 19 and row 22 keep the backdrop because ending the line draws nothing
// there.
TEST_F(GraphicsConsoleTest, ScoreLineFillsColumnsOneToEighteenAndEndsTheLine) {
  LocateCursor(machine, 21, 1);
  PrintText(machine, "Your Score");
  ExpectCursor(21, 15);
  PrintNumber(machine, 10);
  EXPECT_TRUE(CellsShow(machine.screen, 21, 1, "Your Score     10 "));
  EXPECT_TRUE(CellUntouched(machine.screen, 21, 19));
  EXPECT_TRUE(CellUntouched(machine.screen, 22, 1));
  ExpectCursor(22, 1);
}

struct NumberCase {
  std::int16_t value;
  const char* shown;
};

// Zero and positive values have a blank in the place of the sign. The magnitude of -32768 does not
// fit in a signed 16-bit number.
TEST_F(TextScreenTest, NumbersCarryASignDigitsAndATrailingBlank) {
  const NumberCase cases[] = {
      {0, " 0 "}, {1234, " 1234 "}, {-5, "-5 "}, {-32768, "-32768 "}, {32767, " 32767 "},
  };
  for (const NumberCase& c : cases) {
    // PrintNumber ends its line, so the next case starts at column 1 again and just the recorded
    // text needs clearing.
    host.startupText.clear();
    PrintNumber(machine, c.value);
    EXPECT_EQ(host.startupText, std::string(c.shown) + "\n") << c.value;
  }
}

// Filling column 40 and ending the line must together move the cursor down once, to row 2 and not
// to row 3.
TEST_F(GraphicsConsoleTest, AFullRowLineIsFollowedByTheVeryNextRow) {
  const std::string full(40, 'a');
  PrintLine(machine, full);
  ExpectCursor(2, 1);
  PrintLine(machine, "b");
  EXPECT_TRUE(CellsShow(machine.screen, 1, 1, full));
  EXPECT_TRUE(CellsShow(machine.screen, 2, 1, "b"));
  EXPECT_TRUE(CellUntouched(machine.screen, 2, 2));
  ExpectCursor(3, 1);
}

TEST_F(GraphicsConsoleTest, NewLineOnRow24ScrollsTheWindowAndLeavesRow25) {
  const Screen before = machine.screen;
  LocateCursor(machine, 24, 1);
  PrintLine(machine, "z");
  ExpectCursor(24, 1);
  // Text rows 1 to 24 are pixel rows 0 to 191. They move up by eight, so row 0 shows old row 8 and
  // row 175 shows old row 183. The freed row 191 is blank, and text row 25, from pixel row 192 on,
  // keeps its pixels.
  for (int x = 0; x < kScreenWidth; ++x) {
    EXPECT_EQ(machine.screen.Pixel(x, 0), before.Pixel(x, 8)) << x;
    EXPECT_EQ(machine.screen.Pixel(x, 175), before.Pixel(x, 183)) << x;
    EXPECT_EQ(machine.screen.Pixel(x, 191), 0) << x;
    for (int y = 192; y < kScreenHeight; ++y) {
      ASSERT_EQ(machine.screen.Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;
    }
  }
  // The z was printed on row 24 and moved up with the scroll.
  EXPECT_TRUE(CellsShow(machine.screen, 23, 1, "z"));
  EXPECT_TRUE(CellsShow(machine.screen, 24, 40, " "));
}

TEST_F(GraphicsConsoleTest, NewLineOnRow25ScrollsTheWindowAndGoesToRow24) {
  LocateCursor(machine, 25, 1);
  PrintLine(machine, "q");
  ExpectCursor(24, 1);
  EXPECT_TRUE(CellsShow(machine.screen, 25, 1, "q"));
  EXPECT_TRUE(CellUntouched(machine.screen, 25, 2));
  EXPECT_TRUE(CellsShow(machine.screen, 24, 1, " "));
  // Row 25 lies outside the scrolling window, so q stays there while r, printed on row 24, moves
  // up to row 23.
  PrintLine(machine, "r");
  EXPECT_TRUE(CellsShow(machine.screen, 23, 1, "r"));
  EXPECT_TRUE(CellsShow(machine.screen, 25, 1, "q"));
}

TEST_F(GraphicsConsoleTest, TextThatDoesNotFitTheRestOfTheRowStartsANewOne) {
  LocateCursor(machine, 1, 35);
  PrintLine(machine, "sixsix");  // exactly the six columns left
  EXPECT_TRUE(CellsShow(machine.screen, 1, 35, "sixsix"));
  ExpectCursor(2, 1);

  // Six columns are left from column 35. Seven characters do not fit them but do fit a whole row,
  // so the text moves down unbroken and cell (5, 35) is not drawn.
  LocateCursor(machine, 5, 35);
  PrintLine(machine, "sevenss");
  EXPECT_TRUE(CellUntouched(machine.screen, 5, 35));
  EXPECT_TRUE(CellsShow(machine.screen, 6, 1, "sevenss"));
  ExpectCursor(7, 1);
}

TEST_F(GraphicsConsoleTest, TextLongerThanARowWrapsAtTheLastColumn) {
  const std::string text = std::string(40, 'w') + "tail";
  LocateCursor(machine, 3, 1);
  PrintLine(machine, text);
  EXPECT_TRUE(CellsShow(machine.screen, 3, 1, std::string(40, 'w')));
  EXPECT_TRUE(CellsShow(machine.screen, 4, 1, "tail"));
  ExpectCursor(5, 1);

  // From mid-row, the long text first moves to a new line, then wraps.
  LocateCursor(machine, 10, 5);
  PrintLine(machine, text);
  EXPECT_TRUE(CellUntouched(machine.screen, 10, 5));
  // The forty w's take row 11, which leaves the tail for row 12.
  EXPECT_TRUE(CellsShow(machine.screen, 12, 1, "tail"));
}

struct ZoneCase {
  const char* name;
  int startColumn;
  int textLength;
  int row, column;  // where the cursor ends, having started on row 1
  int blanksFrom;   // first column of the zone blanks, 0 for none
};

// Zones start every 14 columns, at 1, 15 and 29. Blanks lead on to the next zone if they and one
// more full zone fit the rest of the row; otherwise the line ends. Thirteen characters end at
// column 14, where 1 + 14 fits the 27 columns left. Fourteen end at column 15, where 14 + 14
// exceeds the 26 left.
TEST_F(GraphicsConsoleTest, PrintTextMovesOnToTheNextZoneOrTheNextLine) {
  const ZoneCase cases[] = {
      {"ends in the first zone", 1, 10, 1, 15, 11},
      {"one column before a boundary", 1, 13, 1, 15, 14},
      {"ends at a boundary: 14 blanks would not leave a zone", 1, 14, 2, 1, 0},
      {"empty text at column 1 takes a whole zone", 1, 0, 1, 15, 1},
      {"second zone would leave no room for a third", 15, 2, 2, 1, 0},
      {"fills the row", 1, 40, 2, 1, 0},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh backdrop, text from the case before would fail the untouched checks.
    PaintBackdrop(machine.screen);
    LocateCursor(machine, 1, c.startColumn);
    PrintText(machine, std::string(c.textLength, 'x'));
    ExpectCursor(c.row, c.column);
    if (c.blanksFrom != 0) {
      for (int column = c.blanksFrom; column < c.column; ++column) {
        EXPECT_TRUE(CellsShow(machine.screen, 1, column, " "));
      }
      EXPECT_TRUE(CellUntouched(machine.screen, 1, c.column));
    }
    // Row 2 keeps its backdrop even when the cursor has moved there.
    EXPECT_TRUE(CellUntouched(machine.screen, 2, 1));
  }
}

struct WideZoneCase {
  int startColumn;
  int textLength;
  std::string stream;  // what the terminal receives
};

// The zone rule is the same with 80 columns: text that ends at column 11 needs 4 + 14 of the 70
// columns left, so it goes on to column 15.
TEST_F(TextScreenTest, PrintTextZonesOnTheEightyColumnScreen) {
  const WideZoneCase cases[] = {
      {1, 10, "xxxxxxxxxx    "},                 // to column 15
      {15, 14, "xxxxxxxxxxxxxx              "},  // ends at 29, a boundary: on to 43
      {43, 14, "xxxxxxxxxxxxxx\n"},              // ends at 57: 14 + 14 > 24 columns left
      {50, 3, "xxx    "},                        // ends at 53: on to 57
      {1, 59, std::string(59, 'x') + "\n"},      // ends at 60: 11 + 14 > 21 columns left
  };
  for (const WideZoneCase& c : cases) {
    host.startupText.clear();
    machine.console.row = 1;
    machine.console.column = c.startColumn;
    PrintText(machine, std::string(c.textLength, 'x'));
    EXPECT_EQ(host.startupText, c.stream) << c.startColumn;
  }
}

// Cell (12, 20) starts at pixel row (12 - 1) * 8 = 88 and pixel column (20 - 1) * 8 = 152. The
// pixels just left and right of it must keep the backdrop.
TEST_F(GraphicsConsoleTest, ABlankOverAPictureClearsItsWholeCell) {
  LocateCursor(machine, 12, 20);
  PrintLine(machine, " ");
  for (int y = 88; y < 96; ++y) {
    for (int x = 152; x < 160; ++x) EXPECT_EQ(machine.screen.Pixel(x, y), 0) << x << ", " << y;
  }
  EXPECT_EQ(machine.screen.Pixel(151, 88), BackdropPixel(151, 88));
  EXPECT_EQ(machine.screen.Pixel(160, 88), BackdropPixel(160, 88));
}

TEST_F(GraphicsConsoleTest, ClearScreenBlanksTheVisiblePixelsAndHomesTheCursor) {
  machine.screen.palette[0] = {1, 2, 3};
  LocateCursor(machine, 20, 30);
  ClearScreen(machine);
  ExpectCursor(1, 1);
  for (int i = 0; i < kVisibleBytes; ++i) ASSERT_EQ(machine.screen.memory[i], 0) << i;
  // Clearing stops at the last visible byte and leaves the palette as it was set.
  EXPECT_EQ(machine.screen.memory[kVisibleBytes], BackdropPixel(0, 200));
  EXPECT_EQ(machine.screen.palette[0], (PaletteEntry{1, 2, 3}));
}

struct CellCase {
  std::int16_t row, column;
};

TEST_F(GraphicsConsoleTest, LocateCursorAcceptsEveryCellOfTheGrid) {
  const CellCase cases[] = {{1, 1}, {25, 40}, {21, 1}, {1, 40}, {25, 1}};
  for (const CellCase& c : cases) {
    LocateCursor(machine, c.row, c.column);
    ExpectCursor(c.row, c.column);
  }
  // A refused position would have stopped the program and polled the keyboard.
  EXPECT_EQ(host.polls, 0);
}

TEST_F(GraphicsConsoleTest, LocateCursorOffTheGridIsAnIllegalFunctionCall) {
  const CellCase cases[] = {{0, 1}, {26, 1}, {1, 0}, {1, 41}, {-1, 5}, {32767, 1}};
  for (const CellCase& c : cases) {
    // The refused call shows its message and takes a key before it throws, so each case needs its
    // own scripted answer. Starting from row 3 puts the message on row 4.
    host.AnswerStop(keys::Char('k'));
    machine.console.row = 3;
    machine.console.column = 1;
    EXPECT_THROW(LocateCursor(machine, c.row, c.column), ProgramEnd) << c.row << ", " << c.column;
    EXPECT_TRUE(CellsShow(machine.screen, 4, 1, "Illegal function call in module QUORVANE"));
    EXPECT_TRUE(host.ScriptDone());
  }
}

// After "ab" the cursor is at column 3, so twelve blanks lead to column 15, where -7 begins.
TEST_F(TextScreenTest, TheStartupScreenGetsTheTextAndLineEnds) {
  PrintLine(machine, "Quorvane v1.2 BETA 201202");
  PrintText(machine, "ab");
  PrintNumber(machine, -7);
  EXPECT_EQ(host.startupText, "Quorvane v1.2 BETA 201202\nab            -7 \n");
  EXPECT_EQ(machine.console.row, 3);
}

TEST_F(TextScreenTest, TheGraphicsModeStartsTextAtTheTopLeftOfTheFortyColumnGrid) {
  PrintLine(machine, "Quorvane v1.2 BETA 201202");
  PrintText(machine, "ab");  // row 2, column 15 of the start-up screen
  // The switch must drop the old position, or the 41 characters would not start at the top left.
  SetGraphicsMode(machine);
  EXPECT_EQ(machine.console.row, 1);
  EXPECT_EQ(machine.console.column, 1);
  PrintLine(machine, std::string(41, 'g'));
  EXPECT_TRUE(CellsShow(machine.screen, 1, 1, std::string(40, 'g')));
  EXPECT_TRUE(CellsShow(machine.screen, 2, 1, "g"));
  EXPECT_EQ(machine.console.row, 3);
}

// The wrap after 80 characters reaches the host as a line end of its own, so one printed line
// takes two rows.
TEST_F(TextScreenTest, AnEightyOneCharacterLineWrapsOnTheStartupScreen) {
  PrintLine(machine, std::string(81, 'm'));
  EXPECT_EQ(host.startupText, std::string(80, 'm') + "\nm\n");
  EXPECT_EQ(machine.console.row, 3);
}

}  // namespace
}  // namespace quorvane
