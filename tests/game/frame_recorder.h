#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/frame_observer.h"
#include "machine/machine.h"

namespace quorvane::testing {

// What one frame of play left behind: the game's numbers and slots, the
// generator's state and the colour of the three border lines at column 1.
struct FrameRecord {
  std::int16_t playerY = 0;
  std::int16_t lineColour = 0;
  std::int16_t score = 0;
  std::string frameKey;
  std::array<Shot, 2> shots{};
  std::int16_t shot1Age = 0;
  std::int16_t shot2Armed = 0;
  std::int16_t wobbleOn = 0;
  std::int16_t spawnTimer = 0;
  std::array<Bomb, 10> bombs{};
  std::int16_t bombCount = 0;
  std::uint32_t randomState = 0;
  std::array<std::uint8_t, 3> linePixels{};  // rows 4, 155 and 190
  std::uint8_t column0Pixel = 0;             // row 4, left of the lines
};

class FrameRecorder : public FrameObserver {
 public:
  explicit FrameRecorder(const Machine& machine) : machine_(machine) {}

  void FrameEnded(const GameState& state, const CheatFlags&, std::uint32_t randomState) override {
    FrameRecord& frame = frames.emplace_back();
    frame.playerY = state.playerY;
    frame.lineColour = state.lineColour;
    frame.score = state.score;
    frame.frameKey = state.frameKey;
    frame.shots = state.shots;
    frame.shot1Age = state.shot1Age;
    frame.shot2Armed = state.shot2Armed;
    frame.wobbleOn = state.wobbleOn;
    frame.spawnTimer = state.spawnTimer;
    frame.bombs = state.bombs;
    frame.bombCount = state.bombCount;
    frame.randomState = randomState;
    frame.linePixels = {machine_.screen.Pixel(1, 4), machine_.screen.Pixel(1, 155),
                        machine_.screen.Pixel(1, 190)};
    frame.column0Pixel = machine_.screen.Pixel(0, 4);
  }

  // Frames counted from 1, as the player sees them.
  const FrameRecord& Frame(int number) const { return frames.at(number - 1); }

  std::vector<FrameRecord> frames;

 private:
  const Machine& machine_;
};

}  // namespace quorvane::testing
