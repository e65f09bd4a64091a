#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// Text from outside the program (a file name, a script's line, an argument)
// as a message may quote it on a terminal: every control byte, and every
// byte that is not part of a printable UTF-8 character, is shown escaped
// ("\n", "\r", "\t", "\e", else "\xHH"), so that quoting it can neither
// move the cursor nor set the terminal's title; what is longer than `most`
// bytes is cut there, with "..." after it.
std::string PrintableText(std::string_view text, std::size_t most = 512);

}  // namespace quorvane
