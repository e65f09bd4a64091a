/*
 * Reads key strokes from the terminal on standard input: the first Read or Wait makes it raw, and
 * Restore undoes that, so a later call opens it anew.
 */
#include "machine/sdl/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "machine/sdl/terminal_keys.h"

namespace quorvane {

bool TerminalKeyboard::Opened() {
  if (state_ == State::kUnopened) {
    // Set before the attempt, so a failure is not retried until Restore.
    state_ = State::kNoKeys;
    if (isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &saved_) == 0) {
      termios raw = saved_;
      raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
      // With ICRNL off, Enter stays '\r', which the parser needs after Esc to tell Alt+Enter.
      raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
      raw.c_cc[VMIN] = 0;
      raw.c_cc[VTIME] = 0;
      if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
        settingsChanged_ = true;
        state_ = State::kReading;
      }
    }
  }
  return state_ == State::kReading;
}

std::vector<KeyStroke> TerminalKeyboard::Read() {
  if (!Opened()) return {};
  std::string bytes;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // Drains without waiting: 300 bytes come as 256, then 44.
  while (poll(&input, 1, 0) > 0) {
    char chunk[256];
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      // Readable yet nothing to read: the terminal has hung up.
      state_ = State::kNoKeys;
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return ParseTerminalKeys(bytes);
}

void TerminalKeyboard::Wait(std::chrono::milliseconds timeout) {
  if (!Opened()) {
    // Still takes the full time, so a polling caller does not spin.
    std::this_thread::sleep_for(timeout);
    return;
  }
  pollfd input{STDIN_FILENO, POLLIN, 0};
  poll(&input, 1, static_cast<int>(timeout.count()));
}

void TerminalKeyboard::Restore() {
  // A second call, such as the destructor's, leaves the terminal alone.
  if (settingsChanged_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  settingsChanged_ = false;
  state_ = State::kUnopened;
}

}  // namespace quorvane
