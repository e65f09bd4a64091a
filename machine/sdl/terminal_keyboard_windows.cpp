#include <windows.h>

#include <string>
#include <thread>

#include "machine/sdl/terminal_keyboard.h"
#include "machine/sdl/terminal_keys.h"

namespace quorvane {
namespace {

HANDLE Input() {
  return GetStdHandle(STD_INPUT_HANDLE);
}

// The characters of the key presses waiting in the console, as UTF-8; other
// events (key releases, focus, mouse, size) are taken out and dropped.
std::string TakeTypedBytes(HANDLE input) {
  std::wstring typed;
  DWORD waiting = 0;
  while (GetNumberOfConsoleInputEvents(input, &waiting) && waiting > 0) {
    INPUT_RECORD records[64];
    DWORD got = 0;
    if (!ReadConsoleInputW(input, records, 64, &got) || got == 0) break;
    for (DWORD i = 0; i < got; ++i) {
      if (records[i].EventType != KEY_EVENT) continue;
      const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
      if (!key.bKeyDown || key.uChar.UnicodeChar == 0) continue;
      typed.append(key.wRepeatCount, key.uChar.UnicodeChar);
    }
  }
  if (typed.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, typed.data(), static_cast<int>(typed.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, typed.data(), static_cast<int>(typed.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

}  // namespace

// The console in the terminal mode (ENABLE_VIRTUAL_TERMINAL_INPUT) sends the
// cursor, editing and function keys as a terminal's escape sequences; without
// line input, echo and processed input, every key comes at once and Ctrl+C is
// a key.
bool TerminalKeyboard::Opened() {
  if (state_ == State::kUnopened) {
    state_ = State::kNoKeys;
    DWORD mode = 0;
    if (GetConsoleMode(Input(), &mode)) {
      savedMode_ = mode;
      const DWORD raw = (mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                                    ENABLE_PROCESSED_INPUT)) |
                        ENABLE_VIRTUAL_TERMINAL_INPUT;
      if (SetConsoleMode(Input(), raw)) {
        settingsChanged_ = true;
        state_ = State::kReading;
      }
    }
  }
  return state_ == State::kReading;
}

std::vector<KeyStroke> TerminalKeyboard::Read() {
  if (!Opened()) return {};
  return ParseTerminalKeys(TakeTypedBytes(Input()));
}

void TerminalKeyboard::Wait(std::chrono::milliseconds timeout) {
  if (!Opened()) {
    std::this_thread::sleep_for(timeout);
    return;
  }
  // The console's handle is signalled while events wait in it.
  if (WaitForSingleObject(Input(), static_cast<DWORD>(timeout.count())) == WAIT_FAILED) {
    // The console has gone.
    state_ = State::kNoKeys;
  }
}

void TerminalKeyboard::Restore() {
  if (settingsChanged_) SetConsoleMode(Input(), savedMode_);
  settingsChanged_ = false;
  state_ = State::kUnopened;
}

}  // namespace quorvane
