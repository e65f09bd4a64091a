#pragma once

#ifndef _WIN32
#include <termios.h>
#endif

#include <chrono>
#include <vector>

#include "machine/key_stroke.h"

namespace quorvane {

// The keyboard before the window exists: the terminal on standard input, read
// key by key without echo (Ctrl+C arrives as a key, as on the PC); on Windows
// the console, which sends the same bytes in its terminal mode. When standard
// input is no terminal, or the terminal has gone, no key ever comes.
class TerminalKeyboard {
 public:
  TerminalKeyboard() = default;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;
  ~TerminalKeyboard() { Restore(); }

  // The keys typed since the last call, oldest first.
  std::vector<KeyStroke> Read();
  // Sleeps until a key may have been typed, or the time is up.
  void Wait(std::chrono::milliseconds timeout);
  // Gives the terminal back its settings.
  void Restore();

 private:
  enum class State { kUnopened, kReading, kNoKeys };
  bool Opened();

  State state_ = State::kUnopened;
  bool settingsChanged_ = false;
#ifdef _WIN32
  unsigned long savedMode_ = 0;  // the console's input mode
#else
  termios saved_{};
#endif
};

}  // namespace quorvane
