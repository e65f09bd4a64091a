#include "machine/program_end.h"

#include <cstdio>

#include "machine/console_output.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/pause.h"

namespace quorvane {
namespace {

// The segment of the program's code, shown before the failing call's offset.
constexpr unsigned kCodeSegment = 0x1F3A;
constexpr int kPauseBeforeKeyWait = 500000;  // microseconds

// The last lines of every stop: the key prompt, a pause, a fresh key that is
// not shown, and the end. Keys typed until the pause is over are collected by
// one poll and discarded with those already waiting.
[[noreturn]] void AwaitKeyAndEnd(Machine& machine) {
  WriteCharacters(machine, "Hit any key to return to system");
  Pause(machine, kPauseBeforeKeyWait);
  PollKeyboard(machine);
  machine.typeAhead.Clear();
  WaitForKey(machine);
  NewLine(machine);
  EndProgram(machine);
}

}  // namespace

void EndProgram(Machine& machine) {
  if (machine.console.wroteToScreen) machine.host.RestoreStartupDisplay();
  throw ProgramEnd{0};
}

void FatalError(Machine& machine, std::string_view message, FaultSite site) {
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", kCodeSegment, static_cast<unsigned>(site));
  NewLine(machine);
  WriteCharacters(machine, message);
  WriteCharacters(machine, " in module QUORVANE at address ");
  WriteCharacters(machine, address);
  NewLine(machine);
  NewLine(machine);
  AwaitKeyAndEnd(machine);
}

void BreakProgram(Machine& machine) {
  machine.typeAhead.Clear();
  WriteCharacters(machine, "*Break*");
  NewLine(machine);
  AwaitKeyAndEnd(machine);
}

}  // namespace quorvane
