/*
 * Hands out one shared glyph table, created on the first call.
 */
#include "machine/font8x8.h"

namespace quorvane {

const std::array<Glyph, 256>& Font8x8() {
  static const std::array<Glyph, 256> font{};
  return font;
}

}  // namespace quorvane
