#pragma once

#include <string_view>

#include "art/canvas.h"

namespace quorvane::art {

inline constexpr int kSplashWidth = 320;
inline constexpr int kSplashHeight = 200;
inline constexpr std::string_view kKeyPrompt = "PRESS ANY KEY";

// The title picture: the name over a starfield, the craft firing at a bomb
// that bursts into flame, and the line that asks for a key.
Canvas DrawSplash();

}  // namespace quorvane::art
