/*
 * Moves keys from the host into the type-ahead and hands them out one at a time. Each read polls
 * the host first, so new keys queue behind those already waiting.
 */
#include "machine/keyboard.h"

namespace quorvane {

void PollKeyboard(Machine& machine) {
  int dropped = 0;
  for (const KeyStroke key : machine.host.PollKeyboard(!machine.typeAhead.Empty())) {
    if (machine.typeAhead.Push(key)) continue;
    machine.host.Beep();
    ++dropped;
  }
  if (dropped > 0) machine.host.KeysDropped(dropped);
}

KeyStroke WaitForKeyStroke(Machine& machine) {
  for (;;) {
    PollKeyboard(machine);
    if (const auto key = machine.typeAhead.Pop()) return *key;
    machine.host.AwaitKeyboard();
  }
}

std::string PollKey(Machine& machine) {
  PollKeyboard(machine);
  // A Ctrl+Break at the front is discarded and the key behind it returned by the same call.
  while (const auto key = machine.typeAhead.Pop()) {
    if (*key != kCtrlBreak) return KeyText(*key);
  }
  return {};
}

std::string PollPlayKey(Machine& machine) {
  machine.host.ReadKeysFor(KeyReader::kPlay);
  std::string key = PollKey(machine);
  // Set back after the single poll, so that later reads are a prompt's again.
  machine.host.ReadKeysFor(KeyReader::kPrompt);
  return key;
}

void WaitForKey(Machine& machine) {
  while (PollKey(machine).empty()) machine.host.AwaitKeyboard();
}

}  // namespace quorvane
