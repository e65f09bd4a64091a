// The program on the desktop: reads the command line, makes the host (a
// window, or a script without one) and runs the game on it.
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/desktop/command_line.h"
#include "game/run_program.h"
#include "game/trace_writer.h"
#include "game/desktop/exit_status.h"
#include "machine/headless/headless_host.h"
#include "machine/host_kit/recording_host.h"
#include "machine/host_kit/replay_host.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_player.h"
#include "machine/machine.h"
#include "machine/program_end.h"
#include "machine/sdl/sdl_host.h"

namespace quorvane {
namespace {

int Refuse(const std::string& message) {
  std::cerr << "quorvane: " << message << "\n";
  return kRefusedStatus;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

int Run(const CommandLine& options) {
  std::vector<ScriptCommand> commands;
  if (!options.scriptFile.empty()) {
    const auto text = ReadWholeFile(options.scriptFile);
    if (!text) return Refuse("cannot read the script " + options.scriptFile);
    ParsedScript parsed = ParseScript(*text);
    if (parsed.error) {
      std::cerr << options.scriptFile << ":" << parsed.error->lineNumber << ": "
                << parsed.error->message << "\n";
      return kRefusedStatus;
    }
    commands = std::move(parsed.commands);
  }
  std::ofstream traceFile;
  std::unique_ptr<TraceWriter> trace;
  if (!options.traceFile.empty()) {
    traceFile.open(options.traceFile, std::ios::binary | std::ios::trunc);
    if (!traceFile) return Refuse("cannot write the trace " + options.traceFile);
    trace = std::make_unique<TraceWriter>(traceFile);
  }
  std::ofstream record;
  if (!options.recordFile.empty()) {
    record.open(options.recordFile, std::ios::binary | std::ios::trunc);
    if (!record) return Refuse("cannot write the recording " + options.recordFile);
  }

  const bool scripted = options.headless || !options.scriptFile.empty();
  std::unique_ptr<ScriptPlayer> player;
  if (scripted) {
    player = std::make_unique<ScriptPlayer>(std::move(commands), options.snapDirectory, std::cerr);
  }
  std::unique_ptr<Host> window;
  if (!options.headless) {
    window = MakeSdlHost(options.window);
  }
  // A script in a window is watched there: the window shows and paces the run.
  std::unique_ptr<Host> host;
  if (!window) {
    host = std::make_unique<HeadlessHost>(*player, std::cout, std::cerr);
  } else if (player) {
    host = std::make_unique<ReplayHost>(*window, *player);
  }
  Host& runHost = host ? *host : *window;
  std::unique_ptr<RecordingHost> recorder;
  if (record.is_open()) recorder = std::make_unique<RecordingHost>(runHost, record);

  Machine machine(recorder ? *recorder : runHost);
  RunProgram(machine, trace.get());
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  using namespace quorvane;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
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
  // Every end of the program, also one inside the host, arrives here as a
  // ProgramEnd once the run's files and hosts have closed.
  try {
    return Run(parsed.options);
  } catch (const ProgramEnd& end) {
    return end.exitStatus;
  }
}
