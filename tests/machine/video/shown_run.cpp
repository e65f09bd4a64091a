#include "tests/machine/video/shown_run.h"

#include <sstream>

#include "game/run_program.h"
#include "machine/headless/headless_host.h"
#include "machine/host_kit/script.h"
#include "machine/host_kit/script_player.h"
#include "machine/machine.h"
#include "machine/program_end.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

// Notes what the headless host under it shows.
class NotingHost : public Host {
 public:
  NotingHost(Host& inner, ShownRun& run) : inner_(inner), run_(run) {}

  void AttachScreen(const Screen& screen) override {
    screen_ = &screen;
    inner_.AttachScreen(screen);
  }
  void WriteStartupText(std::string_view text) override { inner_.WriteStartupText(text); }
  void EnterGraphicsMode() override { inner_.EnterGraphicsMode(); }
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override {
    std::vector<KeyStroke> keys = inner_.PollKeyboard(keysWaiting);
    Note(true, 0);
    return keys;
  }
  void KeysDropped(int count) override { inner_.KeysDropped(count); }
  void AwaitKeyboard() override { inner_.AwaitKeyboard(); }
  TimeOfDay ReadTimeOfDay() override { return inner_.ReadTimeOfDay(); }
  void Beep() override {
    if (screen_->graphicsMode) run_.beeps.push_back(run_.stretches.size());
    inner_.Beep();
  }
  void Pause(int microseconds) override {
    Note(false, microseconds);
    inner_.Pause(microseconds);
  }
  void RestoreStartupDisplay() override { inner_.RestoreStartupDisplay(); }

 private:
  void Note(bool poll, int microseconds) {
    if (!screen_->graphicsMode) return;
    ShownRun::Stretch stretch;
    stretch.picture.Take(*screen_);
    stretch.poll = poll;
    stretch.microseconds = microseconds;
    run_.stretches.push_back(stretch);
  }

  Host& inner_;
  ShownRun& run_;
  const Screen* screen_ = nullptr;
};

// Stretch ends in microseconds x 70086, in which a frame period is 10^9.
constexpr std::int64_t kFrame = 1'000'000'000;
constexpr std::int64_t kMicrosecond = 70'086;

std::vector<std::int64_t> Ends(const ShownRun& run) {
  std::vector<std::int64_t> ends;
  std::int64_t at = 0;
  for (const ShownRun::Stretch& stretch : run.stretches) {
    at += stretch.poll ? kFrame : stretch.microseconds * kMicrosecond;
    ends.push_back(at);
  }
  return ends;
}

}  // namespace

std::vector<const VideoPicture*> ShownRun::Frames() const {
  std::vector<const VideoPicture*> frames;
  const std::vector<std::int64_t> ends = Ends(*this);
  std::size_t stretch = 0;
  for (std::int64_t start = 0; !ends.empty() && start < ends.back(); start += kFrame) {
    while (ends[stretch] <= start) ++stretch;
    frames.push_back(&stretches[stretch].picture);
  }
  return frames;
}

std::vector<double> ShownRun::BeepTimes() const {
  const std::vector<std::int64_t> ends = Ends(*this);
  std::vector<double> times;
  for (const std::size_t before : beeps) {
    const std::int64_t at = before == 0 ? 0 : ends[before - 1];
    times.push_back(static_cast<double>(at) / (kMicrosecond * 1e6));
  }
  return times;
}

ShownRun ShowRun(const std::string& script, const fs::path& pictures) {
  ShownRun run;
  const ParsedScript parsed = ParseScript(script);
  std::ostringstream text;
  std::ostringstream diagnostics;
  ScriptPlayer player(parsed.commands, ".", diagnostics);
  HeadlessHost headless(player, text, diagnostics);
  NotingHost noting(headless, run);
  const fs::path before = fs::current_path();
  fs::current_path(pictures);
  try {
    Machine machine(noting);
    RunProgram(machine);
  } catch (const ProgramEnd&) {
  }
  fs::current_path(before);
  return run;
}

}  // namespace quorvane::testing
