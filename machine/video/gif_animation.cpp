#include "machine/video/gif_animation.h"

#include <algorithm>

#include "machine/gif_writer/gif_layout.h"
#include "machine/gif_writer/lzw_compressor.h"
#include "machine/gif_writer/sub_blocks.h"
#include "machine/video/video_clock.h"

namespace quorvane {
namespace {

// Browsers show shorter delays as a tenth of a second.
constexpr std::int64_t kShortestDelay = 2;
// The pixel aspect field: (width / height + 15) / 64 of a pixel, 53/64 =
// 0.83, for the 320 x 200 screen shown 4:3 (5/6).
constexpr std::uint8_t kPixelAspect = 38;

void PutWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void PutColourMap(std::vector<std::uint8_t>& out, const Palette& palette) {
  for (const PaletteEntry& entry : palette) {
    for (const std::uint8_t component : {entry.red, entry.green, entry.blue}) {
      out.push_back(EightBitComponent(component));
    }
  }
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

struct Rect {
  int left = 0;
  int top = 0;
  int right = kScreenWidth;
  int bottom = kScreenHeight;
};

// The smallest rectangle holding every pixel that differs, at least one pixel.
Rect Changed(const VideoPicture& from, const VideoPicture& to) {
  Rect rect{kScreenWidth, kScreenHeight, 0, 0};
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* a = from.pixels.data() + y * kScreenWidth;
    const std::uint8_t* b = to.pixels.data() + y * kScreenWidth;
    if (std::equal(a, a + kScreenWidth, b)) continue;
    int left = 0;
    while (a[left] == b[left]) ++left;
    int right = kScreenWidth;
    while (a[right - 1] == b[right - 1]) --right;
    rect.left = std::min(rect.left, left);
    rect.right = std::max(rect.right, right);
    rect.top = std::min(rect.top, y);
    rect.bottom = y + 1;
  }
  if (rect.right <= rect.left) return Rect{0, 0, 1, 1};
  return rect;
}

}  // namespace

std::int64_t GifAnimation::HundredthsAt(std::int64_t frame) {
  // Frame f starts at f x 100000 / 70086 hundredths.
  constexpr std::int64_t period = VideoClock::kRateFrames;
  const std::int64_t scaled = frame * 100 * VideoClock::kRateSeconds;
  return (2 * scaled + period) / (2 * period);
}

void GifAnimation::Show(const VideoPicture& picture, int frames) {
  if (frames <= 0) return;
  const std::int64_t end = frames_ + frames;
  if (!held_) {
    held_ = picture;
    heldFrom_ = frames_;
  } else if (!(*held_ == picture)) {
    // The held image ends at the first of these frames that leaves it its
    // shortest delay; if none does, it stands for them all.
    std::int64_t from = frames_;
    while (from < end && HundredthsAt(from) - HundredthsAt(heldFrom_) < kShortestDelay) ++from;
    if (from < end) {
      Emit(*held_, HundredthsAt(from) - HundredthsAt(heldFrom_));
      held_ = picture;
      heldFrom_ = from;
    }
  }
  frames_ = end;
}

void GifAnimation::Finish() {
  if (held_) {
    Emit(*held_, HundredthsAt(frames_) - HundredthsAt(heldFrom_));
    held_.reset();
  }
  if (shown_) bytes_.push_back(0x3B);  // the trailer
}

void GifAnimation::Header(const VideoPicture& first) {
  const std::string signature = "GIF89a";
  bytes_.assign(signature.begin(), signature.end());
  PutWord(bytes_, kScreenWidth * scale_);
  PutWord(bytes_, kScreenHeight * scale_);
  bytes_.push_back(0xF7);  // a global colour map of 256 entries, 8 bits a primary
  bytes_.push_back(0);     // the background
  bytes_.push_back(kPixelAspect);
  global_ = first.palette;
  PutColourMap(bytes_, global_);
  // Looping for ever.
  const std::string loop = "NETSCAPE2.0";
  std::vector<std::uint8_t> application(loop.begin(), loop.end());
  Append(application, {1, 0, 0});
  bytes_.push_back(0x21);
  bytes_.push_back(0xFF);
  Append(bytes_, gif::SubBlocks(application, {11, 3}));
}

void GifAnimation::Emit(const VideoPicture& picture, std::int64_t delay) {
  if (!shown_) Header(picture);
  // Left in place for the next image to draw over.
  const auto hundredths = static_cast<int>(std::min<std::int64_t>(delay, 0xFFFF));
  Append(bytes_, gif::ExtensionBlock(0xF9, {0x04, static_cast<std::uint8_t>(hundredths & 0xFF),
                                            static_cast<std::uint8_t>(hundredths >> 8), 0}));
  const bool newPalette = !shown_ || shown_->palette != picture.palette;
  const Rect rect = newPalette ? Rect{} : Changed(*shown_, picture);
  bytes_.push_back(0x2C);
  PutWord(bytes_, rect.left * scale_);
  PutWord(bytes_, rect.top * scale_);
  const int width = (rect.right - rect.left) * scale_;
  const int height = (rect.bottom - rect.top) * scale_;
  PutWord(bytes_, width);
  PutWord(bytes_, height);
  const bool local = picture.palette != global_;
  bytes_.push_back(local ? 0x87 : 0x00);
  if (local) PutColourMap(bytes_, picture.palette);

  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::vector<std::uint8_t> row;
  for (int y = rect.top; y < rect.bottom; ++y) {
    row.clear();
    for (int x = rect.left; x < rect.right; ++x) {
      row.insert(row.end(), static_cast<std::size_t>(scale_),
                 picture.pixels[static_cast<std::size_t>(y * kScreenWidth + x)]);
    }
    for (int copy = 0; copy < scale_; ++copy) Append(pixels, row);
  }
  bytes_.push_back(8);  // the LZW code size of 256 colours
  Append(bytes_, gif::SubBlocks(gif::CompressLzw(pixels, 8).Bytes()));
  shown_ = picture;
}

}  // namespace quorvane
