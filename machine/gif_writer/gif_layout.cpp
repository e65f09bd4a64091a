/*
 * Lays out a GIF by appending each field to one vector in file order. Nothing is checked or
 * derived, so the flags, sizes and raster agree only if the caller made them agree.
 */
#include "machine/gif_writer/gif_layout.h"

#include "machine/gif_writer/sub_blocks.h"

namespace quorvane::gif {
namespace {

// Low byte first: 320 (0x0140) becomes 0x40 0x01, and -1 becomes 0xFF 0xFF.
void PutWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

std::vector<std::uint8_t> Serialize(const GifLayout& layout) {
  std::vector<std::uint8_t> out(layout.signature.begin(), layout.signature.end());
  PutWord(out, layout.screenWidth);
  PutWord(out, layout.screenHeight);
  out.push_back(layout.screenFlags);
  out.push_back(layout.background);
  out.push_back(layout.reserved);
  // Written at whatever length it has, even when screenFlags announces another size or no map.
  Append(out, layout.colourMap);
  Append(out, layout.blocks);
  out.push_back(0x2C);
  PutWord(out, layout.left);
  PutWord(out, layout.top);
  PutWord(out, layout.width);
  PutWord(out, layout.height);
  out.push_back(layout.imageFlags);
  out.push_back(layout.minimumCodeSize);
  Append(out, layout.raster);
  Append(out, layout.trailer);
  return out;
}

std::vector<std::uint8_t> ExtensionBlock(std::uint8_t label,
                                         const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out{0x21, label};
  // SubBlocks adds the closing 0 by default, so empty data gives just 0x21, the label and 0.
  Append(out, SubBlocks(data));
  return out;
}

}  // namespace quorvane::gif
