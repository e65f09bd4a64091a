#pragma once

#include <cstdint>
#include <vector>

#include "machine/host.h"
#include "machine/host_kit/script_player.h"
#include "machine/video/beep_track.h"
#include "machine/video/frame_painter.h"
#include "machine/video/video_clock.h"
#include "machine/video/video_picture.h"

namespace quorvane {

// The host that renders a run to a video in the page, as the desktop's
// RenderHost does with FFmpeg: the script gives the keys and the clock, every
// keyboard poll and pause in the graphics mode takes its time on the video's
// clock, and the page gets each stretch of the run as its frames (painted at
// 960 x 720, scaled sharp) and its sound (the beeps at 48 kHz) to encode. The
// run ends where the script ends. Counting, it only counts the frames.
class PageRenderHost final : public Host {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kScale = 3;

  PageRenderHost(ScriptPlayer& player, bool counting);

  std::int64_t Frames() const { return clock_.Frames(); }
  // Hands the page the sound up to the end of the last frame.
  void Finish();

  void AttachScreen(const Screen& screen) override { screen_ = &screen; }
  void WriteStartupText(std::string_view) override {}
  void EnterGraphicsMode() override {}
  std::vector<KeyStroke> PollKeyboard(bool keysWaiting) override;
  void AwaitKeyboard() override {}
  TimeOfDay ReadTimeOfDay() override { return player_.ReadTimeOfDay(*screen_); }
  void Beep() override;
  void Pause(int microseconds) override;
  void RestoreStartupDisplay() override {}

 private:
  void Hand(int frames, std::int64_t soundEnd);

  ScriptPlayer& player_;
  bool counting_;
  const Screen* screen_ = nullptr;
  VideoClock clock_;
  BeepTrack beeps_{kSampleRate};
  FramePainter painter_{FrameSize::OfScale(kScale)};
  VideoPicture picture_;
  bool painted_ = false;
  std::vector<std::uint32_t> frame_;
  std::vector<std::int16_t> sound_;
};

}  // namespace quorvane
