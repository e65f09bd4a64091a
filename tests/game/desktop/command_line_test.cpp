/*
 * Feeds argument lists to ParseCommandLine and checks the ParsedCommandLine that comes back: an
 * optional error text and the options read. The first two tests compare single fields, once for an
 * empty list and once for a long one that mixes spellings. The other two walk tables of cases, one
 * for options that depend on each other and one for the limits and format of values. The tests
 * share no state, and each parse starts from its own list.
 */
#include "game/desktop/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(CommandLine, NothingGivenMeansAWindowWithItsDefaults) {
  const ParsedCommandLine parsed = ParseCommandLine({});
  // Stops the test on an error, so that the fields below are compared only after a successful
  // parse.
  ASSERT_FALSE(parsed.error.has_value());
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_EQ(parsed.options.scriptFile, "");
  EXPECT_EQ(parsed.options.snapDirectory, ".");
  EXPECT_EQ(parsed.options.window.scale, 3);
  // On by default, like gamepads below; the next test turns both off with --no-aspect and
  // --no-gamepad.
  EXPECT_TRUE(parsed.options.window.keepAspect);
  EXPECT_FALSE(parsed.options.window.integerScale);
  EXPECT_FALSE(parsed.options.window.fullscreen);
  EXPECT_EQ(parsed.options.window.filter, PictureFilter::kSharp);
  EXPECT_TRUE(parsed.options.window.gamepads);
}

TEST(CommandLine, EachOptionSetsItsValueInEitherSpelling) {
  // A value follows either after "=" in the same argument or as the next argument:
  // "--replay=run.script" is one entry, "--snap-dir", "shots" are two. Switches such as --headless
  // take none, so the entry after them is read as a new option.
  const ParsedCommandLine parsed = ParseCommandLine({"--headless",
                                                     "--replay=run.script",
                                                     "--snap-dir",
                                                     "shots",
                                                     "--trace=t.jsonl",
                                                     "--record",
                                                     "r.script",
                                                     "--scale",
                                                     "5",
                                                     "--no-aspect",
                                                     "--integer",
                                                     "--fullscreen",
                                                     "--fps",
                                                     "35.5",
                                                     "--filter",
                                                     "nearest",
                                                     "--no-gamepad",
                                                     "--video",
                                                     "run.mkv",
                                                     "--video-scale=2",
                                                     "--video-codec",
                                                     "x264rgb"});
  // The streamed text is evaluated only when the assertion fails, so the error is dereferenced
  // only when it holds a value.
  ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
  const CommandLine& options = parsed.options;
  EXPECT_TRUE(options.headless);
  // --replay was given, not --script: its file name lands in scriptFile.
  EXPECT_EQ(options.scriptFile, "run.script");
  EXPECT_EQ(options.snapDirectory, "shots");
  EXPECT_EQ(options.traceFile, "t.jsonl");
  EXPECT_EQ(options.recordFile, "r.script");
  EXPECT_EQ(options.window.scale, 5);
  EXPECT_FALSE(options.window.keepAspect);
  EXPECT_TRUE(options.window.integerScale);
  EXPECT_TRUE(options.window.fullscreen);
  EXPECT_DOUBLE_EQ(options.window.framesPerSecond, 35.5);
  EXPECT_EQ(options.window.filter, PictureFilter::kNearest);
  EXPECT_FALSE(options.window.gamepads);
  EXPECT_EQ(options.videoFile, "run.mkv");
  EXPECT_EQ(options.videoScale, 2);
  EXPECT_EQ(options.videoCodec, "x264rgb");
  EXPECT_FALSE(options.showHelp);
}

