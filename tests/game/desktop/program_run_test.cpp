// Whole runs of the quorvane program, headless, driven by the scripts in the
// scripts folder, checked through exit status, output, trace and snapshots.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "machine/screen.h"
#include "tests/support/png_picture.h"
#include "program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_cells_check.h"

namespace quorvane {
namespace {

using testing::CellsShow;
using testing::PngPicture;
using testing::ProgramResult;
using testing::TempFolder;
using testing::WholeRow;

std::string Script(const std::string& name) {
  return std::string(SCRIPTS_DIR) + "/" + name;
}

// Lays the plain pictures down first, since the program loads them from the folder it runs in.
// Snapshots and the trace land in that same folder, so the caller must keep it until the files
// have been read. The words in more come last, after the fixed options.
ProgramResult RunScript(const TempFolder& folder, const std::string& script,
                        std::vector<std::string> more = {}) {
  testing::WritePlainPictures(folder.Path());
  std::vector<std::string> arguments{"--headless",
                                     "--script",
                                     Script(script),
                                     "--snap-dir",
                                     folder.File("."),
                                     "--trace",
                                     folder.File("trace.jsonl")};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return testing::RunQuorvane(folder.Path(), arguments);
}

// A newline at the end of the text gives no extra empty entry, and an empty text gives no entries.
// The size for a trace is therefore its number of frames.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A snapshot as its palette indices; fails the test if it is missing or not 320 x 200.
std::vector<std::uint8_t> Snapshot(const TempFolder& folder, const std::string& name) {
  const auto picture = testing::ReadPng(folder.File(name + ".png"));
  EXPECT_TRUE(picture.has_value()) << name << ".png is missing";
  if (!picture) return std::vector<std::uint8_t>(kVisibleBytes, 0xEE);
  EXPECT_EQ(picture->width, kScreenWidth);
  EXPECT_EQ(picture->height, kScreenHeight);
  return picture->pixels;
}

// Checks a band of whole pixel rows against what each pixel should hold.
template <typename Expected>
::testing::AssertionResult PixelRowsShow(const std::vector<std::uint8_t>& pixels, int firstY,
                                         int lastY, Expected expected) {
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int want = expected(x, y);
      // Widened to int so that the message prints the index as a number; a byte would be streamed
      // as a character.
      const int got = pixels[y * kScreenWidth + x];
      if (want != got) {
        return ::testing::AssertionFailure() << "first differing pixel (" << x << ", " << y
                                             << "): expected " << want << ", found " << got;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

const char* const kBoxTop = "+-----------------------------+";
const char* const kBoxQuestion = "| Enter (another) Cheat (y/n) |";

// One run of the whole game, shared by the checks of its stages.
class FullGame : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the program plays the game a single time and
  // the tests only read its result and files. No test may change the folder, or the others would
  // see it.
  static void SetUpTestSuite() {
    folder_ = new TempFolder("FullGame");
    result_ = new ProgramResult(RunScript(*folder_, "full_game.script"));
  }
  static void TearDownTestSuite() {
    delete result_;
    delete folder_;
  }
  static TempFolder* folder_;
  static ProgramResult* result_;
};
TempFolder* FullGame::folder_ = nullptr;
ProgramResult* FullGame::result_ = nullptr;

TEST_F(FullGame, EndsWithStatusZeroAfterTheTitleLine) {
  // Zero needs a normal exit: RunQuorvane leaves -1 when the program is ended by a signal, and its
  // child gives 126 or 127 when the program could not be started.
  EXPECT_EQ(result_->exitStatus, 0) << result_->standardError;
  EXPECT_EQ(result_->standardOutput, "Quorvane v1.2 BETA 201202\n");
  EXPECT_EQ(result_->standardError, "");
}

TEST_F(FullGame, TheSplashShowsThePictureInItsOwnColours) {
  const auto picture = testing::ReadPng(folder_->File("splash.png"));
  ASSERT_TRUE(picture.has_value());
  // The image in main.gif covers a single pixel. Index 1 everywhere else shows that the rest of
  // the screen was filled with the background colour of the file.
  EXPECT_TRUE(PixelRowsShow(picture->pixels, 0, 199, [](int, int) { return 1; }));
  ASSERT_EQ(picture->palette.size(), 256u);
  using Colour = std::array<std::uint8_t, 3>;
  EXPECT_EQ(picture->palette[0], (Colour{0, 0, 0}));
  // Each byte is cut to six bits, then spread over 0 to 255 again: 0x80 is 128, a quarter of it is
  // 32, and 32 * 255 / 63 = 129.5 gives 130. In the same way 16 gives 65 and 8 gives 32, so the
  // bytes of the file don't come back exactly.
  EXPECT_EQ(picture->palette[1], (Colour{130, 65, 32}));     // 0x80 0x40 0x20 as 32 16 8
  // The colour map of the picture has only entries 0 and 1, so entry 15 must come through the
  // loading of the picture unchanged.
  EXPECT_EQ(picture->palette[15], (Colour{255, 255, 255}));  // the default white of the text
}

TEST_F(FullGame, TheFirstPassAsksAtTheColonPrompt) {
  const auto pixels = Snapshot(*folder_, "pass1-answer");
  EXPECT_TRUE(CellsShow(pixels.data(), 1, 1, WholeRow(kBoxTop)));
  EXPECT_TRUE(CellsShow(pixels.data(), 2, 1, WholeRow(kBoxQuestion)));
  EXPECT_TRUE(CellsShow(pixels.data(), 3, 1, WholeRow(kBoxTop)));
  EXPECT_TRUE(CellsShow(pixels.data(), 4, 1, WholeRow(":"), 2));  // the cursor behind the colon
  // Text rows count from 1 and are 8 pixels high, so rows 5 to 25 reach the bottom of the 200
  // pixel rows.
  for (int row = 5; row <= 25; ++row) EXPECT_TRUE(CellsShow(pixels.data(), row, 1, WholeRow("")));
}

TEST_F(FullGame, LaterPassesPrintOverEarlierOnes) {
  // Pass 3 asks: the answer Y of pass 2 still stands under the cursor, and the
  // code of pass 2 leaves the last two letters of the longer code of pass 1.
  const auto third = Snapshot(*folder_, "pass3-answer");
  EXPECT_TRUE(CellsShow(third.data(), 1, 1, WholeRow(kBoxTop)));
  EXPECT_TRUE(CellsShow(third.data(), 2, 1, WholeRow(kBoxQuestion)));
  EXPECT_TRUE(CellsShow(third.data(), 3, 1, WholeRow(kBoxTop)));
  EXPECT_TRUE(CellsShow(third.data(), 4, 1, WholeRow(":Y"), 2));
  EXPECT_TRUE(CellsShow(third.data(), 5, 1, WholeRow(":glimmerpath42mp")));
  EXPECT_TRUE(CellsShow(third.data(), 6, 1, WholeRow("")));
  // Pass 4 asks: the empty answer of pass 3 typed nothing over the Y.
  const auto fourth = Snapshot(*folder_, "pass4-answer");
  EXPECT_TRUE(CellsShow(fourth.data(), 4, 1, WholeRow(":Y"), 2));
  // This code with its leading blank takes sixteen cells after the colon, while the row held
  // fifteen there before, so nothing of the earlier codes is left.
  EXPECT_TRUE(CellsShow(fourth.data(), 5, 1, WholeRow(": silverwindcrest")));
}

TEST_F(FullGame, SetUpPrintsBelowTheLastAnswer) {
  const auto pixels = Snapshot(*folder_, "loading");
  EXPECT_TRUE(CellsShow(pixels.data(), 3, 1, WholeRow(kBoxTop)));
  // The blank in column 2 is what covers the old Y; the n itself stands in column 3.
  EXPECT_TRUE(CellsShow(pixels.data(), 4, 1, WholeRow(": n ")));
  // These 21 characters replace the 17 on the code row, so no part of the last code shows behind
  // them.
  EXPECT_TRUE(CellsShow(pixels.data(), 5, 1, WholeRow("Loading Variables... ")));
  EXPECT_TRUE(CellsShow(pixels.data(), 6, 1, WholeRow("Done.")));
  EXPECT_TRUE(CellsShow(pixels.data(), 7, 1, WholeRow("Press anykey to load graphics... ")));
  EXPECT_TRUE(CellsShow(pixels.data(), 8, 1, WholeRow("")));
}

TEST_F(FullGame, AllThreeCheatsActInEveryFrame) {
  const std::vector<std::string> frames = Lines(testing::ReadFile(folder_->File("trace.jsonl")));
  // Must stop the test when it fails: frames.back() below needs at least one line.
  ASSERT_EQ(frames.size(), 10u);
  for (const std::string& frame : frames) {
    EXPECT_NE(frame.find("\"cheats\":[1,1,1]"), std::string::npos) << frame;
  }
  // The free score adds one a frame; the line colour, 15 in the first frame,
  // has advanced once a frame; the tenth frame read q.
  const std::string& last = frames.back();
  // The comma closes the number. Without it a search for 10 would also accept 100 or 105.
  EXPECT_NE(last.find("\"frame\":10,"), std::string::npos) << last;
  EXPECT_NE(last.find("\"score\":10,"), std::string::npos) << last;
  // The trace holds the colour after the frame has moved it on: 15 + 10 = 25. The lines of this
  // frame were drawn in 24, the value that the closing screen test looks for.
  EXPECT_NE(last.find("\"lineColour\":25,"), std::string::npos) << last;
  EXPECT_NE(last.find("\"frameKey\":\"q\""), std::string::npos) << last;
}

TEST_F(FullGame, TheClosingScreenScrollsTheLastFrameUp) {
  const auto pixels = Snapshot(*folder_, "closing");
  // Rows 12 to 21 of the last frame are now rows 1 to 10, 88 pixel rows
  // higher: the craft at column 30, row 100, now on rows 12 to 71; over it the
  // separating line of pixel row 155, drawn in the tenth frame's colour 24, now
  // on row 67; and the score line on text row 10.
  EXPECT_TRUE(PixelRowsShow(pixels, 0, 71, [](int x, int y) {
    // Tested before the craft because the line lies over it: at row 67 columns 30 to 129 hold 24,
    // not 1. Column 0 is never part of a border line. The craft's 60 rows, 100 to 159, have become
    // 12 to 71, which is why the band ends there.
    if (y == 67) return x >= 1 ? 24 : 0;
    return y >= 12 && x >= 30 && x <= 129 ? 1 : 0;
  }));
  EXPECT_TRUE(CellsShow(pixels.data(), 10, 1, WholeRow("Your Score     10 ")));
  // The thirteen lines on rows 11 to 23.
  EXPECT_TRUE(CellsShow(pixels.data(), 11, 1, WholeRow("BAH Humbug")));
  // Exactly forty characters, so the text fills its row. The next line still follows directly on
  // row 13: a full row must not cost an additional empty one.
  EXPECT_TRUE(CellsShow(pixels.data(), 12, 1, "Everyone sits around doing nothing while"));
  // Passed without WholeRow because this text has 39 characters and the fortieth cell is not
  // blank; the pixel check that follows covers that cell.
  EXPECT_TRUE(CellsShow(pixels.data(), 13, 1, "I re-write a few thousand lines of code"));
  // Line 3 was printed on row 24 of the last frame: its fortieth cell keeps
  // the end of the bottom border line, pixel row 190 then, 102 now.
  EXPECT_TRUE(PixelRowsShow(pixels, 96, 103, [&pixels](int x, int y) {
    // Left of column 312, which is 39 cells of 8 pixels, the lambda returns the pixel itself and
    // so can't fail. Only the last cell is really compared: colour 24 on pixel row 102, which is
    // 190 - 88, and 0 on the other seven rows.
    return x >= 312 ? (y == 102 ? 24 : 0) : pixels[y * kScreenWidth + x];
  }));
  EXPECT_TRUE(CellsShow(pixels.data(), 14, 1, WholeRow(std::string(37, '='))));
  EXPECT_TRUE(
      CellsShow(pixels.data(), 15, 1, WholeRow("Quorvane by the Quorvane developers 2026")));
  EXPECT_TRUE(CellsShow(pixels.data(), 16, 1, WholeRow(std::string(37, '='))));
  EXPECT_TRUE(CellsShow(pixels.data(), 17, 1, WholeRow("")));
  EXPECT_TRUE(CellsShow(pixels.data(), 18, 1, WholeRow("just quote the website... ")));
  EXPECT_TRUE(CellsShow(pixels.data(), 19, 1, WholeRow("https://quorvane.example.org/")));
  EXPECT_TRUE(CellsShow(pixels.data(), 20, 1, WholeRow("If you enjoy e-mail:")));
  EXPECT_TRUE(CellsShow(pixels.data(), 21, 1, WholeRow("quorvane@example.org")));
  EXPECT_TRUE(CellsShow(pixels.data(), 22, 1, WholeRow("Cheers,")));
  EXPECT_TRUE(CellsShow(pixels.data(), 23, 1, WholeRow("Enjoy the Quorvane")));
  // Row 24 is empty; row 25, below the text window, still shows nothing.
  EXPECT_TRUE(PixelRowsShow(pixels, 184, 199, [](int, int) { return 0; }));
}

TEST_F(FullGame, TheControlsBoxStandsOnTheClearedScreen) {
  const auto pixels = Snapshot(*folder_, "controls");
  const char* const box[] = {"+---------------+", "| Controls....  |", "| A.....up      |",
                             "| Z.....down    |", "| X.....Shoot   |", "| Q.....Quit    |",
                             "+---------------+"};
  for (int row = 1; row <= 7; ++row) {
    EXPECT_TRUE(CellsShow(pixels.data(), row, 1, WholeRow(box[row - 1])));
  }
  // The seven text rows of the box end at pixel row 55. Zero from row 56 on means that nothing of
  // the set-up text is left.
  EXPECT_TRUE(PixelRowsShow(pixels, 56, 199, [](int, int) { return 0; }));
}

TEST(ProgramRun, TheAnswerNEndsTheDialogueAtOnceAndWaitKeysAreNotPassedOn) {
  TempFolder folder;
  const ProgramResult result = RunScript(folder, "answer_n.script");
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  const auto pixels = Snapshot(folder, "loading");
  EXPECT_TRUE(CellsShow(pixels.data(), 3, 1, WholeRow(kBoxTop)));
  // The answer stands directly behind the first colon and set-up starts on the next row, so no
  // code was asked for.
  EXPECT_TRUE(CellsShow(pixels.data(), 4, 1, WholeRow(":n")));
  EXPECT_TRUE(CellsShow(pixels.data(), 5, 1, WholeRow("Loading Variables... ")));
  EXPECT_TRUE(CellsShow(pixels.data(), 6, 1, WholeRow("Done.")));
  EXPECT_TRUE(CellsShow(pixels.data(), 7, 1, WholeRow("Press anykey to load graphics... ")));
  const std::vector<std::string> frames = Lines(testing::ReadFile(folder.File("trace.jsonl")));
  ASSERT_EQ(frames.size(), 3u);
  // The first two frames must report no key, which shows that a key used up by an earlier wait
  // does not reappear in play. The q of the third frame ends the game.
  const char* const keys[] = {"\"frameKey\":\"\"", "\"frameKey\":\"\"", "\"frameKey\":\"q\""};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(frames[i].find(keys[i]), std::string::npos) << frames[i];
    EXPECT_NE(frames[i].find("\"cheats\":[0,0,0]"), std::string::npos) << frames[i];
  }
}

// One command line that must fail. In the table, status 2 goes with a refusal before the title
// line is printed, while 3 (the script ran out) and 4 (a snapshot could not be written) come after
// it, so exitStatus and titleShown have to agree.
struct RefusedRun {
  const char* what;
  std::vector<std::string> arguments;  // "SCRIPTS/" stands for the scripts folder
  int exitStatus;
  const char* message;  // part of what the run says on its error stream
  bool titleShown;
};

// Relative names such as none.script and missing are looked up in the fresh folder of each run,
// where they can't exist. Messages with a number after the file name depend on the line in that
// script, so adding a line above it breaks the row.
const RefusedRun kRefusedRuns[] = {
    {"the script ends at the code prompt",
     {"--headless", "--script", "SCRIPTS/runs_out.script"},
     3,
     "script ended while the program waits for a key\n",
     true},
    {"no script at all", {"--headless"}, 3, "script ended while the program waits", true},
    {"a line that is no command",
     {"--headless", "--script", "SCRIPTS/bad_command.script"},
     2,
     "bad_command.script:5: unknown command 'jump'",
     false},
    {"a key without a name",
     {"--headless", "--replay", "SCRIPTS/bad_key.script"},
     2,
     "bad_key.script:3: unknown key name 'Enter'",
     false},
    {"a script that is not there",
     {"--headless", "--script", "none.script"},
     2,
     "cannot read the script none.script",
     false},
    {"a snapshot folder that is not there",
     {"--headless", "--script", "SCRIPTS/full_game.script", "--snap-dir", "missing"},
     4,
     "snap splash: cannot create missing/splash.png.tmp",
     true},
    {"an unknown option", {"--bogus"}, 2, "unknown option '--bogus'", false},
    {"an argument of its own", {"main.gif"}, 2, "unexpected argument 'main.gif'", false},
    {"an option without its value", {"--headless", "--script"}, 2, "--script needs FILE", false},
    {"two scripts", {"--headless", "--script", "a", "--replay", "b"}, 2, "one script", false},
    {"a value for a switch", {"--headless=yes"}, 2, "--headless takes no value", false},
    {"scale 0", {"--scale", "0"}, 2, "--scale", false},
    {"scale 17", {"--scale=17"}, 2, "--scale", false},
    {"fps as a word", {"--fps", "fast"}, 2, "--fps", false},
};

TEST(ProgramRun, RefusedRunsEndWithTheirStatusAndSayWhy) {
  for (const RefusedRun& c : kRefusedRuns) {
    TempFolder folder;
    // With the pictures in place, a run can't fail for want of one and hide the reason its row is
    // about.
    testing::WritePlainPictures(folder.Path());
    std::vector<std::string> arguments;
    for (std::string argument : c.arguments) {
      // Searching back from position 0 can only match at the start, so this is a prefix test. The
      // prefix is eight characters long: SCRIPTS/bad_key.script is passed on as bad_key.script in
      // the scripts folder. The argument is a copy, so the table stays as it is.
      if (argument.rfind("SCRIPTS/", 0) == 0) argument = Script(argument.substr(8));
      arguments.push_back(argument);
    }
    const ProgramResult result = testing::RunQuorvane(folder.Path(), arguments);
    EXPECT_EQ(result.exitStatus, c.exitStatus) << c.what;
    EXPECT_NE(result.standardError.find(c.message), std::string::npos)
        << c.what << ": " << result.standardError;
    EXPECT_EQ(result.standardOutput, c.titleShown ? "Quorvane v1.2 BETA 201202\n" : "") << c.what;
  }
}

TEST(ProgramRun, HelpListsEveryOptionAndVersionNamesTheRelease) {
  TempFolder folder;
  // No pictures are written here: both options must answer without loading any.
  const ProgramResult help = testing::RunQuorvane(folder.Path(), {"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  for (const char* option : {"--headless", "--script FILE", "--snap-dir DIR", "--trace FILE",
                             "--record FILE", "--replay FILE", "--scale N", "--no-aspect",
                             "--integer", "--fullscreen", "--fps N", "--no-gamepad", "--help", "--version"}) {
    // Two blanks before and one after tie the match to an entry of the list, so a mention of the
    // option inside a sentence with single blanks does not count.
    EXPECT_NE(help.standardOutput.find(std::string("  ") + option + " "), std::string::npos)
        << option;
  }
  const ProgramResult version = testing::RunQuorvane(folder.Path(), {"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.standardOutput, "quorvane 1.2.0\n");
}

TEST(ProgramRun, AReplayOfARecordingRepeatsTheRunFrameForFrame) {
  TempFolder live;
  const ProgramResult recorded =
      RunScript(live, "record_game.script", {"--record", live.File("recording.script")});
  // Status 3 is the expected end: the script runs out while the program waits for a key, and the
  // recording must be complete even so.
  ASSERT_EQ(recorded.exitStatus, 3) << recorded.standardError;
  const std::string recording = testing::ReadFile(live.File("recording.script"));
  // ReadFile gives an empty text for a file it can't open, so a recording that was never written
  // is caught here.
  EXPECT_NE(recording.find("readings "), std::string::npos) << recording;

  // The recording stops where the live script ran out; the same last snapshot
  // is taken there.
  TempFolder replay;
  testing::WritePlainPictures(replay.Path());
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the program is started on it.
  std::ofstream(replay.File("replay.script")) << recording << "snap final\n";
  const ProgramResult replayed = testing::RunQuorvane(
      replay.Path(), {"--headless", "--replay", replay.File("replay.script"), "--snap-dir",
                      replay.File("."), "--trace", replay.File("trace.jsonl")});
  EXPECT_EQ(replayed.exitStatus, 3) << replayed.standardError;

  const auto liveFrames = Lines(testing::ReadFile(live.File("trace.jsonl")));
  const auto replayFrames = Lines(testing::ReadFile(replay.File("trace.jsonl")));
  // Keeps the comparison from passing on two empty or very short traces.
  ASSERT_GT(liveFrames.size(), 80u);
  ASSERT_EQ(replayFrames.size(), liveFrames.size());
  for (std::size_t i = 0; i < liveFrames.size(); ++i) {
    // Stops at the first frame that differs, since the frames after it would mostly differ as a
    // consequence.
    ASSERT_EQ(replayFrames[i], liveFrames[i]) << "first difference in frame " << i + 1;
  }
  const auto liveScreen = Snapshot(live, "final");
  const auto replayScreen = Snapshot(replay, "final");
  EXPECT_TRUE(PixelRowsShow(replayScreen, 0, 199, [&liveScreen](int x, int y) {
    return liveScreen[y * kScreenWidth + x];
  }));
}

}  // namespace
}  // namespace quorvane
