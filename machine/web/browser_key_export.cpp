// The page asks this, for each keydown, whether the press is a PC key that the
// page keeps: only those are kept from the browser and queued for the program.
#include <emscripten/emscripten.h>

#include "machine/web/browser_key.h"
#include "machine/web/browser_shortcuts.h"

namespace {
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
}  // namespace

// The key as character + 256 x scan code, or -1 when the press is no key or
// is the browser's.
extern "C" EMSCRIPTEN_KEEPALIVE int quorvane_key_stroke(const char* key, const char* code,
                                                        int modifiers) {
  const quorvane::BrowserKeyPress press{key, code, (modifiers & kShift) != 0,
                                        (modifiers & kCtrl) != 0, (modifiers & kAlt) != 0};
  if (quorvane::IsBrowserShortcut(press)) return -1;
  const auto stroke = quorvane::ToKeyStroke(press);
  if (!stroke) return -1;
  return stroke->character + 256 * stroke->scanCode;
}
