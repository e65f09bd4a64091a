/*
 * Scripts key strokes into the fixture's host, runs the line editor on a screen of 40 columns and
 * 25 rows, and compares the returned text with the cells, the beeps and the cursor left behind.
 * The keys are queued before each call, because the call reads until Enter or a break ends it.
 * EditLine is tested for the raw text, InputLine for the prompt, the value taken from the text and
 * the repeated question. Cells are compared with a painted backdrop, so a cell that was blanked
 * can be told from one that was not written.
 */
#include "machine/line_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_fixture.h"
#include "tests/support/keys.h"
#include "machine/console.h"
#include "machine/console_output.h"
#include "machine/line_editor.h"
#include "machine/program_end.h"

namespace quorvane {
namespace {

using keys::Ctrl;
using keys::Extended;
using keys::Text;

const KeyStroke kLeft = Extended(scan::kLeft);
const KeyStroke kRight = Extended(scan::kRight);
const KeyStroke kHome = Extended(scan::kHome);
const KeyStroke kEnd = Extended(scan::kEnd);
const KeyStroke kIns = Extended(scan::kIns);
const KeyStroke kDel = Extended(scan::kDel);
const KeyStroke kCtrlLeft = Extended(scan::kCtrlLeft);
const KeyStroke kCtrlRight = Extended(scan::kCtrlRight);
const KeyStroke kCtrlEnd = Extended(scan::kCtrlEnd);
const KeyStroke kCtrlCloseBracket{29, scan::kRightBracket};
const KeyStroke kCtrlBackslash{28, scan::kBackslash};

// Joins the parts in order, so that typed text and single strokes can stand in one list:
// Text("abc"), {kLeft, kLeft} and Text("X") give six strokes.
std::vector<KeyStroke> Keys(std::initializer_list<std::vector<KeyStroke>> parts) {
  std::vector<KeyStroke> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class LineInputTest : public GraphicsConsoleTest {
 protected:
  // Types the keys at a ":" prompt on row 1 and returns the line as typed.
  std::string Edit(const std::vector<KeyStroke>& keys) {
    // The strokes and the closing Enter must be in the script before EditLine runs, since it
    // returns at Enter. The prompt takes column 1, so the character at text position 0 stands in
    // column 2.
    host.Type(keys);
    host.Type({keys::kEnter});
    LocateCursor(machine, 1, 1);
    WriteCharacters(machine, ":");
    return EditLine(machine);
  }
};

// The length of shown matters as much as its content. Trailing blanks stand for cells the edit had
// to clear: Backspace after "abc" gives the text "ab" but the cells ":ab ", and the next column
// must still hold the backdrop.
struct EditCase {
  const char* name;
  std::vector<KeyStroke> keys;
  std::string text;
  std::string shown;  // row 1 from column 1; the cell after it is left alone
  int beeps;
};

TEST_F(LineInputTest, EditingKeys) {
  // Most cases type an X last, so its place shows where the keys before it left the cursor. With
  // "one two" the cursor stands at position 7, Ctrl+Left takes it to 4, and X replaces the t.
  // Backspace at position 0 has nothing before it and deletes the character under the cursor. Tab
  // counts text positions, not screen columns: from position 2 it adds six blanks and from
  // position 8 eight. Ctrl+J is stored and drawn as one cell, so the cursor still ends on row 2.
  const EditCase cases[] = {
      {"typing", Text("abc"), "abc", ":abc", 0},
      {"overwrite", Keys({Text("abc"), {kLeft, kLeft}, Text("X")}), "aXc", ":aXc", 0},
      {"Ins inserts", Keys({Text("abc"), {kLeft, kLeft, kIns}, Text("X")}), "aXbc", ":aXbc", 0},
      {"Ctrl+R inserts", Keys({Text("abc"), {kLeft, kLeft, Ctrl('r')}, Text("X")}), "aXbc", ":aXbc",
       0},
      {"Ins twice overwrites", Keys({Text("abc"), {kLeft, kLeft, kIns, kIns}, Text("X")}), "aXc",
       ":aXc", 0},
      {"Backspace at the end", Keys({Text("abc"), {keys::kBackspace}}), "ab", ":ab ", 0},
      {"Backspace inside", Keys({Text("abc"), {kLeft, keys::kBackspace}}), "ac", ":ac ", 0},
      {"Backspace at the first position", Keys({Text("abc"), {kHome, keys::kBackspace}}), "bc",
       ":bc ", 0},
      {"Del", Keys({Text("abc"), {kHome, kDel}}), "bc", ":bc ", 0},
      {"Del at the end", Keys({Text("abc"), {kDel}}), "abc", ":abc", 0},
      {"Right at the end adds blanks", Keys({Text("ab"), {kRight, kRight}, Text("c")}), "ab  c",
       ":ab  c", 0},
      {"Right inside", Keys({Text("abc"), {kHome, kRight}, Text("X")}), "aXc", ":aXc", 0},
      {"Ctrl+] and Ctrl+\\",
       Keys({Text("abc"), {kCtrlCloseBracket, kCtrlCloseBracket, kCtrlBackslash}, Text("X")}),
       "abX", ":abX", 0},
      {"Ctrl+Left", Keys({Text("one two"), {kCtrlLeft}, Text("X")}), "one Xwo", ":one Xwo", 0},
      {"Ctrl+B twice", Keys({Text("one two"), {Ctrl('b'), Ctrl('b')}, Text("X")}), "Xne two",
       ":Xne two", 0},
      {"Ctrl+Left with no word before", Keys({Text("  ab"), {kHome, kRight, kCtrlLeft}, Text("X")}),
       " Xab", ": Xab", 0},
      {"Ctrl+Right", Keys({Text("one  two"), {kHome, kCtrlRight}, Text("X")}), "one  Xwo",
       ":one  Xwo", 0},
      {"Ctrl+F to the end", Keys({Text("one"), {kHome, Ctrl('f')}, Text("X")}), "oneX", ":oneX", 0},
      {"punctuation ends a word", Keys({Text("a-b"), {kHome, Ctrl('f')}, Text("X")}), "a-X", ":a-X",
       0},
      {"Home and End", Keys({Text("abc"), {kHome}, Text("X"), {kEnd}, Text("Y")}), "XbcY", ":XbcY",
       0},
      {"Ctrl+K and Ctrl+N", Keys({Text("abc"), {Ctrl('k')}, Text("X"), {Ctrl('n')}, Text("Y")}),
       "XbcY", ":XbcY", 0},
      {"Ctrl+End", Keys({Text("abcdef"), {kLeft, kLeft, kLeft, kCtrlEnd}}), "abc", ":abc   ", 0},
      {"Ctrl+E", Keys({Text("abcdef"), {kHome, kRight, Ctrl('e')}, Text("Z")}), "aZ", ":aZ    ", 0},
      {"Esc", Keys({Text("abc"), {keys::kEsc}, Text("x")}), "x", ":x  ", 0},
      {"Ctrl+U", Keys({Text("abc"), {Ctrl('u')}}), "", ":   ", 0},
      {"Tab from the start", Keys({{keys::kTab}, Text("x")}), "        x", ":        x", 0},
      {"Tab to the next multiple of 8", Keys({Text("ab"), {keys::kTab}, Text("c")}), "ab      c",
       ":ab      c", 0},
      {"Tab at a multiple of 8", Keys({Text("abcdefgh"), {keys::kTab}, Text("x")}),
       "abcdefgh        x", ":abcdefgh        x", 0},
      {"Tab in insert mode", Keys({Text("ab"), {kHome, kIns, keys::kTab}}), "        ab",
       ":        ab", 0},
      {"keys that beep",
       Keys({Text("ab"),
             {Extended(scan::kUp), Extended(scan::kDown), Ctrl('g'), Ctrl('l'), keys::Alt('x'),
              Extended(0x68) /* Alt+F1 */}}),
       "ab", ":ab", 6},
      {"function keys do nothing",
       Keys({Text("ab"),
             {Extended(scan::kF1), Extended(scan::kF10), Extended(scan::kF12)},
             Text("c")}),
       "abc", ":abc", 0},
      {"control characters taken in",
       {Ctrl('a'), Ctrl('d'), Ctrl('o'), Ctrl('p'), Ctrl('q'), Ctrl('s'), Ctrl('v'), Ctrl('w'),
        Ctrl('x'), Ctrl('y'), Ctrl('z')},
       "\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19\x1A",
       ":\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19\x1A",
       0},
      {"Ctrl+J taken in; Ctrl+T, PgUp, PgDn do nothing",
       Keys({Text("a"),
             {Ctrl('j'), Ctrl('t'), Extended(scan::kPageUp), Extended(scan::kPageDown)},
             Text("b")}),
       "a\nb", ":a\nb", 0},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one machine, so the backdrop is painted again and the beeps are set to zero;
    // otherwise cells and beeps of the case before would count in this one.
    PaintBackdrop(machine.screen);
    host.beeps = 0;
    EXPECT_EQ(Edit(c.keys), c.text);
    EXPECT_TRUE(CellsShow(machine.screen, 1, 1, c.shown));
    // The column is the one right after the expected cells: ":abc" has four, so column 5 is
    // checked.
    EXPECT_TRUE(CellUntouched(machine.screen, 1, static_cast<int>(c.shown.size()) + 1));
    EXPECT_EQ(host.beeps, c.beeps);
    ExpectCursor(2, 1);
  }
}

// The keys hold every answer with its own Enter, the refused ones included, and refusals says how
// often the question has to be put again.
struct InputCase {
  const char* name;
  std::vector<KeyStroke> keys;
  std::string value;
  int refusals;
};

TEST_F(LineInputTest, InputLineReturnsTheValueAndRefusesLeftovers) {
  const InputCase cases[] = {
      {"blanks around y", Keys({Text("  y  "), {keys::kEnter}}), "y", 0},
      {"a quoted comma", Keys({Text("\"a,b\""), {keys::kEnter}}), "a,b", 0},
      {"Enter alone", {keys::kEnter}, "", 0},
      {"an unquoted comma, then b", Keys({Text("a,b"), {keys::kEnter}, Text("b"), {keys::kEnter}}),
       "b", 1},
      {"text after the quote, twice",
       Keys({Text("\"a\"b"),
             {keys::kEnter},
             Text("\"a\" ,"),
             {keys::kEnter},
             Text("Yes"),
             {keys::kEnter}}),
       "Yes", 2},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBackdrop(machine.screen);
    LocateCursor(machine, 1, 1);
    host.Type(c.keys);
    EXPECT_EQ(InputLine(machine, ":"), c.value);
    // An empty script proves that the refused answers were read as well. Without this check, a
    // call that returned too early could leave strokes for the next case.
    EXPECT_TRUE(host.ScriptDone());
    // Each refusal takes four rows: the line, an empty one, the answer, and the
    // prompt again.
    ExpectCursor(2 + 3 * c.refusals, 1);
  }
}

TEST_F(LineInputTest, RedoFromStartLeavesAnEmptyRowAndAsksAgain) {
  host.Type(Keys({Text("a,b"), {keys::kEnter}, Text("c"), {keys::kEnter}}));
  EXPECT_EQ(InputLine(machine, "GIF file? "), "c");
  EXPECT_TRUE(CellsShow(machine.screen, 1, 1, "GIF file? a,b"));
  // The row between the refused line and the message is skipped, not blanked, so the backdrop
  // still shows there.
  EXPECT_TRUE(CellUntouched(machine.screen, 2, 1));
  EXPECT_TRUE(CellsShow(machine.screen, 3, 1, "Redo from start"));
  // "Redo from start" has 15 characters, so column 16 is the first cell behind it.
  EXPECT_TRUE(CellUntouched(machine.screen, 3, 16));
  EXPECT_TRUE(CellsShow(machine.screen, 4, 1, "GIF file? c"));
  ExpectCursor(5, 1);
}

// Before graphics mode is entered the output is collected as plain text, so the rows appear as
// newlines. The two newlines after "a,b" are the end of the typed line and the empty row.
TEST_F(TextScreenTest, InputLineOnTheStartupScreenEchoesTheTypedLine) {
  host.Type(Keys({Text("a,b"), {keys::kEnter}, Text("main.gif"), {keys::kEnter}}));
  EXPECT_EQ(InputLine(machine, "GIF file? "), "main.gif");
  EXPECT_EQ(host.startupText, "GIF file? a,b\n\nRedo from start\nGIF file? main.gif\n");
}

TEST_F(LineInputTest, TheTextHoldsAtMost255Characters) {
  const std::string full(255, 'k');
  // This offers 257 characters, and the last two are refused. Right at the end would normally add
  // a blank, which the limit forbids as well. After Home, z replaces the first k, while y in
  // insert mode would make 256 characters.
  host.Type(Keys({Text(full + "ab"), {kRight}, {kHome}, Text("z"), {kIns}, Text("y")}));
  host.Type({keys::kEnter});
  // One z and the 254 remaining k's are again 255 characters, so neither a, b nor y got in.
  EXPECT_EQ(InputLine(machine, ":"), "z" + full.substr(1));
  // Typed past the limit (twice), Right at the end and an insert: four beeps;
  // overwriting at Home makes the text no longer and is taken.
  EXPECT_EQ(host.beeps, 4);
  // The prompt and 255 characters fill six rows and 16 cells of the seventh.
  EXPECT_TRUE(CellsShow(machine.screen, 1, 1, ":zkk"));
  EXPECT_TRUE(CellsShow(machine.screen, 7, 1, std::string(16, 'k')));
  EXPECT_TRUE(CellUntouched(machine.screen, 7, 17));
  ExpectCursor(2, 1);  // Enter ends the line on the row where the cursor stood
}

TEST_F(LineInputTest, TypingPastTheRowEndWrapsAndScrollsOnTheLastWindowRow) {
  LocateCursor(machine, 24, 1);
  // The prompt and 39 p's fill the 40 cells of row 24 exactly, so q is the first character that
  // has to go to a new row.
  host.Type(Keys({Text(std::string(39, 'p') + "qrstuv"), {keys::kEnter}}));
  EXPECT_EQ(InputLine(machine, ":"), std::string(39, 'p') + "qrstuv");
  // The wrap scrolled once and Enter on row 24 once more.
  EXPECT_TRUE(CellsShow(machine.screen, 22, 1, ":" + std::string(39, 'p')));
  EXPECT_TRUE(CellsShow(machine.screen, 23, 1, "qrstuv"));
  // Scrolling clears the row that comes free at the bottom, so row 24 holds a blank here and not
  // the backdrop.
  EXPECT_TRUE(CellsShow(machine.screen, 24, 1, " "));
  // Row 25 lies below the scrolling window and must keep its content through both scrolls.
  EXPECT_TRUE(CellUntouched(machine.screen, 25, 1));
  ExpectCursor(24, 1);
}

TEST_F(LineInputTest, BackspaceAcrossTheRowBoundary) {
  // Behind the prompt, the fortieth n lands on row 2, column 1. The two Backspaces remove it and
  // the one in column 40 of row 1, so X goes to the end of row 1 and Y to the start of row 2.
  host.Type(Keys({Text(std::string(40, 'n')),
                  {keys::kBackspace, keys::kBackspace},
                  Text("XY"),
                  {keys::kEnter}}));
  EXPECT_EQ(InputLine(machine, ":"), std::string(38, 'n') + "XY");
  EXPECT_TRUE(CellsShow(machine.screen, 1, 38, "nnX"));
  EXPECT_TRUE(CellsShow(machine.screen, 2, 1, "Y"));
  EXPECT_TRUE(CellUntouched(machine.screen, 2, 2));
  ExpectCursor(3, 1);
}

TEST_F(LineInputTest, ThePromptEndingInTheLastColumnPutsTheTypingOnTheNextRow) {
  // The one-character prompt fills the last cell of row 5. The edit must therefore start at column
  // 1 of row 6, and Enter leads to row 7.
  LocateCursor(machine, 5, 40);
  host.Type(Keys({Text("w"), {keys::kEnter}}));
  EXPECT_EQ(InputLine(machine, ":"), "w");
  EXPECT_TRUE(CellsShow(machine.screen, 5, 40, ":"));
  EXPECT_TRUE(CellsShow(machine.screen, 6, 1, "w"));
  ExpectCursor(7, 1);
}

// A mark that begins at pixel row 0 covers the whole cell, and one that begins at 4 covers rows 4
// to 7 of its eight.
struct MarkCase {
  const char* name;
  std::vector<KeyStroke> before;  // keys before the look at the screen
  int firstMarkedRow;             // pixel row of the cell where the mark begins
};

TEST_F(LineInputTest, TheCursorMarkCoversTheCellOrItsLowerHalfWhileWaiting) {
  const MarkCase cases[] = {
      {"overwrite mode", Text("a"), 0},
      {"insert mode", Keys({Text("a"), {kIns}}), 4},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBackdrop(machine.screen);
    // Screens kept from the case before are dropped, and keeping is switched on just for the edit,
    // so that the last one in the list belongs to this case's Enter.
    host.screensAtPolls.clear();
    host.keepScreens = true;
    Edit(c.before);
    host.keepScreens = false;
    // The last poll delivered Enter: the screen it showed had the mark on the
    // cell behind "a", column 3 of row 1 (pixels x 16 to 23, y 0 to 7).
    const Screen& waiting = host.screensAtPolls.back();
    for (int y = 0; y < 8; ++y) {
      for (int x = 16; x < 24; ++x) {
        // The mark flips the low four bits of what lies below it: a backdrop pixel of 3 becomes
        // 12. Flipping them a second time gives the old pixel back.
        const std::uint8_t expected =
            y >= c.firstMarkedRow ? BackdropPixel(x, y) ^ 15 : BackdropPixel(x, y);
        ASSERT_EQ(waiting.Pixel(x, y), expected) << "(" << x << ", " << y << ")";
      }
    }
    // The mark is gone again once the key is handled.
    EXPECT_TRUE(CellUntouched(machine.screen, 1, 3));
    EXPECT_TRUE(CellsShow(machine.screen, 1, 2, "a"));
  }
}

struct BreakCase {
  const char* name;
  KeyStroke key;
};

TEST_F(LineInputTest, CtrlCAndCtrlBreakStopWithBreakBehindTheText) {
  const BreakCase cases[] = {{"Ctrl+C", Ctrl('c')}, {"Ctrl+Break", kCtrlBreak}};
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBackdrop(machine.screen);
    LocateCursor(machine, 3, 1);
    // Home puts the cursor on the a before the break arrives. "*Break*" must still appear behind
    // the c and not over the text.
    host.Type(Keys({Text("abc"), {kHome}}));
    host.TypeAtOnce({c.key, keys::Char('q'), keys::Char('r')});  // q and r are discarded
    host.Type({keys::Char('p')});  // typed during the pause: discarded too
    host.Type({keys::Char('z')});
    // The start value -1 makes the case fail if InputLine returns normally instead of throwing
    // ProgramEnd.
    int status = -1;
    try {
      InputLine(machine, ":");
    } catch (const ProgramEnd& end) {
      status = end.exitStatus;
    }
    EXPECT_EQ(status, 0);
    // The z must have been read too, as it is the key that ends the wait after the discarded ones.
    EXPECT_TRUE(host.ScriptDone());
    EXPECT_TRUE(CellsShow(machine.screen, 3, 1, ":abc*Break*"));
    // Prompt, text and "*Break*" take 1 + 3 + 7 = 11 cells, so column 12 is the first one behind
    // them.
    EXPECT_TRUE(CellUntouched(machine.screen, 3, 12));
    EXPECT_TRUE(CellsShow(machine.screen, 4, 1, "Hit any key to return to system"));
    EXPECT_TRUE(CellUntouched(machine.screen, 4, 32));
    ExpectCursor(5, 1);
  }
}

TEST_F(LineInputTest, EnterEndsTheLineOnTheRowWhereTheCursorStands) {
  // The prompt and 45 characters take row 1 and six cells of row 2. Home brings the cursor back to
  // row 1, so Enter moves it to row 2, onto the text's own second row.
  host.Type(Keys({Text(std::string(45, 'e')), {kHome}, {keys::kEnter}}));
  EXPECT_EQ(InputLine(machine, ":"), std::string(45, 'e'));
  ExpectCursor(2, 1);
  PrintLine(machine, "next");
  // "next" replaces four of the six e's on row 2, and the last two stay because printing does not
  // clear the rest of the row.
  EXPECT_TRUE(CellsShow(machine.screen, 2, 1, "next" + std::string(2, 'e')));
}

}  // namespace
}  // namespace quorvane
