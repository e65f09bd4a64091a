#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Typed text (UTF-8) as the PC character set's codes, the codes the game's
// keys and glyphs use. Printable ASCII stays as it is; the accented letters,
// symbols and line-drawing characters of the set's upper half take their
// codes 128 to 255; control characters and anything the set lacks are left
// out, as is a malformed or cut-off UTF-8 sequence.
std::string ToPcCharacters(std::string_view utf8);

}  // namespace quorvane
