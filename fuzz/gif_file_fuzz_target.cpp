// Runs arbitrary bytes through the picture loader by the way the game takes:
// a picture file named in the current folder, opened, read and closed by the
// loader itself, so that the file reading is fuzzed with the decoder.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "image/load_gif.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/program_end.h"
#include "tests/support/quiet_host.h"

namespace {

// The folder the inputs are written to, made once and removed at the end. A
// plain array: it must outlive the handler that removes the folder.
char folder[] = "/tmp/quorvane-fuzz-XXXXXX";

const char* Folder() {
  static const bool made = [] {
    if (mkdtemp(folder) == nullptr) std::abort();
    std::atexit([] {
      std::remove((std::string(folder) + "/main.gif").c_str());
      rmdir(folder);
    });
    return true;
  }();
  (void)made;
  return folder;
}

void Load(quorvane::Machine& machine, const std::string& name) {
  try {
    quorvane::LoadGif(machine, name);
  } catch (const quorvane::ProgramEnd&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The name without ".gif", as the game gives it; the loader adds the ending.
  const std::string name = std::string(Folder()) + "/main";
  std::FILE* file = std::fopen((name + ".gif").c_str(), "wb");
  if (file == nullptr) std::abort();
  if (std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();

  quorvane::testing::QuietHost host;
  quorvane::Machine first(host);
  Load(first, name);
  if (first.screen.graphicsMode) return 0;
  quorvane::Machine later(host);
  quorvane::SetGraphicsMode(later);
  later.console.row = later.console.rows;
  Load(later, name);
  return 0;
}
