#include "machine/sdl/key_translation.h"

#include <optional>

#include "machine/pc_keyboard.h"

namespace quorvane {
namespace {

using Kind = KeyMeaning::Kind;

struct PlacedKey {
  SDL_Scancode place;
  PcKey key;
};

// The PC keys of the physical keys, but for the letters, the digit row's
// digits and the function keys, which run in order.
constexpr PlacedKey kPlacedKeys[] = {
    {SDL_SCANCODE_ESCAPE, PcKey::kEsc},
    {SDL_SCANCODE_MINUS, PcKey::kMinus},
    {SDL_SCANCODE_EQUALS, PcKey::kEquals},
    {SDL_SCANCODE_BACKSPACE, PcKey::kBackspace},
    {SDL_SCANCODE_TAB, PcKey::kTab},
    {SDL_SCANCODE_LEFTBRACKET, PcKey::kLeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, PcKey::kRightBracket},
    {SDL_SCANCODE_RETURN, PcKey::kEnter},
    {SDL_SCANCODE_SEMICOLON, PcKey::kSemicolon},
    {SDL_SCANCODE_APOSTROPHE, PcKey::kQuote},
    {SDL_SCANCODE_GRAVE, PcKey::kBackquote},
    {SDL_SCANCODE_BACKSLASH, PcKey::kBackslash},
    {SDL_SCANCODE_NONUSHASH, PcKey::kBackslash},  // the same place on ISO keyboards
    {SDL_SCANCODE_COMMA, PcKey::kComma},
    {SDL_SCANCODE_PERIOD, PcKey::kPeriod},
    {SDL_SCANCODE_SLASH, PcKey::kSlash},
    {SDL_SCANCODE_SPACE, PcKey::kSpace},
    {SDL_SCANCODE_NONUSBACKSLASH, PcKey::kExtraBackslash},
    {SDL_SCANCODE_INSERT, PcKey::kIns},
    {SDL_SCANCODE_HOME, PcKey::kHome},
    {SDL_SCANCODE_PAGEUP, PcKey::kPageUp},
    {SDL_SCANCODE_DELETE, PcKey::kDel},
    {SDL_SCANCODE_END, PcKey::kEnd},
    {SDL_SCANCODE_PAGEDOWN, PcKey::kPageDown},
    {SDL_SCANCODE_UP, PcKey::kUp},
    {SDL_SCANCODE_LEFT, PcKey::kLeft},
    {SDL_SCANCODE_DOWN, PcKey::kDown},
    {SDL_SCANCODE_RIGHT, PcKey::kRight},
    {SDL_SCANCODE_KP_7, PcKey::kKeypad7},
    {SDL_SCANCODE_KP_8, PcKey::kKeypad8},
    {SDL_SCANCODE_KP_9, PcKey::kKeypad9},
    {SDL_SCANCODE_KP_4, PcKey::kKeypad4},
    {SDL_SCANCODE_KP_5, PcKey::kKeypad5},
    {SDL_SCANCODE_KP_6, PcKey::kKeypad6},
    {SDL_SCANCODE_KP_1, PcKey::kKeypad1},
    {SDL_SCANCODE_KP_2, PcKey::kKeypad2},
    {SDL_SCANCODE_KP_3, PcKey::kKeypad3},
    {SDL_SCANCODE_KP_0, PcKey::kKeypad0},
    {SDL_SCANCODE_KP_PERIOD, PcKey::kKeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, PcKey::kKeypadSlash},
    {SDL_SCANCODE_KP_MULTIPLY, PcKey::kKeypadStar},
    {SDL_SCANCODE_KP_MINUS, PcKey::kKeypadMinus},
    {SDL_SCANCODE_KP_PLUS, PcKey::kKeypadPlus},
    {SDL_SCANCODE_KP_ENTER, PcKey::kKeypadEnter},
    {SDL_SCANCODE_PAUSE, PcKey::kPause},
};

// The PC key in the place of a physical key; nothing for a shift or lock key
// and for a key that the PC lacks.
std::optional<PcKey> PcKeyOf(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    return KeyOfLetter(static_cast<char>('a' + (place - SDL_SCANCODE_A)));
  }
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) {
    return static_cast<PcKey>(static_cast<int>(PcKey::k1) + (place - SDL_SCANCODE_1));
  }
  if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12) {
    return static_cast<PcKey>(static_cast<int>(PcKey::kF1) + (place - SDL_SCANCODE_F1));
  }
  for (const PlacedKey& placed : kPlacedKeys) {
    if (placed.place == place) return placed.key;
  }
  return std::nullopt;
}

// The letter that the layout puts on the key, 0 for none.
char LayoutLetter(SDL_Keycode symbol) {
  if (symbol >= SDLK_a && symbol <= SDLK_z) return static_cast<char>(symbol);
  return 0;
}

}  // namespace

KeyMeaning TranslateKeyDown(SDL_Scancode key, SDL_Keycode symbol, std::uint16_t modifiers) {
  const bool leftAlt = (modifiers & KMOD_LALT) != 0;
  const bool altGr = (modifiers & (KMOD_RALT | KMOD_MODE)) != 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;

  // Ctrl+Alt+F5 starts and stops a capture, as in desktop emulators. Where
  // the X server or the desktop keeps it for a switch to console 5, as on
  // most Linux desktops, it never arrives: Shift+PrintScreen does the same.
  if (key == SDL_SCANCODE_PRINTSCREEN) {
    return {shift ? Kind::kToggleCapture : Kind::kPrintScreen, {}};
  }
  // F12 alone saves the screen too: desktops and window managers leave it to
  // the program, while many keep PrintScreen for their own screenshot tool.
  if (key == SDL_SCANCODE_F12 && !shift && !ctrl && !leftAlt && !altGr) {
    return {Kind::kPrintScreen, {}};
  }
  if (key == SDL_SCANCODE_F5 && ctrl && (leftAlt || altGr)) return {Kind::kToggleCapture, {}};
  if ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (leftAlt || altGr)) {
    return {Kind::kToggleFullscreen, {}};
  }
  const std::optional<PcKey> pcKey = PcKeyOf(key);
  if (!pcKey) return {};

  // The right Alt (AltGr) types the layout's characters on a character key,
  // with Ctrl too; on the other keys it is an Alt like the left one.
  const bool altGrTypes = altGr && IsCharacterKey(*pcKey);
  const PcKeyPress press{.key = *pcKey,
                         .shift = shift,
                         .ctrl = ctrl && !altGrTypes,
                         .alt = leftAlt || (altGr && !altGrTypes),
                         .numLock = (modifiers & KMOD_NUM) != 0,
                         .layoutLetter = LayoutLetter(symbol)};
  if (TypesCharacter(press)) return {Kind::kTyped, {0, ScanCodeOf(press.key)}};
  const std::optional<KeyStroke> stroke = StrokeOf(press);
  if (!stroke) return {};
  return {Kind::kStroke, *stroke};
}

}  // namespace quorvane
