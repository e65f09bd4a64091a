#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

struct Machine;

// Thrown to end the program from wherever it stands; main catches it and
// leaves with the status. Open files close as the stack unwinds.
struct ProgramEnd {
  int exitStatus = 0;
  std::string missingFile = {};  // the file whose absence ended the program, if any
};

// Where a stop came from: the offset shown in FatalError's address line.
enum class FaultSite : std::uint16_t {
  kLocateCursor = 0x0A3C,
  kCaptureSprite = 0x1B52,
  kDrawSprite = 0x1C0E,
  kPictureOpen = 0x2D17,
  kRasterData = 0x2F6A,
};

// Restores the start-up display if anything was shown, then ends with status 0.
[[noreturn]] void EndProgram(Machine& machine);

// The stop on an error that the program does not handle: the message with its
// address line, "Hit any key to return to system", a key wait, status 0.
[[noreturn]] void FatalError(Machine& machine, std::string_view message, FaultSite site);

// The stop on Ctrl+C or Ctrl+Break while a line is edited: "*Break*" at the
// cursor, then the key prompt and key wait of FatalError, status 0.
[[noreturn]] void BreakProgram(Machine& machine);

}  // namespace quorvane
