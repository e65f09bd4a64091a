#include "machine/video/frame_painter.h"

#include <cstring>

#include "machine/host_kit/png_snapshot.h"

namespace quorvane {
namespace {

// The picture column or row under the centre of frame pixel `at` of `span`
// pixels showing `count` picture pixels.
int SourceOf(int at, int span, int count) {
  return static_cast<int>((2LL * at + 1) * count / (2LL * span));
}

}  // namespace

FramePainter::FramePainter(FrameSize size) : size_(size) {
  columns_.resize(static_cast<std::size_t>(size.width));
  for (int x = 0; x < size.width; ++x) {
    columns_[static_cast<std::size_t>(x)] = SourceOf(x, size.width, kScreenWidth);
  }
  rows_.resize(static_cast<std::size_t>(size.height));
  for (int y = 0; y < size.height; ++y) {
    rows_[static_cast<std::size_t>(y)] = SourceOf(y, size.height, kScreenHeight);
  }
}

void FramePainter::Paint(const VideoPicture& picture, std::uint32_t* frame) {
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const PaletteEntry& entry = picture.palette[i];
    colours[i] = static_cast<std::uint32_t>(EightBitComponent(entry.red)) << 16 |
                 static_cast<std::uint32_t>(EightBitComponent(entry.green)) << 8 |
                 EightBitComponent(entry.blue);
  }
  const auto width = static_cast<std::size_t>(size_.width);
  int previous = -1;
  for (int y = 0; y < size_.height; ++y) {
    std::uint32_t* row = frame + static_cast<std::size_t>(y) * width;
    const int source = rows_[static_cast<std::size_t>(y)];
    if (source == previous) {
      // Most rows repeat the one above.
      std::memcpy(row, row - width, width * sizeof(std::uint32_t));
      continue;
    }
    const std::uint8_t* pixels = picture.pixels.data() + source * kScreenWidth;
    for (std::size_t x = 0; x < width; ++x) row[x] = colours[pixels[columns_[x]]];
    previous = source;
  }
}

}  // namespace quorvane
