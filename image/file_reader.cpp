/*
 * Reads picture bytes and fills whatever a short read leaves over with zeros.
 */
#include "image/file_reader.h"

#include <cstring>

namespace quorvane {

std::uint8_t ReadFileByte(ByteSource& file) {
  std::uint8_t byte = 0;
  file.Read(&byte, 1);
  return byte;
}

void ReadFileBytes(ByteSource& file, std::uint8_t* out, std::size_t count) {
  if (count == 0) return;
  const std::size_t got = file.Read(out, count);
  // With 4 of 10 bytes read, the last 6 become 0.
  std::memset(out + got, 0, count - got);
}

}  // namespace quorvane
