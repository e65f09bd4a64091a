// Renders that must not write where they should not: names that FFmpeg would
// take as URLs, links where the video or an earlier version's temporary file
// would go, FIFOs, devices, size limits, long names; and runs with no frame to
// show. Each case renders a short run with the real program in a folder of its
// own and looks at everything the folder holds afterwards.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/machine/video/decoded_video.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPictures[] = {"main.gif", "player.gif", "bang.gif", "evilbomb.gif",
                                     "bullet.gif"};

// The title, the dialogue answered n, the set-up, 20 frames of play, q and
// the closing screen.
constexpr const char* kRun =
    "clock 10:00:00.00\nkey space\nwait\ntype n\nkey enter\nwait 2\nkey space\nwait\n"
    "key space\nwait 20\nkey q\nwait\nkey space\nwait\n";

// A listener on the loopback interface that no one should reach: after the
// run, a connection waiting in its queue is one the program made.
class Listener {
 public:
  Listener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no listener on the loopback interface";
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() {
    if (socket_ >= 0) ::close(socket_);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int Port() const { return port_; }
  bool Reached() const {
    const int connection = ::accept(socket_, nullptr, nullptr);
    if (connection < 0) return false;
    ::close(connection);
    return true;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
};

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
  return text;
}

// A folder with the pictures, the run and a file that no render may touch.
// In names, PORT stands for the port of the folder's listener.
struct Folder {
  Folder() {
    for (const char* name : kPictures) {
      fs::copy_file(fs::path(QUORVANE_PICTURE_DIR) / name, folder.Path() / name);
    }
    WriteWholeFile(folder.Path() / "run.script", kRun);
    WriteWholeFile(folder.Path() / "victim.txt", "not a video\n");
  }
  std::string WithPort(const std::string& text) const {
    return Replaced(text, "PORT", std::to_string(listener.Port()));
  }
  fs::path operator/(const std::string& name) const { return folder.Path() / WithPort(name); }

  // Everything in the folder and below but the pictures, sorted; folders end in '/'.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      const std::string name = entry.path().lexically_relative(folder.Path()).string();
      if (std::find(std::begin(kPictures), std::end(kPictures), name) != std::end(kPictures)) {
        continue;
      }
      entries.push_back(name + (entry.is_directory() && !entry.is_symlink() ? "/" : ""));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  Listener listener;
  TempFolder folder;
};

using Prepare = std::function<void(const Folder&)>;

Prepare Link(std::string name, std::string target) {
  return [name, target](const Folder& folder) { fs::create_symlink(target, folder / name); };
}

Prepare MakeFolder(std::string name) {
  return [name](const Folder& folder) { fs::create_directories(folder / name); };
}

Prepare MakeFifo(std::string name) {
  return [name](const Folder& folder) { ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0); };
}

void Nothing(const Folder&) {}

