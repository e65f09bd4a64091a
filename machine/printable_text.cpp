#include "machine/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace quorvane {
namespace {

// The length of the printable UTF-8 character at the start of `text`; 0 when
// its first byte is a control byte or does not begin a whole, printable
// character (a C1 control, an overlong form, a surrogate).
std::size_t PrintableCharacter(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t first = byte(0);
  if (first >= 0x20 && first < 0x7F) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1Fu;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0Fu;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = code << 6 | (byte(i) & 0x3Fu);
  }
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool printable = code >= 0xA0 && code >= least[length] && code <= 0x10FFFF &&
                         !(code >= 0xD800 && code <= 0xDFFF);
  return printable ? length : 0;
}

std::string Escaped(char c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\x1B':
      return "\\e";
    default: {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X",
                    static_cast<unsigned>(static_cast<std::uint8_t>(c)));
      return hex;
    }
  }
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t most) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size() && at < most) {
    const std::size_t length = PrintableCharacter(text.substr(at));
    if (length == 0) {
      shown += Escaped(text[at]);
      ++at;
    } else {
      shown.append(text.substr(at, length));
      at += length;
    }
  }
  if (at < text.size()) shown += "...";
  return shown;
}

}  // namespace quorvane
