#pragma once

namespace quorvane {

// The three switches that the cheat dialogue can turn on; nothing turns one off.
struct CheatFlags {
  bool ColourCycleCheat = false;
  bool FreeScoreCheat = false;
  bool RapidSpawnCheat = false;
};

}  // namespace quorvane