struct NameCase {
  std::string name;
  Prepare prepare;
  std::string video;
  long long fileSizeLimit;
  int status;
  std::string message;  // a line that standard error holds
  // What the folder holds afterwards besides the pictures, run.script and
  // victim.txt, both of which stay as they were.
  std::vector<std::string> left;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<NameCase> Cases() {
  const std::string longName =
      std::string(251, 'n') + ".mkv";  // 255 bytes, the most a name may have
  std::vector<NameCase> cases = {
      {"pipe_url", Nothing, "pipe:1.mkv", 0, 0, "wrote pipe:1.mkv", {"pipe:1.mkv"}},
      {"file_url", Nothing, "file:o.mp4", 0, 0, "wrote file:o.mp4", {"file:o.mp4"}},
      {"http_url",
       MakeFolder("http:/127.0.0.1:PORT"),
       "http://127.0.0.1:PORT/x.mkv",
       0,
       0,
       "wrote http://127.0.0.1:PORT/x.mkv",
       {"http:/", "http:/127.0.0.1:PORT/", "http:/127.0.0.1:PORT/x.mkv"}},
      {"http_url_with_no_such_folder",
       Nothing,
       "http://127.0.0.1:PORT/x.mkv",
       0,
       2,
       "cannot write the video http://127.0.0.1:PORT/x.mkv: No such file or directory",
       {}},
      // Where an earlier version wrote its temporary file: a link there to a
      // file, or to the recording being replayed, is left alone.
      {"link_to_a_file_at_the_temporary_name",
       Link("o.mp4.tmp", "victim.txt"),
       "o.mp4",
       0,
       0,
       "wrote o.mp4",
       {"o.mp4", "o.mp4.tmp"}},
      {"link_to_the_recording_at_the_temporary_name",
       Link("o.mkv.tmp", "run.script"),
       "o.mkv",
       0,
       0,
       "wrote o.mkv",
       {"o.mkv", "o.mkv.tmp"}},
      {"folder_at_the_temporary_name",
       MakeFolder("d.mp4.tmp"),
       "d.mp4",
       0,
       0,
       "wrote d.mp4",
       {"d.mp4", "d.mp4.tmp/"}},
      // A link named as the video is replaced by the video; what it led to
      // stays as it was.
      {"link_as_the_video",
       Link("o.webm", "victim.txt"),
       "o.webm",
       0,
       0,
       "wrote o.webm",
       {"o.webm"}},
      {"longest_name", Nothing, longName, 0, 0, "wrote " + longName, {longName}},
      // The name's control bytes are shown escaped.
      {"escape_sequence_in_the_name",
       Nothing,
       "\x1B[2J.mkv",
       0,
       0,
       "quorvane: wrote \\e[2J.mkv: ",
       {"\x1B[2J.mkv"}},
      {"fifo_as_the_video",
       MakeFifo("o.mkv"),
       "o.mkv",
       0,
       2,
       "quorvane: cannot write the video o.mkv: it is not a file",
       {"o.mkv"}},
  };
  // A device refuses at once, and a size limit fails the first write, alike
  // for every container.
  for (const char* extension : {"mp4", "webm", "mkv"}) {
    const std::string device = std::string("full.") + extension;
    cases.push_back({std::string("device_as_the_") + extension,
                     Link(device, "/dev/full"),
                     device,
                     0,
                     2,
                     "quorvane: cannot write the video " + device + ": it is not a file",
                     {device}});
    const std::string limited = std::string("limited.") + extension;
    cases.push_back({std::string("size_limit_zero_for_") + extension,
                     Nothing,
                     limited,
                     ProgramCall::kNothingWritten,
                     4,
                     "quorvane: cannot write the video " + limited + ": File too large",
                     {}});
  }
  return cases;
}

class VideoName : public ::testing::TestWithParam<NameCase> {};

TEST_P(VideoName, IsAFileOfThatNameAndNothingElse) {
  const NameCase& c = GetParam();
  Folder folder;
  const auto withPort = [&folder](const std::string& text) { return folder.WithPort(text); };
  c.prepare(folder);
  ProgramCall call;
  call.program = QUORVANE_PROGRAM;
  call.arguments = {"--replay", "run.script", "--video", withPort(c.video), "--video-scale", "1"};
  call.folder = folder.folder.Path();
  call.fileSizeLimit = c.fileSizeLimit;
  const ProgramResult result = RunProgram(call);
  ASSERT_EQ(result.failure, "");
  EXPECT_EQ(result.exitStatus, c.status) << result.standardError;
  EXPECT_NE(result.standardError.find(withPort(c.message)), std::string::npos)
      << result.standardError;
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_FALSE(folder.listener.Reached()) << "the program connected to the network";

  std::vector<std::string> left = {"run.script", "victim.txt"};
  for (const std::string& entry : c.left) left.push_back(withPort(entry));
  std::sort(left.begin(), left.end());
  EXPECT_EQ(folder.Entries(), left);
  EXPECT_EQ(ReadWholeFile(folder / "run.script"), kRun);
  EXPECT_EQ(ReadWholeFile(folder / "victim.txt"), "not a video\n");
  if (c.status == 0) {
    const fs::path video = folder / c.video;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(video)));
    // "file:" makes FFmpeg take the name that follows as a file's.
    const DecodedVideo decoded = DecodeVideo("file:" + video.string());
    EXPECT_EQ(decoded.failure, "");
    EXPECT_GT(decoded.frameTimes.size(), 20u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoName, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// Runs that show no frame, and a render stopped before its first: each is
// told in a line, and no file is left.
struct EmptyCase {
  std::string name;
  Prepare prepare;
  std::string run;                // the recording
  std::vector<std::string> more;  // more arguments
  std::chrono::milliseconds signalAfter;
  int status;
  std::vector<std::string> messages;  // lines that standard error holds
  std::vector<std::string> left;      // besides the pictures, run.script and victim.txt
};

void PrintTo(const EmptyCase& c, std::ostream* out) {
  *out << c.name;
}

std::string WithLoneCarriageReturns(std::string text) {
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

const EmptyCase kEmptyCases[] = {
    {"empty_recording",
     Nothing,
     "",
     {},
     std::chrono::milliseconds(0),
     4,
     {"quorvane: cannot make the video o.mp4: the run ends before its first frame"},
     {}},
    {"pictures_missing",
     [](const Folder& folder) {
       for (const char* picture : kPictures) fs::remove(folder / picture);
     },
     kRun,
     {},
     std::chrono::milliseconds(0),
     4,
     {"Not a GIF87a file.\n", "quorvane: no main.gif in ",
      "quorvane: cannot make the video o.mp4: the run ends before its first frame"},
     {}},
    // A lone carriage return ends a line as a line feed does.
    {"lines_ending_in_lone_carriage_returns",
     Nothing,
     WithLoneCarriageReturns(kRun),
     {},
     std::chrono::milliseconds(0),
     0,
     {"quorvane: wrote o.mp4: [####################] "},
     {"o.mp4"}},
    // The title held so long that counting its frames before the render
    // takes far longer than the signal's wait.
    {"signal_while_counting",
     Nothing,
     "clock 10:00:00.00\nwait 900000000\n",
     {},
     std::chrono::milliseconds(500),
     0,
     {"quorvane: stopped before the first frame (asked to end); no video written"},
     {}},
    // A recording that cannot be written ends the run before its first frame.
    {"recording_on_a_full_disk",
     Nothing,
     kRun,
     {"--record", "/dev/full"},
     std::chrono::milliseconds(0),
     5,
     {"quorvane: cannot write the recording /dev/full: No space left on device",
      "quorvane: stopped before the first frame (the trace or the recording could not be written); "
      "no video written"},
     {}},
};

class EmptyRender : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyRender, IsToldAndLeavesNoFile) {
  const EmptyCase& c = GetParam();
  Folder folder;
  WriteWholeFile(folder / "run.script", c.run);
  c.prepare(folder);
  ProgramCall call;
  call.program = QUORVANE_PROGRAM;
  call.arguments = {"--replay", "run.script", "--video", "o.mp4", "--video-scale", "1"};
  call.arguments.insert(call.arguments.end(), c.more.begin(), c.more.end());
  call.folder = folder.folder.Path();
  call.signalAfter = c.signalAfter;
  call.signalToSend = SIGINT;
  const ProgramResult result = RunProgram(call);
  ASSERT_EQ(result.failure, "");
  EXPECT_EQ(result.exitStatus, c.status) << result.standardError << " signal " << result.signal;
  for (const std::string& message : c.messages) {
    EXPECT_NE(result.standardError.find(message), std::string::npos) << result.standardError;
  }
  std::vector<std::string> left = {"run.script", "victim.txt"};
  left.insert(left.end(), c.left.begin(), c.left.end());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(folder.Entries(), left);
  if (c.status == 0 && !c.left.empty()) {
    const DecodedVideo decoded = DecodeVideo((folder / "o.mp4").string());
    EXPECT_EQ(decoded.failure, "");
    EXPECT_GT(decoded.frameTimes.size(), 20u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyRender, ::testing::ValuesIn(kEmptyCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvane::testing
