/*
 * Takes an opened picture from header to pixels. The header is read and judged in full before the
 * mode switch, so a refused file leaves the mode and palette as they were. Palette and background
 * come before decoding, because the decoder writes straight over the filled screen.
 */
#include "image/show_gif.h"

#include "image/gif_header.h"
#include "image/lzw_decoder.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "machine/program_end.h"

namespace quorvane {
namespace {

// Does not return, which is why the cases that call it need no break.
[[noreturn]] void Refuse(Machine& machine, std::string_view message) {
  PrintLine(machine, message);
  EndProgram(machine);
}

// Palette components are 6 bits: the map's 8-bit values lose their low two.
void WritePalette(Screen& screen, const std::vector<std::uint8_t>& colourMap) {
  // Set once: the VGA's DAC moves to the next entry by itself after every third data byte.
  WriteDacIndex(screen, 0);
  for (std::uint8_t component : colourMap) {
    // 255 / 4 = 63, the largest 6-bit level.
    WriteDacData(screen, static_cast<std::uint8_t>(component / 4));
  }
}

}  // namespace

void ShowGif(Machine& machine, ByteSource& file, LzwState& state) {
  GifHeader header;
  switch (ReadGifHeader(file, header)) {
    case HeaderOutcome::kImageFound:
      break;
    case HeaderOutcome::kNotGif87a:
      Refuse(machine, "Not a GIF87a file.");
    case HeaderOutcome::kBadScreenDescriptor:
      Refuse(machine, "Bad screen descriptor.");
    case HeaderOutcome::kUnknownBlock:
      Refuse(machine, "Unknown extension type.");
    case HeaderOutcome::kLocalColourMap:
      Refuse(machine, "Can't handle local colormaps.");
  }

  SetGraphicsMode(machine);
  if (header.Screen.HasGlobalMap) WritePalette(machine.screen, header.GlobalColourMap);
  FillBox(machine.screen, 0, 0, kScreenWidth - 1, kScreenHeight - 1, header.Screen.Background);

  const DecodeOutcome outcome =
      DecodeRaster(state, header.Image, header.MinimumCodeSize, file, machine.screen);
  // The other early stops return normally and keep whatever was drawn so far, at the least the
  // background.
  if (outcome == DecodeOutcome::kDataExhausted) {
    FatalError(machine, "Illegal function call", FaultSite::kRasterData);
  }
}

}  // namespace quorvane
