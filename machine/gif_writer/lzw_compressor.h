#pragma once

#include <cstdint>
#include <vector>

#include "machine/gif_writer/code_stream.h"

namespace quorvane::gif {

// GIF's variable-length LZW: a clear code first, codes growing from
// minimumCodeSize + 1 bits up to 12, a clear code whenever the 4096-entry
// table is full, the end code last. Every pixel must be below
// 2^minimumCodeSize (2 to 8).
CodeStream CompressLzw(const std::vector<std::uint8_t>& pixels, int minimumCodeSize);

}  // namespace quorvane::gif
