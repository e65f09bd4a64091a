#include "machine/program_end.h"

#include <cstdio>
#include <string>

#include "machine/machine.h"

namespace quorvane {

void EndProgram(Machine& machine) {
  if (machine.console.wroteToScreen) machine.host.RestoreStartupDisplay();
  throw ProgramEnd{0};
}

void FatalError(Machine& machine, std::string_view message, FaultSite site) {
  std::fprintf(stderr, "%.*s at %04X\n", static_cast<int>(message.size()), message.data(),
               static_cast<unsigned>(site));
  EndProgram(machine);
}

}  // namespace quorvane
