#pragma once

#include <array>
#include <string_view>

#include "machine/machine.h"

namespace quorvane {

// Printed one after another where play left the cursor, over the last frame.
inline constexpr std::array<std::string_view, 13> kClosingLines = {
    "BAH Humbug",
    "Everyone sits around doing nothing while",
    "I re-write a few thousand lines of code",
    "=====================================",
    "Quorvane by the Quorvane developers 2026",
    "=====================================",
    "",
    "just quote the website... ",
    "https://quorvane.example.org/",
    "If you enjoy e-mail:",
    "quorvane@example.org",
    "Cheers,",
    "Enjoy the Quorvane",
};

// Prints the closing lines and waits for a key.
void ShowClosingScreen(Machine& machine);

}  // namespace quorvane
