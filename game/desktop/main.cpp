// The program on the desktop: reads the command line, makes the host (a
// window, or a script without one) and runs the game on it.
#include <unistd.h>

#include <cwctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/desktop/command_line.h"
#include "game/desktop/exit_status.h"
#include "game/desktop/process_start.h"
#include "game/desktop/settings_file.h"
#include "game/run_program.h"
#include "game/trace_writer.h"
#include "machine/headless/headless_host.h"
#include "machine/host_kit/line_file.h"
#include "machine/host_kit/png_snapshot.h"
#if QUORVANE_WINDOW_MODULE
#include "machine/host_kit/program_module.h"
#endif
#include "machine/host_kit/recording_host.h"
#include "machine/host_kit/replay_host.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_file.h"
#include "machine/host_kit/script_player.h"
#include "machine/host_support/termination.h"
#include "machine/machine.h"
#include "machine/printable_text.h"
#include "machine/program_end.h"
#include "machine/sdl/sdl_host.h"
#if QUORVANE_VIDEO
#include "machine/video/render_host.h"
#include "machine/video/render_progress.h"
#include "machine/video/video_format.h"
#include "machine/video/video_part.h"
#include "machine/video/video_recorder.h"
#include "machine/video/video_threads.h"
#include "machine/video/window_capture.h"
#endif

namespace quorvane {
namespace {

namespace fs = std::filesystem;

int Refuse(const std::string& message) {
  std::cerr << "quorvane: " << message << "\n";
  return kRefusedStatus;
}

// Where a name leads once its links are followed, also a link to a file that
// is not there yet.
fs::path Place(const std::string& name) {
  std::error_code error;
  fs::path place = fs::absolute(name, error);
  for (int hops = 0; hops < 40 && fs::is_symlink(place, error); ++hops) {
    const fs::path target = fs::read_symlink(place, error);
    if (error) break;
    place = target.is_absolute() ? target : place.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(place, error);
  return error ? place.lexically_normal() : resolved;
}

// The place as Windows finds it: a name in any case of its letters.
fs::path AsLooked(const fs::path& place) {
#ifdef _WIN32
  std::wstring name = place.native();
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return name;
#else
  return place;
#endif
}

// Whether two names stand for one file: the same file already there (also
// through a hard link), or the same place once folders and links are followed.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) || AsLooked(Place(a)) == AsLooked(Place(b));
}

// What the command line names twice among the files the run reads and writes,
// if anything: two streams into one file would mix, and an output over the
// script would empty it before it is read.
std::optional<std::string> FileNamedTwice(const CommandLine& options) {
  const std::string& script = options.scriptFile;
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--trace", &options.traceFile},
      {"--record", &options.recordFile},
      {"--video", &options.videoFile},
  };
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    const auto& [name, file] = outputs[i];
    if (file->empty()) continue;
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      const auto& [otherName, other] = outputs[j];
      if (!other->empty() && SameFile(*file, *other)) {
        return std::string(name) + " and " + otherName + " name one file: " + PrintableText(*other);
      }
    }
    if (!script.empty() && SameFile(*file, script)) {
      return "the script " + PrintableText(script) + " would be written over by " + name;
    }
  }
  return std::nullopt;
}

// An output file of the run, created before anything runs; null when the
// command line names none.
std::unique_ptr<LineFile> CreateOutput(const std::string& what, const std::string& path,
                                       std::string& failure) {
  if (path.empty()) return nullptr;
  auto file = std::make_unique<LineFile>(what, path, std::cerr);
  std::string reason;
  if (!file->Open(reason))
    failure = "cannot write " + what + " " + PrintableText(path) + ": " + reason;
  return file;
}

// Says where the picture whose absence ended the run was looked for, and how
// the game is started beside its pictures.
void TellMissingPicture(const std::string& name) {
  std::error_code error;
  const fs::path folder = fs::absolute(name, error).parent_path();
#ifdef _WIN32
  // Windows looks beside the program too (image/picture_place.h).
  std::cerr << "quorvane: no " << PrintableText(fs::path(name).filename().string()) << " in "
            << PrintableText(folder.string())
            << " nor in the folder of quorvane.exe: keep the five pictures beside quorvane.exe\n";
#else
  std::cerr << "quorvane: no " << PrintableText(fs::path(name).filename().string()) << " in "
            << PrintableText(folder.string())
            << ", the folder the game reads its pictures from: start it beside its pictures with "
               "the installed launcher, quorvane, or with ./play.sh in its source folder\n";
#endif
}

