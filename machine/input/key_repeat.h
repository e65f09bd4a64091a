#pragma once

#include <chrono>
#include <optional>

#include "machine/input/host_key.h"

namespace quorvane {

// How a held key or pad direction repeats: first after `delay`, then
// `perSecond` times a second. The PC keyboard's own rhythm is the default.
struct RepeatTiming {
  std::chrono::milliseconds delay{500};
  int perSecond = 30;
  friend bool operator==(const RepeatTiming&, const RepeatTiming&) = default;
};

// The one key that repeats while it is held, as on the PC keyboard: the key
// pressed last takes the repeat over from any other. Keyboards, gamepads and
// on-screen buttons all repeat through it.
class KeyRepeat {
 public:
  using Clock = std::chrono::steady_clock;

  explicit KeyRepeat(RepeatTiming timing = {});

  // `key` is held from `now` on; `holder` tells who holds it (a pad, a key's place).
  void Start(const HostKey& key, int holder, Clock::time_point now);
  // What the held key gives, once known (a key whose text comes later).
  void SetKey(const HostKey& key);
  void Stop() { held_.reset(); }
  bool HeldBy(int holder) const { return held_ && held_->holder == holder; }

  // The repeat due by `now`, if any; the next one is then due an interval
  // later, or an interval after `now` after a stall, rather than in a burst.
  std::optional<HostKey> Due(Clock::time_point now);
  // When the next repeat falls due, if a key with something to give is held.
  std::optional<Clock::time_point> Next() const;

 private:
  struct Held {
    HostKey key;
    int holder;
    Clock::time_point next;
  };
  bool Gives() const;

  Clock::duration delay_;
  Clock::duration interval_;
  std::optional<Held> held_;
};

}  // namespace quorvane
