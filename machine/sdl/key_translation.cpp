#include "machine/sdl/key_translation.h"

#include <optional>

#include "machine/sdl/pc_keyboard.h"

namespace quorvane {
namespace {

using Kind = KeyMeaning::Kind;

// The PC scan code of a key whose plain and shifted characters come from the
// layout: the main block and the space bar.
std::uint8_t CharacterKeyScanCode(SDL_Scancode key) {
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) {
    return scan::OfLetter(static_cast<char>('a' + (key - SDL_SCANCODE_A)));
  }
  if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_0) {
    return static_cast<std::uint8_t>(0x02 + (key - SDL_SCANCODE_1));
  }
  switch (key) {
    case SDL_SCANCODE_MINUS:
      return 0x0C;
    case SDL_SCANCODE_EQUALS:
      return 0x0D;
    case SDL_SCANCODE_LEFTBRACKET:
      return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET:
      return scan::kRightBracket;
    case SDL_SCANCODE_SEMICOLON:
      return 0x27;
    case SDL_SCANCODE_APOSTROPHE:
      return 0x28;
    case SDL_SCANCODE_GRAVE:
      return 0x29;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:
      return scan::kBackslash;
    case SDL_SCANCODE_COMMA:
      return 0x33;
    case SDL_SCANCODE_PERIOD:
      return 0x34;
    case SDL_SCANCODE_SLASH:
      return 0x35;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 0x56;
    case SDL_SCANCODE_SPACE:
      return scan::kSpace;
    default:
      return 0;
  }
}

std::optional<PcKey> FixedKeyOf(SDL_Scancode key) {
  if (key >= SDL_SCANCODE_F1 && key <= SDL_SCANCODE_F12) {
    return static_cast<PcKey>(static_cast<int>(PcKey::kF1) + (key - SDL_SCANCODE_F1));
  }
  switch (key) {
    case SDL_SCANCODE_ESCAPE:
      return PcKey::kEsc;
    case SDL_SCANCODE_BACKSPACE:
      return PcKey::kBackspace;
    case SDL_SCANCODE_TAB:
      return PcKey::kTab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return PcKey::kEnter;
    case SDL_SCANCODE_HOME:
      return PcKey::kHome;
    case SDL_SCANCODE_UP:
      return PcKey::kUp;
    case SDL_SCANCODE_PAGEUP:
      return PcKey::kPageUp;
    case SDL_SCANCODE_LEFT:
      return PcKey::kLeft;
    case SDL_SCANCODE_RIGHT:
      return PcKey::kRight;
    case SDL_SCANCODE_END:
      return PcKey::kEnd;
    case SDL_SCANCODE_DOWN:
      return PcKey::kDown;
    case SDL_SCANCODE_PAGEDOWN:
      return PcKey::kPageDown;
    case SDL_SCANCODE_INSERT:
      return PcKey::kIns;
    case SDL_SCANCODE_DELETE:
      return PcKey::kDel;
    case SDL_SCANCODE_KP_DIVIDE:
      return PcKey::kKeypadSlash;
    case SDL_SCANCODE_KP_MULTIPLY:
      return PcKey::kKeypadStar;
    case SDL_SCANCODE_KP_MINUS:
      return PcKey::kKeypadMinus;
    case SDL_SCANCODE_KP_PLUS:
      return PcKey::kKeypadPlus;
    default:
      return std::nullopt;
  }
}

// A keypad key that types a digit or the decimal point under Num Lock, and
// otherwise moves like the grey key of the same place.
struct KeypadKey {
  SDL_Scancode key;
  std::uint8_t scanCode;
  PcKey movement;
};

constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_7, 0x47, PcKey::kHome},         {SDL_SCANCODE_KP_8, 0x48, PcKey::kUp},
    {SDL_SCANCODE_KP_9, 0x49, PcKey::kPageUp},       {SDL_SCANCODE_KP_4, 0x4B, PcKey::kLeft},
    {SDL_SCANCODE_KP_5, 0x4C, PcKey::kKeypadCentre}, {SDL_SCANCODE_KP_6, 0x4D, PcKey::kRight},
    {SDL_SCANCODE_KP_1, 0x4F, PcKey::kEnd},          {SDL_SCANCODE_KP_2, 0x50, PcKey::kDown},
    {SDL_SCANCODE_KP_3, 0x51, PcKey::kPageDown},     {SDL_SCANCODE_KP_0, 0x52, PcKey::kIns},
    {SDL_SCANCODE_KP_PERIOD, 0x53, PcKey::kDel},
};

const KeypadKey* KeypadKeyOf(SDL_Scancode key) {
  for (const KeypadKey& row : kKeypad) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

KeyMeaning StrokeOrNone(std::optional<KeyStroke> stroke) {
  if (!stroke) return {};
  return {Kind::kStroke, *stroke};
}

char LayoutLetter(SDL_Keycode symbol) {
  if (symbol >= SDLK_a && symbol <= SDLK_z) return static_cast<char>(symbol);
  return 0;
}

}  // namespace

KeyMeaning TranslateKeyDown(SDL_Scancode key, SDL_Keycode symbol, std::uint16_t modifiers) {
  const bool leftAlt = (modifiers & KMOD_LALT) != 0;
  const bool altGr = (modifiers & (KMOD_RALT | KMOD_MODE)) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;

  // Ctrl+Alt+F5 starts and stops a capture, as in desktop emulators. Where
  // the X server or the desktop keeps it for a switch to console 5, as on
  // most Linux desktops, it never arrives: Shift+PrintScreen does the same.
  if (key == SDL_SCANCODE_PRINTSCREEN) {
    return {shift ? Kind::kToggleCapture : Kind::kPrintScreen, {}};
  }
  if (key == SDL_SCANCODE_F5 && ctrl && (leftAlt || altGr)) return {Kind::kToggleCapture, {}};
  if (key == SDL_SCANCODE_PAUSE) return ctrl ? KeyMeaning{Kind::kStroke, kCtrlBreak} : KeyMeaning{};
  if ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) && (leftAlt || altGr)) {
    return {Kind::kToggleFullscreen, {}};
  }

  if (const std::uint8_t scanCode = CharacterKeyScanCode(key); scanCode != 0) {
    if (leftAlt)
      return StrokeOrNone(ModifiedCharacterKey(scanCode, LayoutLetter(symbol), KeyShift::kAlt));
    if (ctrl && !altGr) {
      return StrokeOrNone(ModifiedCharacterKey(scanCode, LayoutLetter(symbol), KeyShift::kCtrl));
    }
    return {Kind::kTyped, {0, scanCode}};
  }

  // On the remaining keys the right Alt is an Alt like the left one.
  const KeyShift keyShift = (leftAlt || altGr) ? KeyShift::kAlt
                            : ctrl             ? KeyShift::kCtrl
                            : shift            ? KeyShift::kShift
                                               : KeyShift::kPlain;
  if (const KeypadKey* keypad = KeypadKeyOf(key)) {
    if (keyShift == KeyShift::kAlt) return {};
    const bool typesDigit = ((modifiers & KMOD_NUM) != 0) != shift;
    if (typesDigit && keyShift != KeyShift::kCtrl) return {Kind::kTyped, {0, keypad->scanCode}};
    return StrokeOrNone(
        StrokeOf(keypad->movement, keyShift == KeyShift::kShift ? KeyShift::kPlain : keyShift));
  }
  if (const std::optional<PcKey> fixed = FixedKeyOf(key))
    return StrokeOrNone(StrokeOf(*fixed, keyShift));
  return {};
}

}  // namespace quorvane
