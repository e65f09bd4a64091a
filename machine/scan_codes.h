#pragma once

#include <cstdint>

namespace quorvane {

// The PC keyboard's scan codes as the keyboard buffer holds them, by key. The
// shift and lock keys are left out: they put nothing into the buffer.
namespace scan {
inline constexpr std::uint8_t kEsc = 0x01;
inline constexpr std::uint8_t k1 = 0x02;  // the digit row, 1 to 0, then - and =
inline constexpr std::uint8_t k2 = 0x03;
inline constexpr std::uint8_t k3 = 0x04;
inline constexpr std::uint8_t k4 = 0x05;
inline constexpr std::uint8_t k5 = 0x06;
inline constexpr std::uint8_t k6 = 0x07;
inline constexpr std::uint8_t k7 = 0x08;
inline constexpr std::uint8_t k8 = 0x09;
inline constexpr std::uint8_t k9 = 0x0A;
inline constexpr std::uint8_t k0 = 0x0B;
inline constexpr std::uint8_t kMinus = 0x0C;
inline constexpr std::uint8_t kEquals = 0x0D;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kQ = 0x10;
inline constexpr std::uint8_t kW = 0x11;
inline constexpr std::uint8_t kE = 0x12;
inline constexpr std::uint8_t kR = 0x13;
inline constexpr std::uint8_t kT = 0x14;
inline constexpr std::uint8_t kY = 0x15;
inline constexpr std::uint8_t kU = 0x16;
inline constexpr std::uint8_t kI = 0x17;
inline constexpr std::uint8_t kO = 0x18;
inline constexpr std::uint8_t kP = 0x19;
inline constexpr std::uint8_t kLeftBracket = 0x1A;
inline constexpr std::uint8_t kRightBracket = 0x1B;
inline constexpr std::uint8_t kEnter = 0x1C;  // the keypad's Enter too
inline constexpr std::uint8_t kA = 0x1E;
inline constexpr std::uint8_t kS = 0x1F;
inline constexpr std::uint8_t kD = 0x20;
inline constexpr std::uint8_t kF = 0x21;
inline constexpr std::uint8_t kG = 0x22;
inline constexpr std::uint8_t kH = 0x23;
inline constexpr std::uint8_t kJ = 0x24;
inline constexpr std::uint8_t kK = 0x25;
inline constexpr std::uint8_t kL = 0x26;
inline constexpr std::uint8_t kSemicolon = 0x27;
inline constexpr std::uint8_t kQuote = 0x28;
inline constexpr std::uint8_t kBackquote = 0x29;
inline constexpr std::uint8_t kBackslash = 0x2B;
inline constexpr std::uint8_t kZ = 0x2C;
inline constexpr std::uint8_t kX = 0x2D;
inline constexpr std::uint8_t kC = 0x2E;
inline constexpr std::uint8_t kV = 0x2F;
inline constexpr std::uint8_t kB = 0x30;
inline constexpr std::uint8_t kN = 0x31;
inline constexpr std::uint8_t kM = 0x32;
inline constexpr std::uint8_t kComma = 0x33;
inline constexpr std::uint8_t kPeriod = 0x34;
inline constexpr std::uint8_t kSlash = 0x35;  // the keypad's / too
inline constexpr std::uint8_t kKeypadStar = 0x37;
inline constexpr std::uint8_t kSpace = 0x39;
inline constexpr std::uint8_t kF1 = 0x3B;
inline constexpr std::uint8_t kF2 = 0x3C;
inline constexpr std::uint8_t kF3 = 0x3D;
inline constexpr std::uint8_t kF4 = 0x3E;
inline constexpr std::uint8_t kF5 = 0x3F;
inline constexpr std::uint8_t kF6 = 0x40;
inline constexpr std::uint8_t kF7 = 0x41;
inline constexpr std::uint8_t kF8 = 0x42;
inline constexpr std::uint8_t kF9 = 0x43;
inline constexpr std::uint8_t kF10 = 0x44;
// The grey cursor and editing keys; the keypad's keys in their places carry
// the same codes.
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPageUp = 0x49;
inline constexpr std::uint8_t kKeypadMinus = 0x4A;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kKeypad5 = 0x4C;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kKeypadPlus = 0x4E;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPageDown = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kExtraBackslash =
    0x56;  // the 102-key keyboard's key beside left Shift
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;

// Codes that keys give with a shift key held, in place of their own.
inline constexpr std::uint8_t kAltF1 = 0x68;  // Alt+F1 to Alt+F10 are 0x68 to 0x71
inline constexpr std::uint8_t kAltF10 = 0x71;
inline constexpr std::uint8_t kCtrlLeft = 0x73;
inline constexpr std::uint8_t kCtrlRight = 0x74;
inline constexpr std::uint8_t kCtrlEnd = 0x75;
inline constexpr std::uint8_t kAlt1 = 0x78;  // Alt with the digit row, 1 to =, is 0x78 to 0x83
inline constexpr std::uint8_t kAltEquals = 0x83;
inline constexpr std::uint8_t kAltF11 = 0x8B;
inline constexpr std::uint8_t kAltF12 = 0x8C;

// The scan code of the key that carries a letter ('a' to 'z', either case), 0
// for any other character. Alt with that key gives code 0 and this scan code,
// Ctrl gives the letter's control code.
constexpr std::uint8_t OfLetter(char letter) {
  constexpr std::uint8_t kLetters[26] = {kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
                                         kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return 0;
  return kLetters[letter - 'a'];
}
}  // namespace scan

}  // namespace quorvane
