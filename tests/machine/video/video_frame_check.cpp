// Checks the last frame of a video against a snapshot of the screen (an
// indexed PNG of 320 x 200) painted at the video's size: exactly, or within
// a mean error per colour component. Prints what it found, with the times of
// the first and the last frame.
//
//   video_frame_check VIDEO SNAPSHOT.png [MEAN_ERROR]
//
// Exit status 0 when the frame shows the snapshot, 1 when not, 2 when a file
// cannot be read.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "machine/video/frame_painter.h"
#include "tests/machine/video/decoded_video.h"
#include "tests/support/png_picture.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  using namespace quorvane::testing;
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: video_frame_check VIDEO SNAPSHOT.png [MEAN_ERROR]\n");
    return 2;
  }
  const double bound = argc == 4 ? std::atof(argv[3]) : 0;
  const auto snapshot = ReadPng(argv[2]);
  if (!snapshot || snapshot->width != kScreenWidth || snapshot->height != kScreenHeight ||
      snapshot->palette.size() != 256) {
    std::fprintf(stderr, "video_frame_check: %s is no snapshot of the screen\n", argv[2]);
    return 2;
  }
  VideoPicture picture;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = snapshot->pixels[i];
  std::vector<std::uint32_t> last;
  const DecodedVideo video =
      DecodeVideo(argv[1], [&](int, const std::vector<std::uint32_t>& pixels) { last = pixels; });
  if (!video.failure.empty() || last.empty()) {
    std::fprintf(stderr, "video_frame_check: %s: %s\n", argv[1],
                 video.failure.empty() ? "no frames" : video.failure.c_str());
    return 2;
  }
  // The snapshot's palette holds the 6-bit components spread over 8 bits,
  // which give them back exactly.
  for (int i = 0; i < 256; ++i) {
    const auto six = [](int eight) { return static_cast<std::uint8_t>((eight * 63 + 127) / 255); };
    const auto& colour = snapshot->palette[static_cast<std::size_t>(i)];
    picture.palette[i] = {six(colour[0]), six(colour[1]), six(colour[2])};
  }
  std::vector<std::uint32_t> expected(last.size());
  FramePainter painter(FrameSize{video.width, video.height});
  painter.Paint(picture, expected.data());
  double sum = 0;
  long differing = 0;
  for (std::size_t i = 0; i < last.size(); ++i) {
    if (expected[i] != last[i]) ++differing;
    for (const int shift : {0, 8, 16}) {
      sum += std::abs(static_cast<int>(expected[i] >> shift & 0xFF) -
                      static_cast<int>(last[i] >> shift & 0xFF));
    }
  }
  const double mean = sum / (3.0 * static_cast<double>(last.size()));
  const auto [earliest, latest] =
      std::minmax_element(video.frameTimes.begin(), video.frameTimes.end());
  std::printf(
      "%s: %zu frames of %d x %d at %.6f to %.6f s; the last differs from %s at %ld pixels, mean "
      "error %.3f\n",
      argv[1], video.frameTimes.size(), video.width, video.height, *earliest, *latest, argv[2],
      differing, mean);
  return (bound == 0 ? differing == 0 : mean <= bound) ? 0 : 1;
}
