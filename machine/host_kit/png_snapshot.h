#pragma once

#include <cstdint>
#include <string>

#include "machine/screen.h"

namespace quorvane {

// Writes the 320 x 200 picture (screen offsets 0 to 63999) as an 8-bit indexed
// PNG holding all 256 palette entries. The file appears whole or not at all:
// it is written beside the target and renamed. On failure says why in failure.
[[nodiscard]] bool WritePngSnapshot(const Screen& screen, const std::string& path,
                                    std::string& failure);

}  // namespace quorvane
