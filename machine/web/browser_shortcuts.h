#pragma once

#include "machine/web/browser_key.h"

namespace quorvane {

// A press that the page leaves to the browser although it may be a PC key,
// because neither the game nor its line editor acts on it and the browser
// does: reload (F5), full screen (F11), the developer tools (F12,
// Ctrl+Shift+I, Ctrl+Shift+J), the address bar (Ctrl+L), new and closed tabs
// (Ctrl+T, Ctrl+W, also with Shift), tab switching (Ctrl+Tab) and zoom
// (Ctrl with +, - or 0). Ctrl+I and Ctrl+J without Shift stay the game's.
bool IsBrowserShortcut(const BrowserKeyPress& press);

}  // namespace quorvane
