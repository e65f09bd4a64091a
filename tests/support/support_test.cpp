// The shared test pieces that the suites rely on to run programs and to name
// the first difference from a golden file.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "tests/support/png_picture.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"
#include "tests/support/trace_reader.h"

namespace quorvane::testing {
namespace {

// Leaves the other settings of the call at their defaults: the caller's folder, both streams into
// the result, no signal and no file limit.
ProgramResult Started(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input = "") {
  ProgramCall call;
  call.program = program;
  call.arguments = arguments;
  call.input = input;
  return RunProgram(call);
}

TEST(RunProgram, PassesEachArgumentAsItIsWithoutAShell) {
  // printf repeats its format for each argument left, so four arguments give four bracketed
  // pieces. The empty one shows as [], and a shell would have replaced $HOME and might have
  // expanded the star.
  const ProgramResult run = Started("printf", {"[%s]", "a b", "'q' \"$HOME\"", "", "*"});
  EXPECT_EQ(run.exitStatus, 0) << run.failure;
  EXPECT_EQ(run.standardOutput, "[a b]['q' \"$HOME\"][][*]");
  EXPECT_EQ(run.standardError, "");
}

TEST(RunProgram, RunsInTheFolderGivenAndFindsARelativeProgramFromTheCallersFolder) {
  const TempFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder.Path() / "here.txt", "in the folder\n"));
  ProgramCall call;
  call.program = "cat";
  call.arguments = {"here.txt"};
  call.folder = folder.Path();
  // The bare name here.txt is looked up in the child's current folder, so the text arrives only if
  // the child changed folder before it ran cat.
  EXPECT_EQ(RunProgram(call).standardOutput, "in the folder\n");
}

TEST(RunProgram, FeedsItsInputAndKeepsBothStreamsApartEvenWhenTheyAreLarge) {
  // More than a pipe holds, each way, so that the streams are read while the input is written.
  const std::string input(1 << 20, 'x');
  // The input is 1,048,576 bytes. If all of it were written before anything was read, cat would
  // block on its full output pipe, stop reading, and both sides would wait for ever.
  const ProgramResult copied = Started("cat", {}, input);
  EXPECT_EQ(copied.standardOutput.size(), input.size());
  EXPECT_EQ(copied.standardOutput, input);
  const ProgramResult failed = Started("cat", {"no-such-file"});
  EXPECT_EQ(failed.exitStatus, 1);
  EXPECT_EQ(failed.standardOutput, "");
  EXPECT_NE(failed.standardError.find("no-such-file"), std::string::npos);
}

TEST(RunProgram, JoinsTheErrorStreamToTheOutputOrSendsStreamsToFiles) {
  const TempFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder.Path() / "in.txt", "from a file\n"));
  ProgramCall call;
  call.program = "cat";
  // The "-" makes cat copy its standard input before it complains about the missing file, so the
  // joined text also shows that the order of writing is kept.
  call.arguments = {"-", "no-such-file"};
  call.folder = folder.Path();
  // The parent opens this file itself, and call.folder applies only to the child, so the path is
  // built from the folder and not given as a bare name.
  call.inputFile = folder.Path() / "in.txt";
  call.errorsJoinOutput = true;
  const ProgramResult joined = RunProgram(call);
  // rfind from position 0 can match only at the start, so this checks the beginning and leaves the
  // wording of cat's message open.
  EXPECT_EQ(joined.standardOutput.rfind("from a file\ncat: ", 0), 0u) << joined.standardOutput;
  EXPECT_EQ(joined.standardError, "");

  // Must be cleared for the second run: RunProgram looks at it before errorFile and would
  // otherwise never open err.txt.
  call.errorsJoinOutput = false;
  call.outputFile = folder.Path() / "out.txt";
  call.errorFile = folder.Path() / "err.txt";
  const ProgramResult toFiles = RunProgram(call);
  EXPECT_EQ(toFiles.exitStatus, 1);
  EXPECT_EQ(toFiles.standardOutput, "");
  EXPECT_EQ(ReadWholeFile(folder.Path() / "out.txt"), "from a file\n");
  EXPECT_NE(ReadWholeFile(folder.Path() / "err.txt").find("no-such-file"), std::string::npos);
}

