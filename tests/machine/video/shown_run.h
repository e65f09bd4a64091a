#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "machine/video/frame_painter.h"
#include "machine/video/video_picture.h"

namespace quorvane::testing {

// What a run showed in the graphics mode, as a window would: the screen at
// each keyboard poll (for one frame period) and at each pause (for its
// length), and the beeps in between.
struct ShownRun {
  struct Stretch {
    VideoPicture picture;
    bool poll = true;
    int microseconds = 0;  // of a pause
  };
  std::vector<Stretch> stretches;
  // Each beep as the number of stretches shown before it.
  std::vector<std::size_t> beeps;

  // The picture of each frame of the video: frame k, beginning k x 1000/70086
  // s after the first stretch began, shows the stretch in effect then.
  std::vector<const VideoPicture*> Frames() const;
  // The time of each beep, in seconds from the first stretch.
  std::vector<double> BeepTimes() const;
};

// The frame of a picture at a size, worked out pixel by pixel: each frame
// pixel the mean of the picture pixels under it weighted by the area of it
// that each covers, per 8-bit channel, rounded to the nearest (a half up);
// each palette component spread over 8 bits as v x 255 / 63, rounded.
std::vector<std::uint32_t> AreaWeightedFrame(const VideoPicture& picture, FrameSize size);

// Plays the script in this process on the headless host with the game's
// pictures in `pictures`, and notes what it showed, up to where the script
// ends (the end of a recording, where its video ends too).
ShownRun ShowRun(const std::string& script, const std::filesystem::path& pictures);

}  // namespace quorvane::testing
