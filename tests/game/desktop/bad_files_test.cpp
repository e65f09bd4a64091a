// The program against files that are not what they should be: outputs on a
// full disk or over a size limit, the same file named twice, FIFOs, devices
// and folders where pictures and scripts should be, and a run stopped by a
// signal. Each case runs the real program in a folder of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr const char* kPictures[] = {"main.gif", "player.gif", "bang.gif", "evilbomb.gif",
                                     "bullet.gif"};

// Title, the dialogue answered n, the set-up, frames of play with the craft
// moving and firing, q, and the closing screen's key.
std::string GameScript(int frames = 300) {
  std::string script = "clock 10:00:00.00\nclock-step 3\nkey space\nwait\ntype n\nkey enter\n";
  script += "wait 2\nkey space\nwait\nkey space\nwait\n";
  for (int frame = 0; frame < frames; ++frame) {
    script += frame % 3 == 0 ? "key x\n" : frame % 7 == 0 ? "key a\n" : "key z\n";
    script += "wait\n";
  }
  return script + "key q\nwait\nkey space\nwait\n";
}

// The program under test: the build's, or the one QUORVANE_PROGRAM names
// (tools/test-windows.sh plays the cases that have a Windows meaning through
// Wine).
std::string TheProgram() {
  const char* program = std::getenv("QUORVANE_PROGRAM");
  return program != nullptr && *program != '\0' ? program : QUORVANE_PROGRAM;
}

// A folder with the game's pictures and its script, play.script.
struct GameFolder {
  GameFolder() {
    for (const char* name : kPictures) {
      fs::copy_file(fs::path(QUORVANE_PICTURE_DIR) / name, folder.Path() / name);
    }
    WriteWholeFile(folder.Path() / "play.script", GameScript());
  }
  fs::path operator/(const std::string& name) const { return folder.Path() / name; }

  ProgramResult Run(std::vector<std::string> arguments, long long fileSizeLimit = 0,
                    milliseconds signalAfter = milliseconds(0)) const {
    ProgramCall call;
    call.program = TheProgram();
    call.arguments = std::move(arguments);
    call.folder = folder.Path();
    call.fileSizeLimit = fileSizeLimit;
    call.signalAfter = signalAfter;
    return RunProgram(call);
  }

  TempFolder folder;
};

bool EndsWithWholeLine(const std::string& text) {
  return !text.empty() && text.back() == '\n';
}

// The game up to its set-up, where the sprite sheets load.
constexpr const char* kUpToTheSetUp = "key space\nwait\ntype n\nkey enter\nwait 2\n";

struct BadPathCase {
  std::string name;
  std::function<void(const GameFolder&)> prepare;
  std::vector<std::string> arguments;
  long long fileSizeLimit;
  int status;
  const char* message;  // a line the run must write on standard error
  std::function<void(const GameFolder&, const ProgramResult&)> check;  // what is left on disk
  std::string input = kUpToTheSetUp;  // standard input, for a script read from it
};

void NothingMore(const GameFolder&, const ProgramResult&) {}

// The trace, or the recording, on disk is a run of whole lines.
std::function<void(const GameFolder&, const ProgramResult&)> WholeLines(std::string file) {
  return [file](const GameFolder& game, const ProgramResult&) {
    const std::string text = ReadWholeFile(game / file);
    EXPECT_TRUE(EndsWithWholeLine(text)) << file << " ends in the middle of a line";
  };
}

std::function<void(const GameFolder&)> Nothing() {
  return [](const GameFolder&) {};
}

const std::vector<std::string> kPlay = {"--headless", "--script", "play.script"};