TEST(RunProgram, TellsAnExitStatusASignalAndAProgramThatCannotRun) {
  EXPECT_EQ(Started("sh", {"-c", "exit 7"}).exitStatus, 7);
  // $$ is the shell's own process id, so the shell kills itself and ends by a signal, without an
  // exit status.
  const ProgramResult killed = Started("sh", {"-c", "kill -KILL $$"});
  EXPECT_EQ(killed.exitStatus, -1);
  EXPECT_EQ(killed.signal, SIGKILL);
  // Here exec fails in the child, which sends its errno back through the report pipe. The child's
  // own exit status 127 is not passed on, so exitStatus stays -1.
  const ProgramResult missing = Started("/no/such/program", {});
  EXPECT_EQ(missing.exitStatus, -1);
  EXPECT_NE(missing.failure.find("/no/such/program"), std::string::npos);
  const TempFolder folder;
  ProgramCall call;
  // A program that can be found, so that the failure comes from changing to the missing folder,
  // the step before exec.
  call.program = "true";
  call.folder = folder.Path() / "missing";
  EXPECT_NE(RunProgram(call).failure, "");
}

TEST(TempFolder, EachIsAFreshFolderOfItsOwnRemovedAfterwards) {
  // Outlives the block below, so that the path can still be checked once both folders are gone.
  std::filesystem::path kept;
  {
    const TempFolder one, two;
    EXPECT_NE(one.Path(), two.Path());
    EXPECT_TRUE(std::filesystem::is_empty(one.Path()));
    EXPECT_NE(one.Path().filename().string().find("EachIsAFreshFolder"), std::string::npos);
    // The file lies in a subfolder that does not exist yet, so the removal has a nested tree to
    // clear and not just an empty folder.
    ASSERT_TRUE(WriteWholeFile(one.Path() / "a/b.txt", "x"));
    kept = one.Path();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(SameText, NamesTheFirstDifferingLineWithBothVersions) {
  struct Case {
    const char* actual;
    const char* expected;
    const char* message;  // empty when the texts agree
  };
  // The third and fourth cases keep two things apart: a line that is missing altogether, and a
  // last line that is there but lacks its line end. The tab case shows that control characters are
  // spelled out in the message.
  const Case kCases[] = {
      {"a\nb\n", "a\nb\n", ""},
      {"a\nb\nc\n", "a\nB\nc\n", "first difference in line 2: actual 'b', expected 'B'"},
      {"a\n", "a\nb\n", "first difference in line 2: actual (none), expected 'b'"},
      {"a\nb", "a\nb\n", "first difference in line 2: actual 'b' (no line end), expected 'b'"},
      {"tab\there\n", "tab here\n",
       "first difference in line 1: actual 'tab\\x09here', expected 'tab here'"},
  };
  for (const Case& c : kCases) {
    const auto same = SameText(c.actual, c.expected);
    // An empty message in the table stands for texts that agree, so one column gives both the
    // result and its wording.
    EXPECT_EQ(static_cast<bool>(same), *c.message == '\0') << c.actual;
    EXPECT_EQ(std::string(same.message()), c.message);
  }
}

TEST(ParseTrace, FlattensEachLineToPathsAndTheValuesAsWritten) {
  // Covers the path forms: an index in brackets for arrays, a dot for members, and both together
  // in shots[0].x. An empty array has no values and so leaves no field.
  const Trace trace = ParseTrace(
      "{\"frame\":1,\"key\":\"q\\u00E0\\\"\",\"shots\":[{\"x\":-5,\"y\":0}],\"cheats\":[1,0]}\n"
      "{\"frame\":2,\"empty\":[],\"nested\":{\"in\":{\"deep\":3}}}\n");
  ASSERT_EQ(trace.error, "");
  ASSERT_EQ(trace.frames.size(), 2u);
  const std::vector<std::pair<std::string, std::string>> first = {
      {"frame", "1"},      {"key", "\"q\\u00E0\\\"\""}, {"shots[0].x", "-5"},
      {"shots[0].y", "0"}, {"cheats[0]", "1"},          {"cheats[1]", "0"}};
  EXPECT_EQ(trace.frames[0].fields, first);
  // Find and the field list keep the value as written, with quotes and escapes; Text decodes it,
  // here to three bytes: q, 0xE0 and a quote.
  EXPECT_EQ(trace.frames[0].Text("key"), "q\xE0\"");
  EXPECT_EQ(trace.frames[0].Int("shots[0].x"), -5);
  EXPECT_EQ(trace.frames[1].Find("nested.in.deep"), "3");
  EXPECT_EQ(trace.frames[1].Find("empty"), std::nullopt);
}

TEST(ParseTrace, NamesTheFirstLineThatIsNoObject) {
  // Each text has a good first line, then in turn: a missing value, an array in place of an
  // object, text after the object, a character one past 0xFF, and an empty line.
  const char* const kBroken[] = {"{\"a\":1}\n{\"a\":}\n", "{\"a\":1}\n[1]\n",
                                 "{\"a\":1}\n{\"a\":1} x\n", "{\"a\":1}\n{\"a\":\"\\u0100\"}\n",
                                 "{\"a\":1}\n\n"};
  for (const char* text : kBroken) {
    const Trace trace = ParseTrace(text);
    EXPECT_EQ(trace.error.rfind("line 2: ", 0), 0u) << text << " gives " << trace.error;
    // The good line before the broken one is kept.
    EXPECT_EQ(trace.frames.size(), 1u) << text;
  }
}

TEST(SameTrace, NamesTheFrameTheFieldAndBothValuesOfTheFirstDifference) {
  const std::string expected =
      "{\"frame\":1,\"shots\":[{\"x\":5}],\"key\":\"\"}\n{\"frame\":2,\"shots\":[{\"x\":10}],"
      "\"key\":\"q\"}\n";
  struct Case {
    std::string actual;
    const char* message;
  };
  // Frames are compared in order before their number is: the third actual lacks frame 2 as well,
  // yet its missing key in frame 1 is what gets named. In the second, x and key both differ and
  // only x, the earlier field, is told. The last has equal values in another order, which still
  // counts as a difference.
  const Case kCases[] = {
      {expected, ""},
      {"{\"frame\":1,\"shots\":[{\"x\":5}],\"key\":\"\"}\n{\"frame\":2,\"shots\":[{\"x\":11}],"
       "\"key\":\"a\"}\n",
       "frame line 2 (\"frame\":2), field shots[0].x: actual 11, expected 10"},
      {"{\"frame\":1,\"shots\":[{\"x\":5}]}\n",
       "frame line 1 (\"frame\":1), field key: actual has none, expected \"\""},
      {"{\"frame\":1,\"shots\":[{\"x\":5}],\"key\":\"\"}\n",
       "actual has 1 frames, expected 2; first one lacking: frame line 2 (\"frame\":2)"},
      {"{\"frame\":1,\"shots\":[{\"x\":5}],\"key\":\"\",\"more\":1}\n",
       "frame line 1 (\"frame\":1), field more: actual 1, expected has none"},
      {"{\"frame\":1,\"key\":\"\",\"shots\":[{\"x\":5}]}\n{\"frame\":2,\"shots\":[{\"x\":10}],"
       "\"key\":\"q\"}\n",
       "frame line 1 (\"frame\":1): the same values, written differently: actual "
       "{\"frame\":1,\"key\":\"\",\"shots\":[{\"x\":5}]}, expected "
       "{\"frame\":1,\"shots\":[{\"x\":5}],\"key\":\"\"}"},
  };
  for (const Case& c : kCases) {
    const auto same = SameTrace(ParseTrace(c.actual), ParseTrace(expected));
    EXPECT_EQ(static_cast<bool>(same), *c.message == '\0') << c.actual;
    EXPECT_EQ(std::string(same.message()), c.message);
  }
}

// A small picture for the tests to alter: 4 x 3 at one byte a pixel makes 12 bytes, each an index
// into the two palette entries.
PngPicture Picture() {
  PngPicture picture;
  picture.width = 4;
  picture.height = 3;
  picture.bitDepth = 8;
  picture.colourType = 3;
  picture.palette = {{0, 0, 0}, {255, 128, 1}};
  picture.pixels.assign(12, 0);
  return picture;
}

TEST(SamePicture, NamesTheFirstDifferingPixelAndPaletteEntry) {
  EXPECT_TRUE(SamePicture(Picture(), Picture()));
  PngPicture pixels = Picture();
  pixels.pixels[6] = 1;  // (2, 1)
  // Index 11 is pixel (3, 2), the last one. It is only counted, as the message names the first
  // difference alone.
  pixels.pixels[11] = 1;
  EXPECT_EQ(std::string(SamePicture(pixels, Picture()).message()),
            "first differing pixel (2, 1): actual 1, expected 0 (2 differ)");
  PngPicture palette = Picture();
  palette.palette[1] = {255, 128, 2};
  EXPECT_EQ(std::string(SamePicture(palette, Picture()).message()),
            "first differing palette entry 1: actual #FF8002, expected #FF8001");
  PngPicture both = pixels;
  // Entry 0 is left and agrees, so the palette part tells only of the sizes and names no entry.
  both.palette.pop_back();
  EXPECT_EQ(std::string(SamePicture(both, Picture()).message()),
            "first differing pixel (2, 1): actual 1, expected 0 (2 differ); actual palette of 1 "
            "entries, expected 2");
  PngPicture wider = Picture();
  // The pixels still number 12, which no longer fits 5 x 3; the sizes are compared first, so the
  // pixels are never reached.
  wider.width = 5;
  EXPECT_EQ(std::string(SamePicture(wider, Picture()).message()), "actual 5 x 3, expected 4 x 3");
}

}  // namespace
}  // namespace quorvane::testing