TEST(CommandLine, AVideoRendersANamedRunAndItsDetailsNeedIt) {
  // Compared word for word by four rows below, so a change to the parser's message has to be made
  // here too.
  const char* const kDetailsNeedVideo =
      "--video-scale, --video-codec, --video-from, --video-to and --video-threads go with --video "
      "FILE";
  struct Case {
    std::vector<std::string_view> arguments;
    const char* error;  // empty: accepted
  };
  // --video may come before the --script it needs, so the combination can be judged only once the
  // whole list is read. The end must lie strictly after the start: 2 to 2 is refused, 2.5 to 3
  // accepted, and an end of 0.5 with no start is accepted. With --help, a lone --video-codec is no
  // error.
  const Case cases[] = {
      {{"--replay", "r.script", "--video", "v.mp4"}, ""},
      {{"--video", "v.webm", "--script", "s.script", "--video-scale", "1"}, ""},
      {{"--video", "v.mp4"},
       "--video renders a run: name it with --replay FILE (or --script FILE)"},
      {{"--replay", "r.script", "--video-scale", "2"}, kDetailsNeedVideo},
      {{"--replay", "r.script", "--video-codec", "vp9"}, kDetailsNeedVideo},
      {{"--replay", "r.script", "--video-threads", "2"}, kDetailsNeedVideo},
      {{"--replay", "r.script", "--video-to", "2"}, kDetailsNeedVideo},
      {{"--replay", "r.script", "--video", "v.gif", "--video-from", "2", "--video-to", "1.5"},
       "--video-to needs a time after --video-from's"},
      {{"--replay", "r.script", "--video", "v.gif", "--video-from", "2", "--video-to", "2"},
       "--video-to needs a time after --video-from's"},
      {{"--replay", "r.script", "--video", "v.gif", "--video-from", "2.5", "--video-to", "3"}, ""},
      {{"--replay", "r.script", "--video", "v.mp4", "--video-to", "0.5"}, ""},
      {{"--video-codec", "vp9", "--help"}, ""},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    // A missing error becomes "", which matches the accepted rows. The failure message reads two
    // arguments, so each row needs at least two.
    EXPECT_EQ(parsed.error.value_or(""), c.error) << c.arguments[0] << " " << c.arguments[1];
  }
  // 0 marks a value that was not given: the next test expects an explicit 0 to be refused for both
  // options.
  EXPECT_EQ(ParseCommandLine({"--replay", "r", "--video", "v.mp4"}).options.videoScale, 0);
  EXPECT_EQ(ParseCommandLine({"--replay", "r", "--video", "v.mp4"}).options.videoThreads, 0);
}

TEST(CommandLine, NumbersAtTheEdgesOfTheirRangesAndTheFilterByName) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool accepted;
  };
  // The video rows also carry --replay and --video, so that only the number can decide the result.
  // Decimals need digits on both sides of a single point: "70." and ".5" fail. "1e3" would be
  // 1000, well inside the range that --video-from accepts, so it is the exponent form that is
  // refused.
  const Case cases[] = {
      {{"--scale", "1"}, true},
      {{"--scale", "16"}, true},
      {{"--scale", "17"}, false},
      {{"--scale", "0"}, false},
      {{"--scale", "-2"}, false},
      {{"--scale", "2.5"}, false},
      {{"--fps", "0"}, true},
      {{"--fps", "1000"}, true},
      {{"--fps", "1000.5"}, false},
      {{"--fps", "70."}, false},
      {{"--fps", ".5"}, false},
      {{"--fps", "1.2.3"}, false},
      {{"--fps", "-1"}, false},
      {{"--snap-dir="}, false},
      {{"--filter=sharp"}, true},
      {{"--filter", "nearest"}, true},
      {{"--filter", "Sharp"}, false},
      {{"--filter", "linear"}, false},
      {{"--filter"}, false},
      {{"--filter="}, false},
      {{"--video-scale", "1", "--replay", "r", "--video", "v.mp4"}, true},
      {{"--video-scale", "16", "--replay", "r", "--video", "v.mp4"}, true},
      {{"--video-scale", "17", "--replay", "r", "--video", "v.mp4"}, false},
      {{"--video-scale", "0", "--replay", "r", "--video", "v.mp4"}, false},
      {{"--video-threads", "1", "--replay", "r", "--video", "v.mp4"}, true},
      {{"--video-threads", "64", "--replay", "r", "--video", "v.mp4"}, true},
      {{"--video-threads", "65", "--replay", "r", "--video", "v.mp4"}, false},
      {{"--video-threads", "0", "--replay", "r", "--video", "v.mp4"}, false},
      {{"--video-from", "0", "--replay", "r", "--video", "v.mp4"}, true},
      {{"--video-from", "-1", "--replay", "r", "--video", "v.mp4"}, false},
      {{"--video-from", "10000000", "--replay", "r", "--video", "v.mp4"}, true},
      {{"--video-from", "10000001", "--replay", "r", "--video", "v.mp4"}, false},
      {{"--video-to", "1e3", "--replay", "r", "--video", "v.mp4"}, false},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    // Only the presence of an error counts here, not its text. Rows such as "--filter" hold a
    // single argument, hence the size check before the second is printed.
    EXPECT_EQ(!parsed.error.has_value(), c.accepted)
        << c.arguments[0] << " " << (c.arguments.size() > 1 ? c.arguments[1] : "");
  }
}

}  // namespace
}  // namespace quorvane
