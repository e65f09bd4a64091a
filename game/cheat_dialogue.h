#pragma once

#include <array>
#include <string_view>

#include "game/cheat_flags.h"
#include "machine/machine.h"

namespace quorvane {

// A cheat code and the switch it turns on.
struct CheatCode {
  std::string_view code;
  bool CheatFlags::*flag;
};

// Compared in this order; every row that equals the typed code acts.
inline constexpr std::array<CheatCode, 3> cheatCodeTable = {{
    {"glimmerpath42", &CheatFlags::ColourCycleCheat},
    {"quietharborlamp", &CheatFlags::FreeScoreCheat},
    {"silverwindcrest", &CheatFlags::RapidSpawnCheat},
}};

// Clears the screen and asks, pass after pass at the top of the screen,
// whether to enter a cheat code, until the answer is "n". Only ever turns
// switches on.
void RunCheatDialogue(Machine& machine, CheatFlags& cheats);

}  // namespace quorvane
