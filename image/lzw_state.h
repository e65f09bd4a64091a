#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

inline constexpr int kStringTableSize = 4096;
inline constexpr int kLargestCodeSize = 12;

// The decoder's working record for one picture: fixed tables, the code
// parameters, the code reader and the sub-block feeder.
// Built with every table zeroed and the two shift tables filled; nothing in
// it is allocated while decoding.
struct LzwState {
  LzwState();

  // For a string code c from FirstFreeCode on: the code of the string without
  // its last pixel, and that last pixel. A clear code leaves them as they are.
  std::array<std::int16_t, kStringTableSize> PrefixTable{};
  std::array<std::int16_t, kStringTableSize> SuffixTable{};
  // The pixels of the string being decoded, last pixel first.
  std::array<std::int16_t, kStringTableSize> OutputStack{};
  // Entry k = 2^(8 - k) for k = 1 to 8: dividing a byte by it leaves its top k
  // bits at bit 0. Entry 0 is never used.
  std::array<std::int16_t, 9> RightShiftDivisors{};
  // Entry k = 2^k: multiplying a byte by it moves the byte up by k bits.
  std::array<std::int32_t, 12> LeftShiftMultipliers{};

  std::int16_t ClearCode = 0;
  std::int16_t EndCode = 0;
  std::int16_t FirstFreeCode = 0;
  std::int16_t InitialCodeSize = 0;
  std::int16_t InitialCodeMask = 0;

  std::int16_t NextCode = 0;  // the slot the next new string takes
  std::int16_t CodeSize = 0;  // bits per code, never more than 12
  std::int16_t CodeMask = 0;
  std::int16_t OldCode = 0;     // the code decoded before the current one
  std::int16_t FirstPixel = 0;  // the first pixel of the string decoded last

  int CurrentByte = 0;  // the data byte that codes are taking bits from
  int BitsLeft = 0;     // bits of CurrentByte not yet used
  std::int32_t BitBuffer = 0;

  std::array<std::uint8_t, 255> BlockBuffer{};  // the current data sub-block
  int BlockLength = 0;
  int BlockPosition = 1;  // of the next byte in BlockBuffer, counted from 1
};

}  // namespace quorvane
