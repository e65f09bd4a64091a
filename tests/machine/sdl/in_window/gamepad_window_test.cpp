// Gamepads in the real window, on the X display in DISPLAY (a virtual one
// from xvfb-run): SDL's virtual pads are plugged into this process while the
// windowed host runs, and what they do is read back from the machine's
// type-ahead, where the game takes its keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/sdl/sdl_host.h"
#include "tests/support/key_stroke_printer.h"
#include "virtual_pad.h"

namespace quorvane {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;
using testing::VirtualPad;

const KeyStroke kA{'a', 0x1E};
const KeyStroke kZ{'z', 0x2C};
const KeyStroke kX{'x', 0x2D};
const KeyStroke kSpace{' ', 0x39};
constexpr milliseconds kPlugLimit{5000};
constexpr milliseconds kKeyLimit{2000};

struct Arrival {
  KeyStroke key;
  Clock::time_point when;
};

class GamepadInWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ::testing::internal::CaptureStderr(); }
  void TearDown() override {
    if (!messagesTaken_) ::testing::internal::GetCapturedStderr();
  }

  void Open(bool gamepads = true) {
    WindowOptions options;
    options.scale = 1;
    options.gamepads = gamepads;
    host_ = MakeSdlHost(options);
    machine_ = std::make_unique<Machine>(*host_);
    host_->EnterGraphicsMode();
  }

  // What the program has said on standard error since the test began.
  std::string Messages() {
    messagesTaken_ = true;
    return ::testing::internal::GetCapturedStderr();
  }

  // Polls the keyboard (one frame each) for the time given, or until `count`
  // keys have arrived; the keys that reached the type-ahead, as they came.
  std::vector<Arrival> Poll(milliseconds limit, std::size_t count = SIZE_MAX) {
    std::vector<Arrival> keys;
    const Clock::time_point end = Clock::now() + limit;
    while (keys.size() < count && Clock::now() < end) {
      PollKeyboard(*machine_);
      while (const auto key = machine_->typeAhead.Pop()) keys.push_back({*key, Clock::now()});
    }
    return keys;
  }
  std::vector<KeyStroke> KeysWithin(milliseconds limit) {
    std::vector<KeyStroke> keys;
    for (const Arrival& arrival : Poll(limit)) keys.push_back(arrival.key);
    return keys;
  }
  // The next key, once it has arrived.
  std::optional<KeyStroke> NextKey() {
    const std::vector<Arrival> keys = Poll(kKeyLimit, 1);
    if (keys.empty()) return std::nullopt;
    return keys.front().key;
  }

  std::unique_ptr<Host> host_;
  std::unique_ptr<Machine> machine_;
  bool messagesTaken_ = false;
};

TEST_F(GamepadInWindowTest, ButtonsAndTheStickReachTheTypeAheadAsTheGamesKeys) {
  Open();
  VirtualPad pad("Quorvane test pad");
  ASSERT_TRUE(pad.AwaitOpened(kPlugLimit));
  struct Step {
    const char* what;
    std::function<void(VirtualPad&)> press;
    std::function<void(VirtualPad&)> release;
    KeyStroke key;
  };
  const auto button = [](SDL_GameControllerButton b, bool down) {
    return [b, down](VirtualPad& p) { p.SetButton(b, down); };
  };
  const auto axis = [](SDL_GameControllerAxis a, int value) {
    return [a, value](VirtualPad& p) { p.SetAxis(a, value); };
  };
  const Step steps[] = {
      {"South", button(SDL_CONTROLLER_BUTTON_A, true), button(SDL_CONTROLLER_BUTTON_A, false), kX},
      {"North",
       button(SDL_CONTROLLER_BUTTON_Y, true),
       button(SDL_CONTROLLER_BUTTON_Y, false),
       {'r', 0x13}},
      {"East",
       button(SDL_CONTROLLER_BUTTON_B, true),
       button(SDL_CONTROLLER_BUTTON_B, false),
       {'n', 0x31}},
      {"West",
       button(SDL_CONTROLLER_BUTTON_X, true),
       button(SDL_CONTROLLER_BUTTON_X, false),
       {'y', 0x15}},
      {"Start",
       button(SDL_CONTROLLER_BUTTON_START, true),
       button(SDL_CONTROLLER_BUTTON_START, false),
       {'\r', 0x1C}},
      {"Back",
       button(SDL_CONTROLLER_BUTTON_BACK, true),
       button(SDL_CONTROLLER_BUTTON_BACK, false),
       {'q', 0x10}},
      {"d-pad up", button(SDL_CONTROLLER_BUTTON_DPAD_UP, true),
       button(SDL_CONTROLLER_BUTTON_DPAD_UP, false), kA},
      {"d-pad down", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
       button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false), kZ},
      {"d-pad left",
       button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
       button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false),
       {0, 0x4B}},
      {"a shoulder", button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true),
       button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false), kSpace},
      {"the stick up", axis(SDL_CONTROLLER_AXIS_LEFTY, -20000), axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
       kA},
      {"the stick down", axis(SDL_CONTROLLER_AXIS_LEFTY, 20000), axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
       kZ},
      {"a trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
       axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), kSpace},
  };
  for (const Step& step : steps) {
    step.press(pad);
    EXPECT_EQ(NextKey(), step.key) << step.what;
    step.release(pad);
  }
  // Each control was let go well before a repeat: nothing more comes.
  EXPECT_EQ(KeysWithin(milliseconds(600)), std::vector<KeyStroke>{});
}

