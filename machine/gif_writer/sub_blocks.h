#pragma once

#include <cstdint>
#include <vector>

namespace quorvane::gif {

// Splits data into GIF data sub-blocks (a length byte, then that many bytes).
// lengths gives the sizes of the first sub-blocks in turn (the last one cut to
// what is left); once it runs out, the rest goes in sub-blocks of 255. A 0 in
// the list writes a length byte of 0 there, which ends the sub-blocks early for
// a reader. With terminate, a length byte of 0 closes the sequence.
std::vector<std::uint8_t> SubBlocks(const std::vector<std::uint8_t>& data,
                                    const std::vector<int>& lengths = {}, bool terminate = true);

}  // namespace quorvane::gif
