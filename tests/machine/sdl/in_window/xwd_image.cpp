/*
 * Reads an X window dump into rows of 0xRRGGBB pixels, top line first. ReadXwd loads the whole
 * file, decodes the header into an array indexed by HeaderField, turns away layouts it does not
 * handle, then takes each pixel apart with the header's three colour masks. In a true-colour image
 * the masked bits are the component itself, scaled to 8 bits; in a direct-colour one they are an
 * index into the colour map, which lies between the header and the image. On failure it returns
 * nothing and puts the reason in `failure`.
 */
#include "xwd_image.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace quorvane::testing {
namespace {

// The header's fields, each a big-endian 32-bit number, in file order.
enum HeaderField {
  // The names are positions in the header array, so even fields that are not used must keep their
  // place.
  kHeaderSize,
  kFileVersion,
  kPixmapFormat,
  kPixmapDepth,
  kPixmapWidth,
  kPixmapHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitmapBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColourMapEntries,
  kColourCount,
  // Five fields after kColourCount have no name here but count towards the least file size, 25 x 4
  // = 100 bytes.
  kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColour = 4;
constexpr std::uint32_t kDirectColour = 5;  // components looked up in the colour map
constexpr std::size_t kColourEntryBytes = 12;

std::uint32_t BigEndian16(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 8 | bytes[1];
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  // Each byte is widened before its shift, as a byte promoted to int could overflow when moved up
  // 24 bits.
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The value in `pixel` under `mask`.
std::uint32_t Bits(std::uint32_t pixel, std::uint32_t mask) {
  // Mask 0x00FF00 has 8 zero bits at its low end, so pixel 0x123456 gives 0x34.
  return (pixel & mask) >> std::countr_zero(mask);
}

// That value as an 8-bit component of true colour.
std::uint32_t Scaled(std::uint32_t value, std::uint32_t mask) {
  // The mask's width is the value's width: a 10-bit 1023 drops two bits to 255, a 5-bit 31 moves
  // up three to 248.
  const int bits = std::popcount(mask);
  return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
}

}  // namespace

std::optional<XwdImage> ReadXwd(const std::string& path, std::string& failure) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  // A file that cannot be opened yields no bytes and ends here too.
  if (bytes.size() < kFieldCount * 4) {
    failure = path + ": no xwd header";
    return std::nullopt;
  }
  std::uint32_t header[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i)
    header[i] = BigEndian(&bytes[static_cast<std::size_t>(i) * 4]);
  const bool direct = header[kVisualClass] == kDirectColour;
  if (header[kPixmapFormat] != kZPixmap || (header[kVisualClass] != kTrueColour && !direct) ||
      (header[kBitsPerPixel] != 32 && header[kBitsPerPixel] != 24)) {
    failure = path + ": not a true- or direct-colour Z image of 24 or 32 bits a pixel";
    return std::nullopt;
  }
  XwdImage image;
  image.width = static_cast<int>(header[kPixmapWidth]);
  image.height = static_cast<int>(header[kPixmapHeight]);
  // The header's stated size is used, not 100, because xwd stores the window's name after the
  // fixed fields and counts it in.
  const std::size_t start = header[kHeaderSize] + header[kColourCount] * kColourEntryBytes;
  // Lines may be padded, so rows are stepped by this and not by width: 101 pixels of 3 bytes fill
  // 303 bytes, in a line of perhaps 304.
  const std::size_t lineBytes = header[kBytesPerLine];
  const std::size_t pixelBytes = header[kBitsPerPixel] / 8;
  if (start + lineBytes * static_cast<std::size_t>(image.height) > bytes.size() ||
      lineBytes < pixelBytes * static_cast<std::size_t>(image.width)) {
    failure = path + ": image data cut short";
    return std::nullopt;
  }
  // Each colour map entry: pixel (4 bytes), red, green, blue (2 bytes each), flags, pad.
  const std::uint8_t* colourMap = &bytes[header[kHeaderSize]];
  const std::uint32_t colourCount = header[kColourCount];
  const auto component = [&](std::uint32_t pixel, HeaderField mask, int offset) -> std::uint32_t {
    const std::uint32_t value = Bits(pixel, header[mask]);
    if (!direct) return Scaled(value, header[mask]);
    // An index beyond the map gives a component of 0 instead of a read past its entries.
    if (value >= colourCount) return 0;
    return BigEndian16(colourMap + value * kColourEntryBytes + offset) >> 8;
  };
  const bool mostSignificantFirst = header[kByteOrder] == 1;
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* line = &bytes[start + lineBytes * static_cast<std::size_t>(y)];
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* at = line + pixelBytes * static_cast<std::size_t>(x);
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        // For 4-byte pixels the first byte moves up 24 bits when the most significant comes first,
        // and 0 otherwise.
        const std::size_t shift = 8 * (mostSignificantFirst ? pixelBytes - 1 - i : i);
        pixel |= std::uint32_t{at[i]} << shift;
      }
      // The offsets 4, 6 and 8 find red, green and blue behind an entry's 4-byte pixel value; true
      // colour ignores them.
      image.pixels.push_back(component(pixel, kRedMask, 4) << 16 |
                             component(pixel, kGreenMask, 6) << 8 | component(pixel, kBlueMask, 8));
    }
  }
  return image;
}

}  // namespace quorvane::testing
