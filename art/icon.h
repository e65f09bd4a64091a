#pragma once

#include "art/canvas.h"

namespace quorvane::art {

inline constexpr int kIconSize = 128;

// The desktop icon: the craft on a disc of night sky. Index 0 marks the
// transparent corners outside the disc.
Canvas DrawIcon();

}  // namespace quorvane::art