#if QUORVANE_VIDEO
// A render of the run to a video, in the place of the window.
struct VideoRender {
  VideoRender(const std::string& path, const VideoSettings& settings, VideoPart part,
              std::int64_t totalFrames)
      : recorder(settings, part),
        progress(std::cerr, isatty(STDERR_FILENO) == 1, path, totalFrames) {}

  std::unique_ptr<Host> MakeHost(ScriptPlayer& player) {
    return std::make_unique<RenderHost>(player, &recorder, &progress, std::cerr);
  }

  VideoRecorder recorder;
  RenderProgress progress;
};

// What the run of the script shows, from a run that only counts its frames:
// the script's snapshots are left out, so that nothing is written.
struct CountedRun {
  std::int64_t frames = 0;
  std::string printed;         // what the run printed, such as a picture's fault
  std::string missingPicture;  // the picture whose absence ended the run, if one did
};

// The commands of a script but its snapshots.
class WithoutSnapshots final : public ScriptSource {
 public:
  explicit WithoutSnapshots(ScriptSource& commands) : commands_(commands) {}
  std::optional<ScriptCommand> Next() override {
    std::optional<ScriptCommand> command = commands_.Next();
    while (command && std::holds_alternative<command::Snap>(*command)) command = commands_.Next();
    return command;
  }

 private:
  ScriptSource& commands_;
};

CountedRun CountRun(ScriptFile& script) {
  WithoutSnapshots quiet(script.Commands());
  std::ostringstream unheard;
  ScriptPlayer player(quiet, ".", unheard);
  RenderHost counter(player, nullptr, nullptr, unheard);
  std::string missingPicture;
  try {
    Machine machine(counter);
    RunProgram(machine);
  } catch (const ProgramEnd& end) {
    missingPicture = end.missingFile;
  }
  return {counter.Frames(), counter.Printed(), missingPicture};
}

// Why a render stopped before its run's end, from the run's status; empty
// when it did not.
std::string CutShortBy(int status) {
  if (status == kOutputFailedStatus) return "the trace or the recording could not be written";
  if (status == kSnapshotFailedStatus) return "a snapshot could not be written";
  if (TerminationRequested()) return "asked to end";
  return "";
}
#else
struct VideoRender {
  std::unique_ptr<Host> MakeHost(ScriptPlayer&) { return nullptr; }
};
#endif

// The window's host, from its module where there is one: a headless run
// never loads SDL.
std::unique_ptr<Host> OpenWindowHost(const WindowOptions& options, const PlayerSettings& settings) {
#if QUORVANE_WINDOW_MODULE
  std::string failure;
  const auto maker =
      reinterpret_cast<WindowHostMaker>(ModuleEntry(kWindowModule, kWindowModuleEntry, failure));
  if (maker == nullptr) {
    std::cerr << "quorvane: cannot open the window: " << failure << "\n";
    return nullptr;
  }
  return std::unique_ptr<Host>(maker(&options, &settings));
#else
  return MakeSdlHost(options, settings);
#endif
}

