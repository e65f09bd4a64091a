/*
 * Keeps at most one held key together with the time of its next repeat; a key with neither stroke
 * nor source is held but gives no repeats until SetKey fills it in.
 */
#include "machine/input/key_repeat.h"

#include <algorithm>

namespace quorvane {

KeyRepeat::KeyRepeat(RepeatTiming timing)
    : delay_(timing.delay),
      interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                std::max(1, timing.perSecond)) {}

void KeyRepeat::Start(const HostKey& key, int holder, Clock::time_point now) {
  held_ = Held{key, holder, now + delay_};
}

void KeyRepeat::SetKey(const HostKey& key) {
  if (held_) held_->key = key;
}

bool KeyRepeat::Gives() const {
  return held_ && (held_->key.stroke || held_->key.source.kind != KeySource::Kind::kNone);
}

std::optional<HostKey> KeyRepeat::Due(Clock::time_point now) {
  if (!Gives() || now < held_->next) return std::nullopt;
  held_->next += interval_;
  // At 100 ms a repeat, one due at 500 and asked for at 950 moves to 600, which is already past,
  // so the next is set to 1050.
  if (held_->next <= now) held_->next = now + interval_;
  return held_->key;
}

std::optional<KeyRepeat::Clock::time_point> KeyRepeat::Next() const {
  if (!Gives()) return std::nullopt;
  return held_->next;
}

}  // namespace quorvane
