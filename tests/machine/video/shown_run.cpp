/*
 * Plays a scripted run of the program on a headless host and keeps what it showed, for tests to
 * compare with. ShowRun sets a NotingHost between the Machine and the headless host; it passes
 * calls on and adds stretches and beeps to the ShownRun. Frames and BeepTimes later read that
 * record through the running end times from Ends. AreaWeightedFrame stands apart and scales one
 * picture by exact integer areas.
 */
#include "tests/machine/video/shown_run.h"

#include <algorithm>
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
    // The inner poll comes first: if it ends the run by throwing, no stretch is noted for that
    // poll.
    std::vector<KeyStroke> keys = inner_.PollKeyboard(keysWaiting);
    Note(true, 0);
    return keys;
  }
  void KeysDropped(int count) override { inner_.KeysDropped(count); }
  void AwaitKeyboard() override { inner_.AwaitKeyboard(); }
  TimeOfDay ReadTimeOfDay() override { return inner_.ReadTimeOfDay(); }
  void Beep() override {
    // The number of stretches so far places the beep at the end of the last one. Beeps outside the
    // graphics mode are passed on but not noted.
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
  // Not owned, and null until AttachScreen, which must come before a beep, poll or pause, as these
  // read it unchecked.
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
  // A frame shows the stretch that holds its start; an end equal to the start is already past, so
  // a stretch of no length is not shown. A poll and a pause of 16667 us end at 1,000,000,000 and
  // 2,168,123,362, so the frames at 0, 10^9 and 2 x 10^9 show stretches 0, 1 and 1.
  for (std::int64_t start = 0; !ends.empty() && start < ends.back(); start += kFrame) {
    while (ends[stretch] <= start) ++stretch;
    // Points into stretches, so the result holds only while this ShownRun lives and its stretches
    // stay unchanged.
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

std::vector<std::uint32_t> AreaWeightedFrame(const VideoPicture& picture, FrameSize size) {
  // Along a span of n frame pixels showing N picture pixels, frame pixel t
  // covers [t N, (t + 1) N) and picture pixel i covers [i n, (i + 1) n).
  struct Cover {
    int pixel;
    int overlap;
  };
  const auto under = [](int t, int n, int count) {
    std::vector<Cover> covers;
    // The picture pixels from the one at the span's start to the one at its end.
    const long first = static_cast<long>(t) * count / n;
    const long last = ((t + 1L) * count - 1) / n;
    for (long i = first; i <= last; ++i) {
      // With 200 picture rows on 240 frame rows, frame row 1 covers [200, 400): 40 of it lies on
      // picture row 0 and 160 on row 1. The overlaps of one frame pixel add up to count.
      const long overlap = std::min<long>((t + 1L) * count, (i + 1) * n) -
                           std::max<long>(static_cast<long>(t) * count, i * n);
      if (overlap > 0) covers.push_back({static_cast<int>(i), static_cast<int>(overlap)});
    }
    return covers;
  };
  std::vector<std::vector<Cover>> columns;
  for (int x = 0; x < size.width; ++x) columns.push_back(under(x, size.width, kScreenWidth));
  // Numerator and denominator are doubled so that adding 63 adds exactly a half: 1 gives 573 / 126
  // = 4.
  const auto spread = [](int v) { return (v * 510 + 63) / 126; };
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(size.width * size.height));
  // The weights of a frame pixel add up to 320 x 200 = 64000 at whatever frame size, so one
  // divisor serves.
  constexpr long kWhole = static_cast<long>(kScreenWidth) * kScreenHeight;
  for (int y = 0; y < size.height; ++y) {
    const std::vector<Cover> rows = under(y, size.height, kScreenHeight);
    for (int x = 0; x < size.width; ++x) {
      long red = 0, green = 0, blue = 0;
      for (const Cover& row : rows) {
        for (const Cover& column : columns[static_cast<std::size_t>(x)]) {
          const PaletteEntry& colour =
              picture.palette[picture.pixels[row.pixel * kScreenWidth + column.pixel]];
          const long weight = static_cast<long>(row.overlap) * column.overlap;
          red += weight * spread(colour.red);
          green += weight * spread(colour.green);
          blue += weight * spread(colour.blue);
        }
      }
      const auto mean = [](long sum) {
        return static_cast<std::uint32_t>((sum + kWhole / 2) / kWhole);
      };
      frame[static_cast<std::size_t>(y * size.width + x)] =
          mean(red) << 16 | mean(green) << 8 | mean(blue);
    }
  }
  return frame;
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
  // The current path belongs to the whole process, so nothing else in it may rely on relative
  // paths during the run.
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
