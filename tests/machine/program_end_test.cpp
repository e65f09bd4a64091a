/*
 * Checks how the program stops, either with an error message and a wait for a key or at once and
 * silently. A stop leaves by throwing ProgramEnd, which StatusOf catches to get at the exit
 * status. What was shown is then read from the collected startup text or from the graphics cells,
 * and the host's record tells whether it paused, polled and gave the display back.
 */
#include "machine/program_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_fixture.h"
#include "tests/support/keys.h"
#include "machine/console.h"

namespace quorvane {
namespace {

// Runs a stop and hands back the exit status it ended with.
template <typename Stop>
int StatusOf(Stop stop) {
  // Only ProgramEnd is caught, so another exception still fails the test by itself. A stop that
  // returns is reported as a failure, and -1 cannot be taken for the expected status 0.
  try {
    stop();
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  }
  ADD_FAILURE() << "the program did not end";
  return -1;
}

TEST_F(TextScreenTest, FatalErrorWritesItsLinesAndWaitsForAFreshKey) {
  PrintText(machine, "so far");
  machine.typeAhead.Push(keys::Char('a'));  // typed before the stop: discarded
  host.Type({keys::Char('p')});             // typed during the pause: discarded too
  host.Idle();
  host.Type({keys::Char('b')});

  const int status =
      StatusOf([&] { FatalError(machine, "Path not found", FaultSite::kPictureOpen); });

  EXPECT_EQ(status, 0);
  EXPECT_EQ(host.startupText,
            "so far        \n"
            "Path not found in module QUORVANE at address 1F3A:2D17\n"
            "\n"
            "Hit any key to return to system\n");
  EXPECT_TRUE(host.ScriptDone());
  EXPECT_EQ(host.awaits, 1);
  // The pause comes before the first poll, so that keys typed in haste can be dropped, and the
  // display is given back only after the last poll.
  const std::vector<std::string> events = {"pause 500000", "poll", "poll", "poll", "restore"};
  EXPECT_EQ(host.events, events);
}

struct SiteCase {
  FaultSite site;
  const char* address;
};

TEST_F(TextScreenTest, TheAddressIsTheCodeSegmentAndTheFaultSiteInUpperCaseHex) {
  const SiteCase cases[] = {
      {FaultSite::kLocateCursor, "1F3A:0A3C"},
      {FaultSite::kCaptureSprite, "1F3A:1B52"},
      {FaultSite::kRasterData, "1F3A:2F6A"},
  };
  for (const SiteCase& c : cases) {
    host.startupText.clear();
    // Each stop waits for a key, so every case needs its own answer in the script.
    host.AnswerStop(keys::kEnter);
    StatusOf([&] { FatalError(machine, "Illegal function call", c.site); });
    const std::string line =
        std::string("\nIllegal function call in module QUORVANE at address ") + c.address + "\n";
    // Only the start of the text is compared; the empty line and the request for a key that follow
    // are covered above.
    EXPECT_EQ(host.startupText.substr(0, line.size()), line);
  }
}

TEST_F(GraphicsConsoleTest, FatalErrorOnTheGraphicsScreenWrapsItsLineIntoTheCells) {
  LocateCursor(machine, 10, 7);
  host.AnswerStop(keys::Char('z'));

  EXPECT_EQ(
      StatusOf([&] { FatalError(machine, "Illegal function call", FaultSite::kLocateCursor); }), 0);

  // The cursor stood in the middle of row 10, so the message starts on a fresh row and this cell
  // stays as it was.
  EXPECT_TRUE(CellUntouched(machine.screen, 10, 7));
  // These words fill the 40 columns exactly, so the blank before "at" becomes the first cell of
  // row 12. The remaining 21 characters end in column 21.
  EXPECT_TRUE(CellsShow(machine.screen, 11, 1, "Illegal function call in module QUORVANE"));
  EXPECT_TRUE(CellsShow(machine.screen, 12, 1, " at address 1F3A:0A3C"));
  EXPECT_TRUE(CellUntouched(machine.screen, 12, 22));
  EXPECT_TRUE(CellUntouched(machine.screen, 13, 1));  // the empty line is left as it was
  EXPECT_TRUE(CellsShow(machine.screen, 14, 1, "Hit any key to return to system"));
  EXPECT_TRUE(CellUntouched(machine.screen, 14, 32));  // the key is not shown
  EXPECT_EQ(machine.console.row, 15);
  EXPECT_EQ(host.restores, 1);
}

TEST_F(TextScreenTest, EndProgramShowsNothingAndWaitsForNoKey) {
  EXPECT_EQ(StatusOf([&] { EndProgram(machine); }), 0);
  EXPECT_EQ(host.polls, 0);
  EXPECT_EQ(host.restores, 0);  // nothing was shown, so there is nothing to give back
  EXPECT_EQ(host.startupText, "");
}

// Here graphics mode has replaced the startup display, so it is given back even though no message
// is shown.
TEST_F(GraphicsConsoleTest, EndProgramGivesBackTheStartupDisplay) {
  EXPECT_EQ(StatusOf([&] { EndProgram(machine); }), 0);
  EXPECT_EQ(host.polls, 0);
  EXPECT_EQ(host.restores, 1);
}

}  // namespace
}  // namespace quorvane
