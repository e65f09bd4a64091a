// Runs arbitrary bytes through the picture loader as the game does once a
// file is open: headers, palette, background, decoder, messages and stops.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "image/lzw_state.h"
#include "image/memory_byte_source.h"
#include "image/show_gif.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/program_end.h"
#include "tests/support/quiet_host.h"

namespace {

void Load(quorvane::Machine& machine, const std::uint8_t* data, std::size_t size) {
  quorvane::MemoryByteSource source(data, size);
  const auto state = std::make_unique<quorvane::LzwState>();
  try {
    quorvane::ShowGif(machine, source, *state);
  } catch (const quorvane::ProgramEnd&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvane::testing::QuietHost host;
  // The first load of a run, from the start-up text screen.
  quorvane::Machine first(host);
  Load(first, data, size);
  if (first.screen.graphicsMode) return 0;
  // Refused before the mode switch: as a later load, the message goes to the
  // graphics screen, here on its last row, where it scrolls the window.
  quorvane::Machine later(host);
  quorvane::SetGraphicsMode(later);
  later.console.row = later.console.rows;
  Load(later, data, size);
  return 0;
}
