// The cheat dialogue and the closing screen on a machine driven by a script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cheat_dialogue.h"
#include "game/closing_screen.h"
#include "machine/graphics.h"
#include "machine/host_kit/key_names.h"
#include "machine/text_cells.h"
#include "tests/support/script_run.h"
#include "tests/support/text_cells_check.h"

namespace quorvane {
namespace {

using testing::CellsShow;
using testing::WholeRow;

// A script that types each line and Enter, one key per keyboard poll.
std::string TypedLines(const std::vector<std::string>& lines) {
  std::string script;
  for (const std::string& line : lines) {
    for (char c : line) script += "key " + NameOfKey(*KeyOfCharacter(c)) + "\nwait\n";
    script += "key enter\nwait\n";
  }
  return script;
}

// A machine in the graphics mode, as the splash picture leaves it.
struct GraphicsMachine {
  explicit GraphicsMachine(const std::string& script) : run(script), machine(run.host) {
    SetGraphicsMode(machine);
  }
  testing::ScriptRun run;
  Machine machine;
};

struct DialogueCase {
  const char* what;
  std::vector<std::string> typed;
  CheatFlags cheats;
};

const DialogueCase kDialogueCases[] = {
    {"n ends the first pass", {"n"}, {}},
    {"blanks around n are removed", {"  n  "}, {}},
    {"y then a code", {"y", "glimmerpath42", "n"}, {true, false, false}},
    {"yes and no lead to the code prompt",
     {"yes", "quietharborlamp", "no", "silverwindcrest", "n"},
     {false, true, true}},
    {"capitals match nothing", {"N", "SILVERWINDCREST", "Y", "Glimmerpath42", "n"}, {}},
    {"the empty answer leads to the code prompt", {"", "glimmerpath42", "n"}, {true, false, false}},
    {"blanks around a code are removed", {"y", "   quietharborlamp  ", "n"}, {false, true, false}},
    {"two codes on one line turn nothing on", {"y", "glimmerpath42 quietharborlamp", "n"}, {}},
    {"a code entered twice stays on",
     {"y", "glimmerpath42", "y", "glimmerpath42", "n"},
     {true, false, false}},
    {"all three codes",
     {"y", "glimmerpath42", "y", "quietharborlamp", "y", "silverwindcrest", "n"},
     {true, true, true}},
};

TEST(CheatDialogue, AnswersAndCodesTurnOnTheirSwitchesOnly) {
  for (const DialogueCase& c : kDialogueCases) {
    GraphicsMachine m(TypedLines(c.typed));
    CheatFlags cheats;
    RunCheatDialogue(m.machine, cheats);
    EXPECT_EQ(cheats.ColourCycleCheat, c.cheats.ColourCycleCheat) << c.what;
    EXPECT_EQ(cheats.FreeScoreCheat, c.cheats.FreeScoreCheat) << c.what;
    EXPECT_EQ(cheats.RapidSpawnCheat, c.cheats.RapidSpawnCheat) << c.what;
    // Every pass starts at the top, so the answer n always stands on row 4.
    EXPECT_EQ(m.machine.console.row, 5) << c.what;
    EXPECT_EQ(m.machine.console.column, 1) << c.what;
  }
}

TEST(CheatDialogue, LaterPassesPrintOverEarlierOnesWithoutClearing) {
  GraphicsMachine m(TypedLines({"yes", "quietharborlamp", "y", "glimmerpath42", "n"}));
  FillBox(m.machine.screen, 0, 0, 319, 199, 9);  // the splash picture
  CheatFlags cheats;
  RunCheatDialogue(m.machine, cheats);
  const std::uint8_t* pixels = m.machine.screen.memory.data();
  EXPECT_TRUE(CellsShow(pixels, 1, 1, WholeRow("+-----------------------------+")));
  EXPECT_TRUE(CellsShow(pixels, 2, 1, WholeRow("| Enter (another) Cheat (y/n) |")));
  EXPECT_TRUE(CellsShow(pixels, 3, 1, WholeRow("+-----------------------------+")));
  EXPECT_TRUE(CellsShow(pixels, 4, 1, WholeRow(":nes")));  // ":y", then ":n", over ":yes"
  // ":glimmerpath42" over ":quietharborlamp": the old code's last two letters stay.
  EXPECT_TRUE(CellsShow(pixels, 5, 1, WholeRow(":glimmerpath42mp")));
  EXPECT_TRUE(CellsShow(pixels, 6, 1, WholeRow("")));
}

TEST(ClosingScreen, ScrollsTheLastFrameUpElevenRowsAndLeavesTheBottomRow) {
  GraphicsMachine m("key space\nwait\n");
  // The last frame: every row shows one letter, a on row 1 to y on row 25.
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      DrawCharacterCell(m.machine.screen, row, column, static_cast<std::uint8_t>('a' + row - 1));
    }
  }
  m.machine.console.row = 22;  // where the score line leaves the cursor
  m.machine.console.column = 1;
  ShowClosingScreen(m.machine);

  const std::uint8_t* pixels = m.machine.screen.memory.data();
  for (int row = 1; row <= 10; ++row) {  // rows 12 to 21 of the last frame
    EXPECT_TRUE(CellsShow(pixels, row, 1, std::string(40, static_cast<char>('a' + row + 10))));
  }
  // Line 1 went onto row 22 and line 3 onto row 24 of the last frame, beside
  // what those rows showed; every later line onto a row that the scroll cleared.
  EXPECT_TRUE(CellsShow(pixels, 11, 1, "BAH Humbug" + std::string(30, 'v')));
  EXPECT_TRUE(CellsShow(pixels, 12, 1, "Everyone sits around doing nothing while"));
  EXPECT_TRUE(CellsShow(pixels, 13, 1, "I re-write a few thousand lines of codex"));
  EXPECT_TRUE(CellsShow(pixels, 14, 1, WholeRow(std::string(37, '='))));
  EXPECT_TRUE(CellsShow(pixels, 15, 1, WholeRow("Quorvane by the Quorvane developers 2026")));
  EXPECT_TRUE(CellsShow(pixels, 16, 1, WholeRow(std::string(37, '='))));
  EXPECT_TRUE(CellsShow(pixels, 17, 1, WholeRow("")));
  EXPECT_TRUE(CellsShow(pixels, 18, 1, WholeRow("just quote the website... ")));
  EXPECT_TRUE(CellsShow(pixels, 19, 1, WholeRow("https://quorvane.example.org/")));
  EXPECT_TRUE(CellsShow(pixels, 20, 1, WholeRow("If you enjoy e-mail:")));
  EXPECT_TRUE(CellsShow(pixels, 21, 1, WholeRow("quorvane@example.org")));
  EXPECT_TRUE(CellsShow(pixels, 22, 1, WholeRow("Cheers,")));
  EXPECT_TRUE(CellsShow(pixels, 23, 1, WholeRow("Enjoy the Quorvane")));
  EXPECT_TRUE(CellsShow(pixels, 24, 1, WholeRow("")));
  EXPECT_TRUE(CellsShow(pixels, 25, 1, std::string(40, 'y')));
}

TEST(ClosingScreen, EachOwnLineFitsOneRow) {
  for (std::string_view line : kClosingLines) EXPECT_LE(line.size(), 40u) << line;
}

}  // namespace
}  // namespace quorvane
