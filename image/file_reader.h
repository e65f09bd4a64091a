#pragma once

#include <cstddef>
#include <cstdint>

#include "image/byte_source.h"

namespace quorvane {

// The picture file as the reader and the decoder see it: past its end every
// byte reads as 0 and no error is reported, so a short file reads as if it
// were padded with zero bytes.
std::uint8_t ReadFileByte(ByteSource& file);

// The next count bytes into out; count = 0 reads nothing.
void ReadFileBytes(ByteSource& file, std::uint8_t* out, std::size_t count);

}  // namespace quorvane
