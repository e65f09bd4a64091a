#include "machine/keyboard.h"

namespace quorvane {

KeyStroke WaitForKeyStroke(Machine& machine) {
  for (;;) {
    machine.host.PollKeyboard(machine.typeAhead);
    if (const auto key = machine.typeAhead.Pop()) return *key;
    machine.host.AwaitKeyboard();
  }
}

std::string PollKey(Machine& machine) {
  machine.host.PollKeyboard(machine.typeAhead);
  while (const auto key = machine.typeAhead.Pop()) {
    if (*key != kCtrlBreak) return KeyText(*key);
  }
  return {};
}

void WaitForKey(Machine& machine) {
  while (PollKey(machine).empty()) machine.host.AwaitKeyboard();
}

}  // namespace quorvane