// Plays the run on its hosts and gives its exit status. Every end of the
// program, also one inside a host, arrives here as a ProgramEnd. With a
// render, the run goes into its video and no window opens.
int Play(const CommandLine& options, ScriptFile* script, LineFile* traceFile, LineFile* recordFile,
         VideoRender* render) {
  std::unique_ptr<ScriptPlayer> player;
  if (script) {
    player = std::make_unique<ScriptPlayer>(script->Commands(), options.snapDirectory, std::cerr);
  } else if (options.headless) {
    player = std::make_unique<ScriptPlayer>(std::vector<ScriptCommand>(), options.snapDirectory,
                                            std::cerr);
  }
  // The window's captures take the run's recording so far, kept here (unused
  // where videos are not built).
  std::ostringstream runSoFar;
  std::unique_ptr<RecordingHost> runRecorder;
  [[maybe_unused]] const auto recordingSoFar = [&runSoFar, &runRecorder] {
    return runRecorder ? runSoFar.str() + runRecorder->PendingLines() : std::string();
  };
  // The window writes its screenshots as PNG files and captures into videos.
  // Screenshots and captures go where the snapshots go: the launcher of an
  // installed game runs it in its pictures' folder, which the player may not
  // write, and names the folder it was started from instead.
  WindowOptions windowOptions = options.window;
  windowOptions.writePicture = WritePngSnapshot;
  windowOptions.shotFolder = options.snapDirectory;
#if QUORVANE_VIDEO
  WindowCapture capture(recordingSoFar, options.snapDirectory);
  windowOptions.capture = &capture;
#endif
  std::unique_ptr<Host> window;
  if (!options.headless && !render) {
    window = OpenWindowHost(windowOptions, options.player);
    if (!window) return kNoWindowStatus;
  }
  // A script in a window is watched there: the window shows and paces the run.
  std::unique_ptr<Host> host;
  if (render) {
    host = render->MakeHost(*player);
  } else if (!window) {
    host = std::make_unique<HeadlessHost>(*player, std::cout, std::cerr);
  } else if (player) {
    host = std::make_unique<ReplayHost>(*window, *player);
  }
  Host& runHost = host ? *host : *window;
  if (window) runRecorder = std::make_unique<RecordingHost>(runHost, runSoFar);
  Host& recordedHost = runRecorder ? *runRecorder : runHost;
  std::unique_ptr<TraceWriter> trace;
  if (traceFile) trace = std::make_unique<TraceWriter>(traceFile->Stream());

  int status = 0;
  std::unique_ptr<RecordingHost> recorder;
  try {
    // The recording's first line is written at once.
    if (recordFile) recorder = std::make_unique<RecordingHost>(recordedHost, recordFile->Stream());
    Machine machine(recorder ? *recorder : recordedHost);
    RunProgram(machine, trace.get());
  } catch (const ProgramEnd& end) {
    status = end.exitStatus;
    if (!end.missingFile.empty()) TellMissingPicture(end.missingFile);
  }
  // The end of a recording is written once the run is over, whatever ended it.
  try {
    if (recorder) recorder->Finish();
  } catch (const ProgramEnd& end) {
    status = end.exitStatus;
  }
  return status;
}

#if QUORVANE_VIDEO
// Renders the run of the script to the video, and gives the exit status: that
// of the run, or kVideoFailedStatus when the video could not be written.
int Render(const CommandLine& options, ScriptFile& script, LineFile* traceFile,
           LineFile* recordFile) {
  VideoSettings settings;
  settings.format = *ChooseVideoFormat(options.videoFile, options.videoCodec).format;
  settings.size = FrameSize::OfScale(options.videoScale > 0 ? options.videoScale
                                                            : settings.format.DefaultScale());
  settings.threads = options.videoThreads > 0 ? options.videoThreads : CoresAvailable();
  const VideoPart part = VideoPart::OfSeconds(options.videoFrom, options.videoTo);
  const CountedRun counted = CountRun(script);
  if (TerminationRequested()) {
    std::cerr << "quorvane: stopped before the first frame (asked to end); no video written\n";
    return 0;
  }
  if (part.FramesOf(counted.frames) == 0 && counted.frames > 0) {
    std::cerr << "quorvane: cannot make the video " << PrintableText(options.videoFile)
              << ": the run ends before --video-from (" << counted.frames << " frames, "
              << VideoClock::Seconds(VideoClock::StartOfFrame(counted.frames)) << " s)\n";
    return kVideoFailedStatus;
  }
  if (counted.frames == 0) {
    // What the run printed says why, as a picture it could not read.
    std::cerr << counted.printed;
    if (!counted.missingPicture.empty()) TellMissingPicture(counted.missingPicture);
    std::cerr << "quorvane: cannot make the video " << PrintableText(options.videoFile)
              << ": the run ends before its first frame\n";
    return kVideoFailedStatus;
  }
  VideoRender render(options.videoFile, settings, part, part.FramesOf(counted.frames));
  if (!render.recorder.Open(options.videoFile)) {
    // A name that cannot be a video is refused; a file that takes no writes
    // fails as it would during the run.
    std::cerr << "quorvane: " << render.recorder.Failure() << "\n";
    return render.recorder.Created() ? kVideoFailedStatus : kRefusedStatus;
  }
  int status = Play(options, &script, traceFile, recordFile, &render);
  // A video that failed is gone already.
  if (!render.recorder.Failure().empty()) return status;
  const std::string cutShortBy = CutShortBy(status);
  if (render.recorder.FramesShown() == 0) {
    // Nothing to show: the file goes with the recorder.
    std::cerr << "quorvane: stopped before the first frame ("
              << (cutShortBy.empty() ? "the run ended" : cutShortBy) << "); no video written\n";
    return status;
  }
  // What was rendered makes a whole file, also when the run was cut short.
  if (!render.recorder.Finish()) {
    std::cerr << "quorvane: " << render.recorder.Failure() << "\n";
    return kVideoFailedStatus;
  }
  render.progress.Finish(render.recorder.FramesShown(), render.recorder.SecondsShown(), cutShortBy);
  return status;
}
#endif