std::vector<std::string> PlayWith(std::vector<std::string> more) {
  std::vector<std::string> arguments = kPlay;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::vector<BadPathCase> Cases() {
  std::vector<BadPathCase> cases = {
      {"trace_on_a_full_disk", Nothing(), PlayWith({"--trace", "/dev/full"}), 0, 5,
       "quorvane: cannot write the trace /dev/full: No space left on device", NothingMore},
      {"recording_on_a_full_disk", Nothing(), PlayWith({"--record", "/dev/full"}), 0, 5,
       "quorvane: cannot write the recording /dev/full: No space left on device", NothingMore},
      {"trace_over_the_size_limit", Nothing(), PlayWith({"--trace", "trace.jsonl"}), 4096, 5,
       "quorvane: cannot write the trace trace.jsonl: File too large",
       [](const GameFolder& game, const ProgramResult& result) {
         WholeLines("trace.jsonl")(game, result);
         EXPECT_LE(fs::file_size(game / "trace.jsonl"), 4096u);
       }},
      {"recording_over_the_size_limit", Nothing(), PlayWith({"--record", "run.script"}), 1024, 5,
       "quorvane: cannot write the recording run.script: File too large",
       [](const GameFolder& game, const ProgramResult& result) {
         WholeLines("run.script")(game, result);
         // What is there replays up to its end, where the script runs out.
         const ProgramResult replay = game.Run({"--headless", "--replay", "run.script"});
         EXPECT_EQ(replay.exitStatus, 3) << replay.standardError;
         EXPECT_EQ(replay.standardError, "script ended while the program waits for a key\n");
       }},
      {"trace_in_a_folder_that_is_not_there", Nothing(), PlayWith({"--trace", "no/trace.jsonl"}), 0,
       2, "quorvane: cannot write the trace no/trace.jsonl: No such file or directory",
       [](const GameFolder& game, const ProgramResult&) { EXPECT_FALSE(fs::exists(game / "no")); }},
      // A file that takes no writes: the open is refused (status 2), or for the
      // superuser, who may open it, the first write is (status 5).
      {"trace_on_a_file_that_takes_no_writes", Nothing(), PlayWith({"--trace", "/proc/version"}), 0,
       geteuid() == 0 ? 5 : 2, "quorvane: cannot write the trace /proc/version: ", NothingMore},
      {"trace_and_recording_in_one_file", Nothing(),
       PlayWith({"--trace", "out.txt", "--record", "./out.txt"}), 0, 2,
       "quorvane: --trace and --record name one file: ./out.txt",
       [](const GameFolder& game, const ProgramResult&) {
         EXPECT_FALSE(fs::exists(game / "out.txt")) << "refused before anything runs";
       }},
      {"trace_and_recording_through_a_link",
       [](const GameFolder& game) { fs::create_symlink("out.txt", game / "link.txt"); },
       PlayWith({"--trace", "out.txt", "--record", "link.txt"}), 0, 2,
       "quorvane: --trace and --record name one file: link.txt", NothingMore},
      {"recording_over_the_script", Nothing(), PlayWith({"--record", "play.script"}), 0, 2,
       "quorvane: the script play.script would be written over by --record",
       [](const GameFolder& game, const ProgramResult&) {
         EXPECT_EQ(ReadWholeFile(game / "play.script"), GameScript());
       }},
      {"script_is_a_folder",
       [](const GameFolder& game) { fs::create_directory(game / "dir"); },
       {"--headless", "--script", "dir"},
       0,
       2,
       "quorvane: cannot read the script dir: it is a folder",
       NothingMore},
      {"script_is_a_device",
       Nothing(),
       {"--headless", "--script", "/dev/zero"},
       0,
       2,
       "quorvane: cannot read the script /dev/zero: it is not a file",
       NothingMore},
      // A pipe is read to its end, as `--script <(make-script)` needs.
      {"script_through_a_pipe",
       Nothing(),
       {"--headless", "--script", "/dev/stdin"},
       0,
       0,
       "",
       NothingMore,
       GameScript()},
  };
  // A FIFO, a folder or nothing as each of the pictures: the load neither blocks nor
  // creates anything. A FIFO is a picture with nothing in it ("Not a GIF87a
  // file.", then the program's own end); a folder cannot be opened, and the
  // stop waits for a key that the script no longer brings.
  for (const char* picture : kPictures) {
    const std::string name = picture;
    const std::string stem = name.substr(0, name.find('.'));
    cases.push_back(
        {"fifo_as_" + stem,
         [name](const GameFolder& game) {
           fs::remove(game / name);
           ASSERT_EQ(mkfifo((game / name).c_str(), 0600), 0);
         },
         kPlay, 0, 0, "",
         [name](const GameFolder& game, const ProgramResult& result) {
           EXPECT_TRUE(fs::is_fifo(game / name));
           if (name == "main.gif") {
             EXPECT_NE(result.standardOutput.find("Not a GIF87a file."), std::string::npos)
                 << result.standardOutput;
           }
         }});
    // A missing picture reads as empty: "Not a GIF87a file.", the program's
    // own end, no file made, and a line saying where it was looked for.
    cases.push_back(
        {"missing_" + stem, [name](const GameFolder& game) { fs::remove(game / name); }, kPlay, 0,
         0, "",
         [name](const GameFolder& game, const ProgramResult& result) {
           EXPECT_FALSE(fs::exists(game / name));
           const std::string line = "quorvane: no " + name + " in " +
                                    fs::canonical(game.folder.Path()).string() +
                                    ", the folder the game reads its pictures from: start it "
                                    "beside its pictures with the installed launcher, quorvane, "
                                    "or with ./play.sh in its source folder\n";
           EXPECT_EQ(result.standardError, line);
           if (name == "main.gif") {
             EXPECT_EQ(result.standardOutput, "Quorvane v1.2 BETA 201202\nNot a GIF87a file.\n");
           }
         }});
    // The splash's stop takes the dialogue's keys as its own and ends the
    // program; a sheet's stop waits for a key after the last one.
    const bool splash = name == "main.gif";
    cases.push_back(
        {"folder_as_" + stem,
         [name](const GameFolder& game) {
           fs::remove(game / name);
           fs::create_directory(game / name);
         },
         {"--headless", "--script", "/dev/stdin"},
         0,
         splash ? 0 : 3,
         splash ? "" : "script ended while the program waits for a key",
         [name, splash](const GameFolder& game, const ProgramResult& result) {
           EXPECT_TRUE(fs::is_directory(game / name));
           if (splash) {
             EXPECT_NE(result.standardOutput.find("Path/File access error"), std::string::npos)
                 << result.standardOutput;
           }
         }});
  }
  return cases;
}

class BadPath : public ::testing::TestWithParam<BadPathCase> {};

TEST_P(BadPath, EndsAtOnceWithItsStatusAndALineSayingWhy) {
  const BadPathCase& c = GetParam();
  GameFolder game;
  c.prepare(game);
  ProgramCall call;
  call.program = TheProgram();
  call.arguments = c.arguments;
  call.folder = game.folder.Path();
  call.fileSizeLimit = c.fileSizeLimit;
  call.input = c.input;
  const ProgramResult result = RunProgram(call);
  ASSERT_EQ(result.failure, "");
  EXPECT_EQ(result.exitStatus, c.status) << result.standardError;
  EXPECT_LT(result.elapsed, milliseconds(1000));
  if (*c.message != '\0') {
    EXPECT_NE(result.standardError.find(c.message), std::string::npos) << result.standardError;
  }
  c.check(game, result);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPath, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Whatever line a recording is cut after, what is left replays: the same
// frames as the run, up to where its keys run out.
TEST(CutRecording, ReplaysUpToItsCut) {
  GameFolder game;
  WriteWholeFile(game / "play.script", GameScript(30));
  const ProgramResult run = game.Run(PlayWith({"--record", "run.script", "--trace", "run.jsonl"}));
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  const std::string recording = ReadWholeFile(game / "run.script");
  const std::string trace = ReadWholeFile(game / "run.jsonl");
  int cuts = 0;
  for (std::size_t end = recording.find('\n'); end != std::string::npos;
       end = recording.find('\n', end + 1)) {
    WriteWholeFile(game / "cut.script", recording.substr(0, end + 1));
    const ProgramResult replay =
        game.Run({"--headless", "--replay", "cut.script", "--trace", "cut.jsonl"});
    const bool whole = end + 1 == recording.size();
    // The program may end before the cut runs out: the last key can be in it.
    ASSERT_TRUE(replay.exitStatus == 3 || replay.exitStatus == 0)
        << "cut after byte " << end << ": " << replay.standardError;
    if (whole) {
      ASSERT_EQ(replay.exitStatus, 0) << replay.standardError;
    }
    // A cut between a poll's keys and its clock readings leaves the last frame
    // with half of what it took; every frame before it is the run's own.
    std::string cutTrace = ReadWholeFile(game / "cut.jsonl");
    if (!whole && !cutTrace.empty()) {
      cutTrace.erase(cutTrace.rfind('\n', cutTrace.size() - 2) + 1);
    }
    ASSERT_EQ(trace.compare(0, cutTrace.size(), cutTrace), 0)
        << "cut after byte " << end << ": the replay's frames differ from the run's";
    ++cuts;
  }
  EXPECT_GT(cuts, 20);
}

// Messages quote names, arguments and script lines with their control bytes
// escaped and cut when long, so that quoting them cannot work the terminal.
TEST(QuotedText, MessagesShowControlBytesEscapedAndLongTextCut) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string script;  // bad.script
    std::string shown;   // a part of standard error
  };
  const std::string title = "\x1B]0;owned\x07\x1B[2J";
  const Case cases[] = {
      {"script_command",
       {"--headless", "--script", "bad.script"},
       title + "\n",
       "bad.script:1: unknown command '\\e]0;owned\\x07\\e[2J'"},
      {"script_key",
       {"--headless", "--script", "bad.script"},
       "key a " + title + "\n",
       "bad.script:1: unknown key name '\\e]0;owned\\x07\\e[2J'"},
      {"ten_megabyte_line",
       {"--headless", "--script", "bad.script"},
       std::string(10'000'000, 'w') + "\n",
       "bad.script:1: unknown command '" + std::string(512, 'w') + "...'"},
      {"script_name", {"--headless", "--script", title}, "", "cannot read the script \\e]0;owned"},
      {"trace_name",
       {"--headless", "--script", "bad.script", "--trace", title + "/t.jsonl"},
       "wait\n",
       "cannot write the trace \\e]0;owned\\x07\\e[2J/t.jsonl: "},
      {"option", {"--" + title}, "", "unknown option '--\\e]0;owned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    WriteWholeFile(game / "bad.script", c.script);
    const ProgramResult result = game.Run(c.arguments);
    EXPECT_EQ(result.exitStatus, 2) << result.standardError;
    EXPECT_NE(result.standardError.find(c.shown), std::string::npos) << result.standardError;
    EXPECT_LT(result.standardError.size(), 2000u);
    for (const char byte : result.standardError) {
      ASSERT_TRUE(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20) << result.standardError;
    }
  }
}

// Started with standard error closed, the program writes its messages
// nowhere rather than into the first file it opens: the trace of a run whose
// type-ahead overflows is the same as with standard error open.
TEST(ClosedStandardError, MessagesStayOutOfTheTrace) {
  GameFolder game;
  std::string script = GameScript(20);
  script.insert(script.rfind("key q"), "key a a a a a a a a a a a a a a a a a a a a\nwait\n");
  WriteWholeFile(game / "play.script", script);
  ProgramCall call;
  call.program = QUORVANE_PROGRAM;
  call.folder = game.folder.Path();
  call.arguments = PlayWith({"--trace", "open.jsonl"});
  const ProgramResult open = RunProgram(call);
  ASSERT_EQ(open.exitStatus, 0) << open.standardError;
  ASSERT_NE(open.standardError.find("type-ahead full"), std::string::npos) << open.standardError;
  call.arguments = PlayWith({"--trace", "closed.jsonl"});
  call.errorClosed = true;
  const ProgramResult closed = RunProgram(call);
  EXPECT_EQ(closed.exitStatus, 0);
  EXPECT_TRUE(SameText(ReadWholeFile(game / "closed.jsonl"), ReadWholeFile(game / "open.jsonl")));
}

// A run asked to end by a signal ends as the program's own end does, and what
// it wrote is whole: the recording replays the very frames of the trace.
TEST(Signals, AHeadlessRunEndsCleanlyOnSigterm) {
  GameFolder game;
  WriteWholeFile(game / "long.script",
                 "key space\nwait\ntype n\nkey enter\nwait 2\nkey space\n"
                 "wait\nkey space\nwait 900000000\n");
  const ProgramResult run = game.Run(
      {"--headless", "--script", "long.script", "--trace", "run.jsonl", "--record", "run.script"},
      0, milliseconds(300));
  EXPECT_EQ(run.exitStatus, 0) << run.standardError << " signal " << run.signal;
  EXPECT_LT(run.elapsed, milliseconds(1300));
  const std::string trace = ReadWholeFile(game / "run.jsonl");
  ASSERT_TRUE(EndsWithWholeLine(trace));
  const ProgramResult replay =
      game.Run({"--headless", "--replay", "run.script", "--trace", "replay.jsonl"});
  EXPECT_EQ(replay.exitStatus, 3) << replay.standardError;
  EXPECT_TRUE(SameText(ReadWholeFile(game / "replay.jsonl"), trace));
}

// A hangup that the program was started with ignored, as under nohup, stays
// ignored: the run goes on to the end of its script.
TEST(Signals, AHangupIgnoredAtTheStartStaysIgnored) {
  GameFolder game;
  WriteWholeFile(game / "long.script", "clock 10:00:00.00\nwait 20000000\n");
  ProgramCall call;
  call.program = QUORVANE_PROGRAM;
  call.arguments = {"--headless", "--script", "long.script"};
  call.folder = game.folder.Path();
  call.ignoredSignals = {SIGHUP};
  call.signalAfter = milliseconds(200);
  call.signalToSend = SIGHUP;
  const ProgramResult run = RunProgram(call);
  EXPECT_EQ(run.exitStatus, 3) << run.standardError << " signal " << run.signal;
  EXPECT_EQ(run.standardError, "script ended while the program waits for a key\n");
}

}  // namespace
}  // namespace quorvane::testing
