/*
 * Draws short texts from a small table of letter bitmaps, setting a canvas pixel for each '#' and
 * leaving the pixels between as they were. WriteSmallText looks each character up with Find and
 * places it by its position in the text, on a fixed advance. SmallTextWidth uses the same advance,
 * so a caller can centre a text before writing it.
 */
#include "art/small_letters.h"

namespace quorvane::art {
namespace {

constexpr int kLetterWidth = 5;
constexpr int kLetterHeight = 7;
constexpr int kAdvance = kLetterWidth + 1;

struct SmallLetter {
  char code;
  // Each row must hold kLetterWidth characters, since the drawing loop reads that many without
  // looking for the string's end.
  const char* rows[kLetterHeight];
};

// Only the letters that the pictures write.
constexpr SmallLetter kLetters[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

const SmallLetter* Find(char code) {
  for (const SmallLetter& letter : kLetters) {
    if (letter.code == code) return &letter;
  }
  return nullptr;
}

}  // namespace

int SmallTextWidth(std::string_view text) {
  // The last letter has no gap after it, hence the - 1: 13 characters take 13 x 6 - 1 = 77 pixels.
  return text.empty() ? 0 : static_cast<int>(text.size()) * kAdvance - 1;
}

void WriteSmallText(Canvas& canvas, int x, int y, std::string_view text, std::uint8_t index) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const SmallLetter* letter = Find(text[i]);
    if (letter == nullptr) continue;  // a blank, or a letter the pictures never use
    // Counts skipped characters too, so a blank leaves a gap of one full advance.
    const int left = x + static_cast<int>(i) * kAdvance;
    for (int row = 0; row < kLetterHeight; ++row) {
      for (int column = 0; column < kLetterWidth; ++column) {
        if (letter->rows[row][column] == '#') canvas.Set(left + column, y + row, index);
      }
    }
  }
}

}  // namespace quorvane::art
