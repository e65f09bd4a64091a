#pragma once

#include <optional>
#include <string_view>

namespace quorvane {

// How the 320 x 200 picture is scaled to the window.
enum class PictureFilter {
  // Every picture pixel covers the same area of the window; a window pixel
  // that a pixel edge crosses shows the area-weighted mean (sharp_scaler.h).
  kSharp,
  // Each window pixel shows the picture pixel under its centre.
  kNearest,
};

// "sharp" or "nearest".
inline std::string_view PictureFilterName(PictureFilter filter) {
  return filter == PictureFilter::kSharp ? "sharp" : "nearest";
}

// The filter of that name; nothing for any other text.
inline std::optional<PictureFilter> PictureFilterNamed(std::string_view name) {
  if (name == "sharp") return PictureFilter::kSharp;
  if (name == "nearest") return PictureFilter::kNearest;
  return std::nullopt;
}

}  // namespace quorvane
