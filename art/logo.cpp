// The title lettering. Each letter is a few strokes of round-ended pen; the
// distance to the nearest stroke gives its edge, its bevel and its outline.
#include "art/logo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/colour_map.h"
#include "art/raster.h"

namespace quorvane::art {
namespace {

// Letter design box, in design units: strokes run inside 4..20 across and
// 4..28 down, drawn with a pen of radius kPen.
constexpr double kBoxWidth = 24;
constexpr double kBoxHeight = 32;
constexpr double kPen = 4;
constexpr double kScale = 1.12;
constexpr double kLetterGap = 7;
constexpr double kBevel = 1.8;
constexpr int kDepth = 4;

using Stroke = std::vector<Point>;
using Letter = std::vector<Stroke>;

const Letter kQ = {{{8, 4}, {16, 4}, {20, 8}, {20, 24}, {16, 28}, {8, 28}, {4, 24}, {4, 8}, {8, 4}},
                   {{14, 21}, {22, 30}}};
const Letter kU = {{{4, 4}, {4, 24}, {8, 28}, {16, 28}, {20, 24}, {20, 4}}};
const Letter kO = {
    {{8, 4}, {16, 4}, {20, 8}, {20, 24}, {16, 28}, {8, 28}, {4, 24}, {4, 8}, {8, 4}}};
const Letter kR = {{{4, 28}, {4, 4}, {15, 4}, {20, 9}, {20, 12}, {15, 17}, {4, 17}},
                   {{12, 17}, {20, 28}}};
const Letter kV = {{{4, 4}, {12, 28}, {20, 4}}};
const Letter kA = {{{4, 28}, {4, 11}, {11, 4}, {13, 4}, {20, 11}, {20, 28}}, {{4, 19}, {20, 19}}};
const Letter kN = {{{4, 28}, {4, 4}, {20, 28}, {20, 4}}};
const Letter kE = {{{20, 4}, {4, 4}, {4, 28}, {20, 28}}, {{4, 16}, {16, 16}}};
const Letter* const kName[] = {&kQ, &kU, &kO, &kR, &kV, &kA, &kN, &kE};

double DistanceToSegment(double px, double py, const Point& a, const Point& b) {
  const double vx = b.x - a.x;
  const double vy = b.y - a.y;
  const double length2 = vx * vx + vy * vy;
  const double t =
      length2 == 0 ? 0 : std::clamp(((px - a.x) * vx + (py - a.y) * vy) / length2, 0.0, 1.0);
  return std::hypot(px - (a.x + t * vx), py - (a.y + t * vy));
}

// Signed distance in pixels from the letter's edge: negative inside.
double EdgeDistance(const Letter& letter, double px, double py) {
  double nearest = 1e9;
  for (const Stroke& stroke : letter) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(px, py, stroke[i - 1], stroke[i]));
    }
  }
  return (nearest - kPen) * kScale;
}

const int kLetterWidth = static_cast<int>(kBoxWidth * kScale);
const int kFaceHeight = static_cast<int>(kBoxHeight * kScale);
const int kAdvance = static_cast<int>((kBoxWidth + kLetterGap) * kScale);
const int kLetterCount = static_cast<int>(std::size(kName));

}  // namespace

int LogoWidth() {
  return kAdvance * (kLetterCount - 1) + kLetterWidth + kDepth + 2;
}
int LogoHeight() {
  return kFaceHeight + kDepth + 2;
}

void DrawLogo(Canvas& canvas, int x, int y) {
  const int height = kFaceHeight;
  const int letterWidth = kLetterWidth;
  const int advance = kAdvance;
  const int count = kLetterCount;

  // Signed distances over the whole title, one letter box after another.
  Canvas face(LogoWidth(), LogoHeight());
  std::vector<double> distance(static_cast<std::size_t>(face.Width()) * face.Height(), 1e9);
  for (int letter = 0; letter < count; ++letter) {
    const int left = letter * advance;
    for (int py = 0; py < face.Height(); ++py) {
      for (int px = std::max(0, left - 4); px < std::min(face.Width(), left + letterWidth + 4);
           ++px) {
        const double d =
            EdgeDistance(*kName[letter], (px - left + 0.5) / kScale, (py + 0.5) / kScale);
        double& slot = distance[static_cast<std::size_t>(py) * face.Width() + px];
        slot = std::min(slot, d);
      }
    }
  }
  const auto at = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= face.Width() || py >= face.Height()) return 1e9;
    return distance[static_cast<std::size_t>(py) * face.Width() + px];
  };

  for (int py = 0; py < face.Height(); ++py) {
    for (int px = 0; px < face.Width(); ++px) {
      const double d = at(px, py);
      if (d < 0) {
        // Face: fire from pale yellow at the top to deep red at the bottom,
        // with a bevel lit from the upper left.
        const double slopeX = at(px + 1, py) - at(px - 1, py);
        const double slopeY = at(px, py + 1) - at(px, py - 1);
        const double facing = -(slopeX + slopeY);
        std::uint8_t index = Glow(13 - static_cast<int>(8.0 * py / height));
        if (d > -kBevel && facing > 0.3) index = Glow(kWhite);
        if (d > -kBevel && facing < -0.3) index = Glow(4);
        face.Set(px, py, index);
      }
    }
  }
  // The steel side below and to the right, then a dark rim round everything.
  for (int py = face.Height() - 1; py >= 0; --py) {
    for (int px = face.Width() - 1; px >= 0; --px) {
      if (face.At(px, py) != 0) continue;
      for (int k = 1; k <= kDepth; ++k) {
        if (at(px - k, py - k) < 0) {
          face.Set(px, py, Solid(k <= 2 ? Material::kHullMid : Material::kHullDark));
          break;
        }
      }
    }
  }
  Outline(face, Solid(Material::kHullEdge));
  Overlay(canvas, face, x, y);
}

}  // namespace quorvane::art
