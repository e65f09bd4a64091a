#pragma once

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::testing {

// One program to run, without a shell: the program and its arguments go to
// the system as they are, so blanks and quotes in them need no care.
struct ProgramCall {
  // Found through PATH when it has no '/' in it; a relative path means the
  // caller's current folder, not the folder below.
  std::filesystem::path program;
  std::vector<std::string> arguments;
  std::filesystem::path folder;  // its current folder; empty: the caller's

  // Standard input: the bytes of inputFile if one is named, else the text of input.
  std::string input;
  std::filesystem::path inputFile;
  // Standard output and standard error go to the files named, if any; else
  // into the result's texts. With errorsJoinOutput, standard error goes
  // wherever standard output goes, in the order written (as 2>&1 does).
  std::filesystem::path outputFile;
  std::filesystem::path errorFile;
  bool errorsJoinOutput = false;
  // Standard error closed when it starts, as 2>&- does.
  bool errorClosed = false;

  // Signals the program is started with ignored, as nohup ignores SIGHUP.
  std::vector<int> ignoredSignals;
  // A signal sent to the program once it has run this long; none when zero.
  std::chrono::milliseconds signalAfter{0};
  int signalToSend = SIGTERM;
  // The largest file it may write, in bytes, as `ulimit -f` sets it; none when
  // zero, and no byte at all with kNothingWritten.
  static constexpr long long kNothingWritten = -1;
  long long fileSizeLimit = 0;
};

struct ProgramResult {
  int exitStatus = -1;         // -1 when it did not end with an exit status
  int signal = 0;              // the signal that ended it, if one did
  std::string standardOutput;  // what it wrote, unless that went to a file
  std::string standardError;
  std::string failure;                   // why it could not be started; empty when it could
  std::chrono::milliseconds elapsed{0};  // from its start to its end
};

// Runs the program to its end and gives what it wrote and how it ended.
ProgramResult RunProgram(const ProgramCall& call);

}  // namespace quorvane::testing
