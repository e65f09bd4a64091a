#include "image/lzw_decoder.h"

#include "image/lzw_code_reader.h"
#include "image/pixel_output.h"

namespace quorvane {
namespace {

void StartTable(LzwState& state) {
  state.NextCode = state.FirstFreeCode;
  state.CodeSize = state.InitialCodeSize;
  state.CodeMask = state.InitialCodeMask;
}

// Slot NextCode takes the previous string followed by the first pixel of this
// one; codes widen as soon as NextCode passes CodeMask. A full table takes
// nothing more and stays at 12 bits.
void AddString(LzwState& state) {
  if (state.NextCode >= kStringTableSize) return;
  state.PrefixTable[state.NextCode] = state.OldCode;
  state.SuffixTable[state.NextCode] = state.FirstPixel;
  ++state.NextCode;
  if (state.NextCode > state.CodeMask && state.CodeSize < kLargestCodeSize) {
    ++state.CodeSize;
    state.CodeMask = static_cast<std::int16_t>(2 * state.CodeMask + 1);
  }
}

}  // namespace

DecodeOutcome DecodeRaster(LzwState& state, const ImageDescriptor& image,
                           std::uint8_t minimumCodeSize, ByteSource& file, Screen& screen) {
  if (minimumCodeSize > kLargestMinimumCodeSize) return DecodeOutcome::kCodeSizeTooLarge;
  state.ClearCode = static_cast<std::int16_t>(1 << minimumCodeSize);
  state.EndCode = static_cast<std::int16_t>(state.ClearCode + 1);
  state.FirstFreeCode = static_cast<std::int16_t>(state.ClearCode + 2);
  state.InitialCodeSize = static_cast<std::int16_t>(minimumCodeSize + 1);
  state.InitialCodeMask = static_cast<std::int16_t>((1 << (minimumCodeSize + 1)) - 1);
  StartTable(state);
  // The pixel cursor is a local, not part of the state: the screen stores could
  // otherwise alias it and force a reload after every pixel.
  PixelCursor cursor = StartCursor(image);

  for (;;) {
    int code = ReadCode(state, file);
    if (code == kDataExhausted) return DecodeOutcome::kDataExhausted;
    if (code == state.EndCode) return DecodeOutcome::kEndCode;
    if (code == state.ClearCode) {
      // The code after a clear is drawn as one pixel and adds no string.
      while (code == state.ClearCode) {
        StartTable(state);
        code = ReadCode(state, file);
        if (code == kDataExhausted) return DecodeOutcome::kDataExhausted;
        if (code == state.EndCode) return DecodeOutcome::kEndCode;
      }
      state.OldCode = static_cast<std::int16_t>(code);
      state.FirstPixel = static_cast<std::int16_t>(code);
      EmitPixel(cursor, screen, code);
    } else {
      if (code > state.NextCode) return DecodeOutcome::kCodeAboveNextCode;
      int depth = 0;
      int current = code;
      if (code == state.NextCode) {
        // Not in the table yet: the previous string and its own first pixel.
        current = state.OldCode;
        state.OutputStack[depth++] = state.FirstPixel;
      }
      while (current >= state.FirstFreeCode) {
        // Only a chain that links stale slots into a loop gets this long; a
        // string of the table's own making leaves room for its first pixel.
        if (depth == kStringTableSize - 1) return DecodeOutcome::kStringTooLong;
        state.OutputStack[static_cast<std::size_t>(depth++)] = state.SuffixTable[current];
        current = state.PrefixTable[current];
      }
      state.FirstPixel = static_cast<std::int16_t>(current);
      // The first pixel goes on top, to come out first.
      state.OutputStack[static_cast<std::size_t>(depth++)] = state.FirstPixel;
      EmitPixels(cursor, screen, state.OutputStack.data(), depth);
      AddString(state);
      state.OldCode = static_cast<std::int16_t>(code);
    }
    if (cursor.OffScreen) return DecodeOutcome::kOffScreen;
  }
}

}  // namespace quorvane