int Run(const CommandLine& options) {
  if (const auto twice = FileNamedTwice(options)) return Refuse(*twice);
  if (!options.videoFile.empty()) {
#if QUORVANE_VIDEO
    const ChosenFormat format = ChooseVideoFormat(options.videoFile, options.videoCodec);
    if (!format.format) return Refuse(format.error);
#else
    return Refuse("--video: this program was built without videos (FFmpeg's libraries)");
#endif
  }
  std::unique_ptr<ScriptFile> script;
  if (!options.scriptFile.empty()) {
    script = std::make_unique<ScriptFile>();
    std::string reason;
    std::optional<ScriptError> bad;
    if (!script->Open(options.scriptFile, reason, bad)) {
      if (!bad)
        return Refuse("cannot read the script " + PrintableText(options.scriptFile) + reason);
      std::cerr << PrintableText(options.scriptFile) << ":" << bad->lineNumber << ": "
                << bad->message << "\n";
      return kRefusedStatus;
    }
  }
  std::string failure;
  const std::unique_ptr<LineFile> trace = CreateOutput("the trace", options.traceFile, failure);
  if (!failure.empty()) return Refuse(failure);
  const std::unique_ptr<LineFile> record =
      CreateOutput("the recording", options.recordFile, failure);
  if (!failure.empty()) return Refuse(failure);

  int status = 0;
  if (options.videoFile.empty()) {
    status = Play(options, script.get(), trace.get(), record.get(), nullptr);
  } else {
#if QUORVANE_VIDEO
    // The command line names a script with every video.
    status = Render(options, *script, trace.get(), record.get());
#endif
  }
  // A script changed while it played ends at its first bad line.
  if (script && script->Error()) {
    std::cerr << PrintableText(options.scriptFile) << ":" << script->Error()->lineNumber << ": "
              << script->Error()->message << "\n";
    status = kRefusedStatus;
  }
  for (LineFile* file : {record.get(), trace.get()}) {
    try {
      if (file) file->Close();
    } catch (const ProgramEnd& end) {
      status = end.exitStatus;
    }
  }
  return status;
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  using namespace quorvane;
  PrepareProcess();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const SettledCommandLine settled = ParseWithSettings(arguments);
  const ParsedCommandLine& parsed = settled.parsed;
  if (settled.settingsError) {
    std::cerr << "quorvane: " << *settled.settingsError << "\n";
    return kRefusedStatus;
  }
  if (parsed.error) {
    std::cerr << "quorvane: " << *parsed.error << "\nTry 'quorvane --help'.\n";
    return kRefusedStatus;
  }
  if (parsed.options.showHelp) {
    std::cout << HelpText();
    return 0;
  }
  if (parsed.options.showVersion) {
    std::cout << kVersionText << "\n";
    return 0;
  }
  return Run(parsed.options);
}
