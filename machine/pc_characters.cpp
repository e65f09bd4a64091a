/*
 * Decodes UTF-8 one sequence at a time and looks each code point up in the PC set, appending one
 * byte for each one found. A bad sequence costs only its first byte, after which decoding tries
 * again at the next, while a well-formed character that the set lacks is skipped whole.
 */
#include "machine/pc_characters.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quorvane {
namespace {

// The Unicode code points of the PC character set's codes 128 to 255.
constexpr std::array<char32_t, 128> kUpperHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// The upper half is searched in order, the index being the code less 0x80: 0x00E9 is entry 2 and
// gives 0x82.
std::optional<char> PcCode(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<char>(codePoint);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

// The length of the UTF-8 sequence that starts with `lead`, 0 if it starts none.
std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  // Bytes 0x80 to 0xC1 start nothing: they are continuation bytes, or leads that could only spell
  // ASCII in two bytes.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string ToPcCharacters(std::string_view utf8) {
  std::string codes;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = SequenceLength(static_cast<std::uint8_t>(utf8[at]));
    // Checking the length here keeps the continuation loop below inside the text.
    if (length == 0 || at + length > utf8.size()) {
      ++at;
      continue;
    }
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // So C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t codePoint = length == 1 ? static_cast<std::uint8_t>(utf8[at])
                                     : static_cast<std::uint8_t>(utf8[at]) & (0x7F >> length);
    bool wellFormed = true;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<std::uint8_t>(utf8[at + i]);
      if ((next & 0xC0) != 0x80) wellFormed = false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (!wellFormed) {
      // Skipping the whole length could swallow a good character: in E2 41 42 both letters are
      // kept.
      ++at;
      continue;
    }
    if (const std::optional<char> code = PcCode(codePoint)) codes += *code;
    at += length;
  }
  return codes;
}

}  // namespace quorvane
