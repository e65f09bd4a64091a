#pragma once

#include <cstdint>
#include <string_view>

#include "art/canvas.h"

namespace quorvane::art {

// Writes capitals and blanks in a 5 x 7 letter of the pictures' own, one
// pixel apart, its top-left at (x, y).
void WriteSmallText(Canvas& canvas, int x, int y, std::string_view text, std::uint8_t index);

// The width that WriteSmallText takes.
int SmallTextWidth(std::string_view text);

}  // namespace quorvane::art
