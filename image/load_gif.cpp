// Placeholder until the picture reader lands: enters the graphics mode only.
#include "image/load_gif.h"

#include "machine/graphics.h"

namespace quorvane {

void LoadGif(Machine& machine, std::string) { SetGraphicsMode(machine); }

}  // namespace quorvane
