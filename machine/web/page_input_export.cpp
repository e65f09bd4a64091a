// What the page's script hands the program: every key press, on-screen
// button, gamepad reading and setting goes to the page's controls, which
// decide what each is; the script reads the browser's events and nothing more.
#include <emscripten/emscripten.h>

#include <chrono>
#include <optional>
#include <string>

#include "machine/input/control_names.h"

#include "machine/web/page_calls.h"
#include "machine/web/page_controls.h"

namespace quorvane {

PageControls& ThePageControls() {
  static PageControls controls([](const HostKey& key) {
    quorvane_page_key_queued(key.stroke ? key.stroke->character + 256 * key.stroke->scanCode : -1);
  });
  return controls;
}

}  // namespace quorvane

namespace {

constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

quorvane::BrowserKeyPress PressOf(const char* key, const char* code, int modifiers) {
  return {key, code, (modifiers & kShift) != 0, (modifiers & kCtrl) != 0, (modifiers & kAlt) != 0};
}

quorvane::PageInput& Input() {
  return quorvane::ThePageControls().Input();
}

auto Now() {
  return quorvane::PageInput::Clock::now();
}

}  // namespace

extern "C" {

// A keydown: 0 when the browser keeps it, 1 when the program takes it, 2 for
// the mute key (the beep is then muted or sounds again; 3 when muted).
EMSCRIPTEN_KEEPALIVE int quorvane_key_down(const char* key, const char* code, int modifiers) {
  switch (Input().KeyDown(PressOf(key, code, modifiers))) {
    case quorvane::PageInput::Press::kBrowsers:
      return 0;
    case quorvane::PageInput::Press::kTaken:
      return 1;
    case quorvane::PageInput::Press::kMute:
      quorvane::ThePageControls().ToggleMute();
      return quorvane::ThePageControls().Muted() ? 3 : 2;
  }
  return 0;
}

// A key typed by the page's own controls; 1 when it is a key.
EMSCRIPTEN_KEEPALIVE int quorvane_type_key(const char* key, const char* code) {
  return Input().Type(PressOf(key, code, 0)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int quorvane_touch_down(const char* key, const char* code) {
  return Input().TouchDown(PressOf(key, code, 0), Now()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void quorvane_touch_up(const char* key, const char* code) {
  Input().TouchUp(PressOf(key, code, 0));
}

// `pressed` is 1 or 0 as the browser reports it, -1 where it reports only how far.
EMSCRIPTEN_KEEPALIVE void quorvane_pad_button(int pad, int number, int pressed, double value) {
  Input().ReadPadButton(pad, number, pressed < 0 ? std::nullopt : std::optional<bool>(pressed != 0),
                        value, Now());
}

EMSCRIPTEN_KEEPALIVE void quorvane_pad_stick(int pad, double y) {
  Input().ReadPadStick(pad, y, Now());
}

EMSCRIPTEN_KEEPALIVE void quorvane_pad_gone(int pad) {
  Input().PadGone(pad);
}

EMSCRIPTEN_KEEPALIVE void quorvane_release_all() {
  Input().ReleaseAll();
}

EMSCRIPTEN_KEEPALIVE void quorvane_input_tick() {
  Input().Tick(Now());
}

// A setting by its name, as in the window's settings file; 1 when taken.
EMSCRIPTEN_KEEPALIVE int quorvane_setting(const char* name, const char* value) {
  return quorvane::ThePageControls().Set(name, value) ? 0 : 1;
}

// The settings' name of the key at the browser's place `code` ("KeyW" gives
// w); empty for a place without one.
EMSCRIPTEN_KEEPALIVE const char* quorvane_place_name(const char* code) {
  static std::string name;
  name = quorvane::KeyPlaceName(quorvane::PlaceOfCode(code));
  return name.c_str();
}

// The footer's line about the keys of play.
EMSCRIPTEN_KEEPALIVE const char* quorvane_keys_line() {
  static std::string line;
  line = quorvane::ThePageControls().KeysLine();
  return line.c_str();
}

EMSCRIPTEN_KEEPALIVE int quorvane_muted() {
  return quorvane::ThePageControls().Muted() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void quorvane_toggle_mute() {
  quorvane::ThePageControls().ToggleMute();
}

}  // extern "C"
