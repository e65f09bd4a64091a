#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvane::testing {

// What a window pixel must show when the 320 x 200 picture is scaled to a
// place of `width` x `height` window pixels, worked out the slow way, for
// comparing a scaler (or a window) against.
//
// Sharp: the window pixel's area-weighted mean. Window pixel x covers
// [x / width, (x + 1) / width) of the picture's 320 columns, picture column i
// covers [i / 320, (i + 1) / 320); their overlap, found by testing every
// picture column, is the weight (rows alike); per channel the weighted sum
// over the picture pixels, divided by the window pixel's area and rounded to
// the nearest level, a half up.
//
// Nearest: the picture pixel under the window pixel's centre.
class ScaledPictureReference {
 public:
  ScaledPictureReference(int width, int height);

  // Colours are 32-bit with a channel in each byte; `picture` holds 320 x 200
  // palette indices, row by row.
  std::uint32_t Sharp(const std::uint8_t* picture, const std::array<std::uint32_t, 256>& colours,
                      int x, int y) const;
  std::uint32_t Nearest(const std::uint8_t* picture, const std::array<std::uint32_t, 256>& colours,
                        int x, int y) const;

 private:
  struct Piece {
    int index;         // picture column or row
    long long length;  // of its overlap with the window pixel
  };
  int width_;
  int height_;
  std::vector<std::vector<Piece>> columns_;
  std::vector<std::vector<Piece>> rows_;
};

}  // namespace quorvane::testing
