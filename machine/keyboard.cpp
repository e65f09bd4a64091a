#include "machine/keyboard.h"

namespace quorvane {

std::optional<KeyStroke> PollKeyStroke(Machine& machine) {
  machine.host.PollKeyboard(machine.typeAhead);
  return machine.typeAhead.Pop();
}

KeyStroke WaitForKeyStroke(Machine& machine) {
  for (;;) {
    if (const auto key = PollKeyStroke(machine)) return *key;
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
