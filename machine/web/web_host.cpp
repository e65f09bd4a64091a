/*
 * Passes the program's host calls on to the page's functions, taking keys and the beep's gain from
 * the controls that the page's script feeds.
 */
#include "machine/web/web_host.h"

#include <chrono>

#include "machine/web/page_calls.h"
#include "machine/web/page_controls.h"

namespace quorvane {

static_assert(sizeof(PaletteEntry) == 3, "the page reads the palette as 768 bytes");

// The page gets only the address of the first red, so padding between entries would shift every
// later colour.
void WebHost::AttachScreen(const Screen& screen) {
  quorvane_page_attach_screen(screen.memory.data(), &screen.palette[0].red);
}

void WebHost::WriteStartupText(std::string_view text) {
  quorvane_page_write_text(text.data(), static_cast<int>(text.size()));
}

void WebHost::EnterGraphicsMode() {
  quorvane_page_enter_graphics();
}

std::vector<KeyStroke> WebHost::PollKeyboard(bool /*keysWaiting*/) {
  const FramePacer::Clock::time_point now = FramePacer::Clock::now();
  const std::chrono::duration<double, std::milli> wait = pacer_.NextFrame(now) - now;
  // Sleeping comes before Take, so that keys arriving during the wait are delivered by this poll
  // and not a frame later.
  quorvane_page_sleep(wait.count());
  quorvane_page_count_frame();
  int typed = 0;
  std::vector<KeyStroke> keys = ThePageControls().Take(reader_, typed);
  quorvane_page_keys_taken(typed);
  for (const KeyStroke key : keys) quorvane_page_key_read(key.character + 256 * key.scanCode);
  return keys;
}

void WebHost::AwaitKeyboard() {
  quorvane_page_await_key();
}

TimeOfDay WebHost::ReadTimeOfDay() {
  int fields[4] = {};
  quorvane_page_time_of_day(fields);
  return TimeOfDay{fields[0], fields[1], fields[2], fields[3]};
}

void WebHost::Beep() {
  quorvane_page_beep(ThePageControls().BeepGain());
}

void WebHost::Pause(int microseconds) {
  // Dividing by 1000.0 keeps fractions of a millisecond: 1500 gives 1.5.
  quorvane_page_sleep(microseconds / 1000.0);
}

void WebHost::RestoreStartupDisplay() {
  quorvane_page_restore_startup();
}

}  // namespace quorvane
