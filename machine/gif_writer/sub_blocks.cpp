/*
 * Cuts data from front to back into length-prefixed runs, taking the caller's lengths first and
 * 255 after them.
 */
#include "machine/gif_writer/sub_blocks.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane::gif {

std::vector<std::uint8_t> SubBlocks(const std::vector<std::uint8_t>& data,
                                    const std::vector<int>& lengths, bool terminate) {
  std::vector<std::uint8_t> out;
  std::size_t position = 0;
  std::size_t block = 0;
  // Lengths still unused when the data runs out are ignored, without a range check.
  while (position < data.size()) {
    std::size_t length = 255;
    if (block < lengths.size()) {
      if (lengths[block] < 0 || lengths[block] > 255) {
        throw std::invalid_argument("a sub-block holds 0 to 255 bytes");
      }
      length = static_cast<std::size_t>(lengths[block]);
    }
    // Advancing even after a length of 0, which leaves position unchanged, keeps the loop from
    // repeating that entry forever.
    ++block;
    // 300 bytes without lengths give runs of 255 and 45.
    length = std::min(length, data.size() - position);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(position),
               data.begin() + static_cast<std::ptrdiff_t>(position + length));
    position += length;
  }
  if (terminate) out.push_back(0);
  return out;
}

}  // namespace quorvane::gif
