#pragma once

#include "image/byte_source.h"
#include "image/file_reader.h"
#include "image/lzw_state.h"

namespace quorvane {

// Returned by NextDataByte and ReadCode when the data sub-blocks have ended
// (a length byte of 0) while a code still needs bytes.
inline constexpr int kDataExhausted = -1;

// The next byte of the raster data. A sub-block is read whole, in one read,
// when its first byte is wanted; codes run on across sub-block boundaries.
inline int NextDataByte(LzwState& state, ByteSource& file) {
  if (state.BlockLength < state.BlockPosition) {
    state.BlockLength = ReadFileByte(file);
    ReadFileBytes(file, state.BlockBuffer.data(), static_cast<std::size_t>(state.BlockLength));
    state.BlockPosition = 1;
  }
  if (state.BlockLength == 0) return kDataExhausted;
  return state.BlockBuffer[static_cast<std::size_t>(state.BlockPosition++ - 1)];
}

// The next code of CodeSize bits, least significant bit first. The bits are
// moved through the two shift tables: one division for the unused top bits
// of the current byte, one multiplication for each further byte.
inline int ReadCode(LzwState& state, ByteSource& file) {
  if (state.BitsLeft == 0) {
    state.CurrentByte = NextDataByte(state, file);
    if (state.CurrentByte == kDataExhausted) return kDataExhausted;
    state.BitsLeft = 8;
  }
  // Both are positive: an unsigned division is the quicker one.
  state.BitBuffer = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(state.CurrentByte) /
      static_cast<std::uint32_t>(state.RightShiftDivisors[state.BitsLeft]));
  while (state.BitsLeft < state.CodeSize) {
    state.CurrentByte = NextDataByte(state, file);
    if (state.CurrentByte == kDataExhausted) return kDataExhausted;
    state.BitBuffer |= state.CurrentByte * state.LeftShiftMultipliers[state.BitsLeft];
    state.BitsLeft += 8;
  }
  state.BitsLeft -= state.CodeSize;
  return state.BitBuffer & state.CodeMask;
}

}  // namespace quorvane
