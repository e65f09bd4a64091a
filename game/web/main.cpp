// The program in a browser page: the same run as on the desktop, on the web
// host. Every run is recorded in the script format of --record, for the page
// to save or to share as a link; a run that the page opened (a file, a link)
// is played first at the page's pace, and the player plays on from its end,
// as a replay in the window does. When it ends the page says so and offers to
// start it again.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "game/run_program.h"
#include "game/trace_writer.h"
#include "game/web/page_render_host.h"
#include "game/web/page_report_host.h"
#include "game/web/program_page_calls.h"
#include "machine/host_kit/recording_host.h"
#include "machine/host_kit/replay_host.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_player.h"
#include "machine/machine.h"
#include "machine/program_end.h"
#include "machine/web/page_calls.h"
#include "machine/web/web_host.h"

namespace quorvane {
namespace {

// Where the page puts a run it opened before the program starts.
constexpr const char* kOpenedRunPath = "/opened-run.script";

// The run's recording: what is written, and the recorder while the run goes on.
std::ostringstream recorded;
RecordingHost* recorder = nullptr;
std::string runText;
// The run's trace, as --trace writes it, when the page asks for one (its
// address has ?trace): for comparing the page's run with the desktop's.
std::ostringstream traced;
std::string traceText;

// The commands of the run that the page opened, if it opened one that is a
// run; one that is not is told to the page, which then plays as usual.
std::vector<ScriptCommand> OpenedRun() {
  std::ifstream file(kOpenedRunPath, std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  ParsedScript parsed = ParseScript(text.str());
  if (parsed.error) {
    const std::string reason =
        "line " + std::to_string(parsed.error->lineNumber) + ": " + parsed.error->message;
    quorvane_page_run_refused(reason.c_str());
    return {};
  }
  if (parsed.commands.empty()) {
    quorvane_page_run_refused("it holds no keys, clock readings or waits");
  }
  return std::move(parsed.commands);
}

}  // namespace
}  // namespace quorvane

// The run so far as a whole script; valid until the next call.
extern "C" const char* quorvane_run_text() {
  using namespace quorvane;
  runText = recorded.str() + (recorder ? recorder->PendingLines() : std::string());
  return runText.c_str();
}

// Renders the run of the script for a video (PageRenderHost), or only
// counts its frames; gives the frames, or -1 when the text is not a run.
// Runs in a page of its own (the page's video worker), never beside main.
extern "C" int quorvane_render_video(const char* text, int counting) {
  using namespace quorvane;
  ParsedScript parsed = ParseScript(text);
  if (parsed.error || parsed.commands.empty()) return -1;
  std::ostringstream unheard;
  ScriptPlayer player(std::move(parsed.commands), ".", unheard);
  PageRenderHost render(player, counting != 0);
  try {
    Machine machine(render);
    RunProgram(machine);
  } catch (const ProgramEnd&) {
  }
  render.Finish();
  return static_cast<int>(render.Frames());
}

// The trace so far; valid until the next call.
extern "C" const char* quorvane_trace_text() {
  quorvane::traceText = quorvane::traced.str();
  return quorvane::traceText.c_str();
}

// The page passes "--trace" when it asks for the run's trace.
int main(int argc, char** argv) {
  using namespace quorvane;
  const bool tracing = argc > 1 && std::string_view(argv[1]) == "--trace";
  WebHost page;
  std::vector<ScriptCommand> opened = OpenedRun();
  const bool replaying = !opened.empty();
  ScriptPlayer player(std::move(opened), ".", std::cerr);
  ReplayHost replay(page, player);
  RecordingHost recording(replaying ? static_cast<Host&>(replay) : page, recorded);
  recorder = &recording;
  PageReportHost reports(recording);
  TraceWriter trace(traced);
  int status = 0;
  std::string failure;
  try {
    Machine machine(reports);
    reports.Follow(machine.console);
    RunProgram(machine, tracing ? &trace : nullptr);
  } catch (const ProgramEnd& end) {
    status = end.exitStatus;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // The page may save the run once it is over.
  recording.Finish();
  recorder = nullptr;
  if (failure.empty()) {
    quorvane_page_program_ended(status);
  } else {
    quorvane_page_program_failed(failure.c_str());
  }
  return 0;
}
