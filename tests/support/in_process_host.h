#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/host.h"
#include "machine/key_stroke.h"

namespace quorvane::bench {

// A host inside the process, for runs of many frames: no display, pauses take
// no time, the clock moves on one hundredth at every reading (wrapping at
// midnight), and each keyboard poll asks the driver for at most one key.
class InProcessHost : public Host {
 public:
  using KeySource = std::function<std::optional<KeyStroke>()>;

  InProcessHost(KeySource nextKey, TimeOfDay start)
      : nextKey_(std::move(nextKey)),
        hundredths_(((start.hours * 60L + start.minutes) * 60L + start.seconds) * 100L +
                    start.hundredths) {}

  void AttachScreen(const Screen&) override {}
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  std::vector<KeyStroke> PollKeyboard(bool /*keysWaiting*/) override {
    if (auto key = nextKey_()) return {*key};
    return {};
  }
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override {
    const long now = hundredths_;
    hundredths_ = (hundredths_ + 1) % kHundredthsPerDay;
    return {static_cast<int>(now / 360000), static_cast<int>(now / 6000 % 60),
            static_cast<int>(now / 100 % 60), static_cast<int>(now % 100)};
  }
  void Beep() override {}
  void Pause(int) override {}
  void RestoreStartupDisplay() override {}

 private:
  static constexpr long kHundredthsPerDay = 24L * 60 * 60 * 100;
  KeySource nextKey_;
  long hundredths_;
};

}  // namespace quorvane::bench
