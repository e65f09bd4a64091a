#include "tests/image/oracle_screen.h"

#include <cstdint>
#include <vector>

namespace quorvane::testing {
namespace {

// The image row that each file row fills: the four interlace passes, or top
// to bottom.
std::vector<int> ImageRows(int height, bool interlaced) {
  std::vector<int> rows;
  const int start[] = {0, 4, 2, 1};
  const int step[] = {8, 8, 4, 2};
  for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
    for (int row = interlaced ? start[pass] : 0; row < height; row += interlaced ? step[pass] : 1) {
      rows.push_back(row);
    }
  }
  return rows;
}

// How many pixels are drawn: all of them, or up to the end of the code that
// holds the last pixel before the first file row that lies past screen row 199.
std::size_t PixelsDrawn(const GiflibPicture& picture, const std::vector<int>& screenRows) {
  const std::size_t width = static_cast<std::size_t>(picture.width);
  const std::size_t all = width * screenRows.size();
  for (std::size_t k = 1; k < screenRows.size(); ++k) {
    if (screenRows[k] <= 199) continue;
    std::size_t codeEnd = 0;
    for (int count : picture.pixelsPerCode) {
      codeEnd += static_cast<std::size_t>(count);
      if (codeEnd >= k * width) return codeEnd < all ? codeEnd : all;
    }
  }
  return all;
}

}  // namespace

Screen ExpectedScreen(const GiflibPicture& picture) {
  Screen screen;
  EnterGraphicsMode(screen);
  for (std::size_t i = 0; i < picture.colourMap.size(); ++i) {
    const auto& colour = picture.colourMap[i];
    screen.palette[i] = {static_cast<std::uint8_t>(colour[0] / 4),
                         static_cast<std::uint8_t>(colour[1] / 4),
                         static_cast<std::uint8_t>(colour[2] / 4)};
  }
  for (int i = 0; i < kVisibleBytes; ++i) {
    screen.memory[i] = static_cast<std::uint8_t>(picture.background);
  }

  const int left = static_cast<std::int16_t>(picture.left);
  const int top = static_cast<std::int16_t>(picture.top);
  std::vector<int> screenRows;
  for (int row : ImageRows(picture.height, picture.interlaced)) screenRows.push_back(top + row);
  const std::size_t drawn = PixelsDrawn(picture, screenRows);
  const std::size_t width = static_cast<std::size_t>(picture.width);
  for (std::size_t i = 0; i < drawn; ++i) {
    const int column = left + static_cast<int>(i % width);
    if (column >= kScreenWidth) continue;
    const int offset = kScreenWidth * screenRows[i / width] + column;
    screen.memory[static_cast<std::uint16_t>(offset)] = picture.fileOrder[i];
  }
  return screen;
}

}  // namespace quorvane::testing