TEST_F(GamepadInWindowTest, AHeldDirectionRepeatsAsAHeldKeyDoes) {
  Open();
  VirtualPad pad("Quorvane test pad");
  ASSERT_TRUE(pad.AwaitOpened(kPlugLimit));
  struct Case {
    const char* what;
    std::function<void(bool)> hold;
    KeyStroke key;
  };
  const Case cases[] = {
      {"the d-pad up", [&pad](bool held) { pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, held); },
       kA},
      {"the stick down",
       [&pad](bool held) { pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, held ? 30000 : 0); }, kZ},
  };
  for (const Case& c : cases) {
    c.hold(true);
    const std::vector<Arrival> held = Poll(milliseconds(1000));
    c.hold(false);
    KeysWithin(milliseconds(100));  // a repeat already on its way
    ASSERT_FALSE(held.empty()) << c.what;
    for (const Arrival& arrival : held) EXPECT_EQ(arrival.key, c.key) << c.what;
    // The press, then from half a second on 30 a second: 17 keys in 1 s,
    // fewer when the machine is slow, never more.
    EXPECT_GE(held.size(), 6u) << c.what;
    EXPECT_LE(held.size(), 17u) << c.what;
    if (held.size() > 1) {
      EXPECT_GE(held[1].when - held[0].when, milliseconds(400)) << c.what << ": repeated early";
    }
    EXPECT_EQ(KeysWithin(milliseconds(400)), std::vector<KeyStroke>{}) << c.what << ": let go";
  }
}

TEST_F(GamepadInWindowTest, PadsPluggedInLaterAllActAndADisconnectReleasesWhatWasHeld) {
  Open();
  VirtualPad left("Quorvane left pad");
  VirtualPad right("Quorvane right pad");
  ASSERT_TRUE(left.AwaitOpened(kPlugLimit));
  ASSERT_TRUE(right.AwaitOpened(kPlugLimit));

  left.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  std::vector<KeyStroke> keys = KeysWithin(milliseconds(700));
  right.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  for (const KeyStroke key : KeysWithin(milliseconds(200))) keys.push_back(key);
  right.SetButton(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_GE(std::count(keys.begin(), keys.end(), kZ), 3) << "the left pad's down, held";
  EXPECT_EQ(std::count(keys.begin(), keys.end(), kX), 1) << "the right pad's South";

  left.Unplug();  // with down still held
  KeysWithin(milliseconds(100));
  EXPECT_EQ(KeysWithin(milliseconds(800)), std::vector<KeyStroke>{}) << "down still repeats";

  right.SetButton(SDL_CONTROLLER_BUTTON_BACK, true);
  EXPECT_EQ(NextKey(), (KeyStroke{'q', 0x10})) << "the right pad plays on";
  right.SetButton(SDL_CONTROLLER_BUTTON_BACK, false);

  const std::string messages = Messages();
  for (const char* line : {"quorvane: gamepad connected: Quorvane left pad\n",
                           "quorvane: gamepad connected: Quorvane right pad\n",
                           "quorvane: gamepad disconnected: Quorvane left pad\n"}) {
    EXPECT_NE(messages.find(line), std::string::npos) << line << "not in:\n" << messages;
  }
  EXPECT_EQ(messages.find("disconnected: Quorvane right pad"), std::string::npos) << messages;
}

TEST_F(GamepadInWindowTest, WithoutGamepadsAPadDoesNothing) {
  // The window leaves SDL's joysticks off; the test starts them for its pad
  // before the window's thread runs, as SDL's start is no business of two
  // threads at once. The window's end stops them again.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  VirtualPad pad("Quorvane test pad");
  Open(false);
  EXPECT_FALSE(pad.AwaitOpened(milliseconds(300)));
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(KeysWithin(milliseconds(800)), std::vector<KeyStroke>{});
  EXPECT_EQ(Messages().find("gamepad"), std::string::npos);
}

}  // namespace
}  // namespace quorvane
