#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kVisibleBytes = kScreenWidth * kScreenHeight;  // 64000
inline constexpr int kScreenMemoryBytes = 65536;
inline constexpr std::uint8_t kForegroundColour = 15;
inline constexpr std::uint8_t kBackgroundColour = 0;

// One palette entry: red, green and blue of 0 to 63.
struct PaletteEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using Palette = std::array<PaletteEntry, 256>;

// The display: 64 KiB of screen memory (offsets 0 to 63999 shown), the palette
// and the write state of the colour registers. A plain value: hosts read it,
// tests copy and compare it.
struct Screen {
  bool graphicsMode = false;  // false while the start-up text screen is showing
  std::array<std::uint8_t, kScreenMemoryBytes> memory{};
  Palette palette{};
  // Colour register writes: the entry being written, the component (0 red, 1
  // green, 2 blue) that comes next, and the components written so far; an
  // entry takes its new colour once all three are in.
  std::uint8_t dacIndex = 0;
  std::uint8_t dacComponent = 0;
  std::array<std::uint8_t, 3> dacPending{};

  std::uint8_t Pixel(int x, int y) const { return memory[y * kScreenWidth + x]; }
};

// A 6-bit colour component as 8 bits: v x 255 / 63, rounded (63 gives 255).
std::uint8_t EightBitComponent(std::uint8_t sixBits);

// The palette index that a drawing colour selects: its low eight bits, except
// that -1 (no colour given) draws the foreground colour.
std::uint8_t ColourIndex(std::int16_t colour);

bool IsOnScreen(int x, int y);

// Enters the 320 x 200, 256-colour mode: clears the screen memory and loads the
// default palette. Returns false, changing nothing, when the mode is already on.
bool EnterGraphicsMode(Screen& screen);

void DrawLine(Screen& screen, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int16_t colour);
void FillBox(Screen& screen, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
             std::int16_t colour);
inline void PokeVideo(Screen& screen, std::uint16_t offset, int value) {
  screen.memory[offset] = static_cast<std::uint8_t>(value & 0xFF);
}
void WriteDacIndex(Screen& screen, std::uint8_t index);
void WriteDacData(Screen& screen, std::uint8_t value);

}  // namespace quorvane
