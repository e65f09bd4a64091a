/*
 * Checks and carries out the program's graphics requests on top of the screen and sprite code,
 * keeping the console and host in step when the mode changes. A sprite request that does not fit
 * ends in a fatal error.
 */
#include "machine/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "machine/program_end.h"
#include "machine/text_cells.h"

namespace quorvane {

void SetGraphicsMode(Machine& machine) {
  if (!EnterGraphicsMode(machine.screen)) return;
  ConsoleState& console = machine.console;
  console.columns = kTextColumns;
  console.rows = kTextRows;
  console.row = 1;
  console.column = 1;
  console.wroteToScreen = true;
  machine.host.EnterGraphicsMode();
}

void CaptureSprite(Machine& machine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                   std::int16_t y2, Sprite& sprite) {
  // Both corner columns count: x1 = 12 and x2 = 10 give width 3. The subtraction is done in int,
  // so distant 16-bit corners do not overflow.
  const int width = std::abs(x2 - x1) + 1;
  const int height = std::abs(y2 - y1) + 1;
  if (!sprite.CaptureFrom(machine.screen, std::min(x1, x2), std::min(y1, y2), width, height)) {
    FatalError(machine, "Illegal function call", FaultSite::kCaptureSprite);
  }
}

void DrawSpriteXor(Machine& machine, const Sprite& sprite, std::int16_t x, std::int16_t y) {
  if (!SpriteFitsAt(sprite, x, y)) {
    // The drawing below stands outside this check, so it relies on FatalError not returning.
    FatalError(machine, "Illegal function call", FaultSite::kDrawSprite);
  }
  XorSpriteClipped(machine.screen, sprite, x, y);
}

}  // namespace quorvane
