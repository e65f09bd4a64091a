#pragma once

#include <string>

#include "art/canvas.h"

namespace quorvane {

// Writes the picture as an 8-bit RGBA PNG through the shared colour map, with
// index 0 fully transparent. On failure says why in failure.
[[nodiscard]] bool WritePngIcon(const art::Canvas& icon, const std::string& path,
                                std::string& failure);

}  // namespace quorvane
