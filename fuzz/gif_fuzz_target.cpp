// Runs arbitrary bytes through the picture loader as the game does once a
// file is open: headers, palette, background, decoder, messages and stops.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/quiet_host.h"
#include "image/lzw_state.h"
#include "image/memory_byte_source.h"
#include "image/show_gif.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/program_end.h"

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
  quorvane::QuietHost host;
  // The first load of a run, from the start-up text screen ...
  {
    quorvane::Machine machine(host);
    Load(machine, data, size);
  }
  // ... and a later one, on the graphics screen with the cursor on its last
  // row, where a message scrolls the window.
  {
    quorvane::Machine machine(host);
    quorvane::SetGraphicsMode(machine);
    machine.console.row = machine.console.rows;
    Load(machine, data, size);
  }
  return 0;
}
