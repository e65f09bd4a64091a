/*
 * Packs the picture's 256 palette entries into colours for each frame, then has the scaler fill
 * the caller's buffer, which must hold width x height pixels.
 */
#include "machine/video/frame_painter.h"

namespace quorvane {

void FramePainter::Paint(const VideoPicture& picture, std::uint32_t* frame) {
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const PaletteEntry& entry = picture.palette[i];
    colours[i] = static_cast<std::uint32_t>(EightBitComponent(entry.red)) << 16 |
                 static_cast<std::uint32_t>(EightBitComponent(entry.green)) << 8 |
                 EightBitComponent(entry.blue);
  }
  const PixelSize size{size_.width, size_.height};
  // The row length is in bytes: 1280 for a frame 320 wide.
  scaler_.Scale(picture.pixels.data(), colours, 0, PixelRect{0, 0, size.width, size.height},
                PixelBuffer{reinterpret_cast<std::uint8_t*>(frame), size.width * 4, size});
}

}  // namespace quorvane
