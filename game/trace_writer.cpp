#include "game/trace_writer.h"

#include <cstdio>
#include <string>

namespace quorvane {
namespace {

// A JSON string of the key text. Its bytes are codes 0 to 255 (the second byte
// of an extended key is a scan code), so every byte that is not printable
// ASCII is written as \u00XX with the byte as its code point.
std::string QuotedKey(const std::string& key) {
  std::string quoted = "\"";
  for (char c : key) {
    const auto code = static_cast<unsigned char>(c);
    if (code == '"' || code == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (code < 0x20 || code >= 0x7F) {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04X", code);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

int Bit(bool on) {
  return on ? 1 : 0;
}

}  // namespace

void TraceWriter::FrameEnded(const GameState& state, const CheatFlags& cheats,
                             std::uint32_t randomState) {
  ++frame_;
  out_ << "{\"frame\":" << frame_ << ",\"playerY\":" << state.playerY
       << ",\"playerDrawn\":" << state.playerDrawn << ",\"lineColour\":" << state.lineColour
       << ",\"score\":" << state.score << ",\"frameKey\":" << QuotedKey(state.frameKey)
       << ",\"shots\":[";
  for (std::size_t i = 0; i < state.shots.size(); ++i) {
    const Shot& shot = state.shots[i];
    out_ << (i == 0 ? "" : ",") << "{\"x\":" << shot.x << ",\"y\":" << shot.y
         << ",\"active\":" << shot.active << ",\"drawn\":" << shot.drawn << '}';
  }
  out_ << "],\"shot1Age\":" << state.shot1Age << ",\"shot2Armed\":" << state.shot2Armed
       << ",\"wobbleOn\":" << state.wobbleOn << ",\"spawnTimer\":" << state.spawnTimer
       << ",\"spawnDelay\":" << state.spawnDelay << ",\"bombs\":[";
  for (std::size_t i = 0; i < state.bombs.size(); ++i) {
    const Bomb& bomb = state.bombs[i];
    out_ << (i == 0 ? "" : ",") << "{\"x\":" << bomb.x << ",\"y\":" << bomb.y
         << ",\"alive\":" << bomb.alive << ",\"drawn\":" << bomb.drawn << '}';
  }
  out_ << "],\"bombCount\":" << state.bombCount << ",\"randomState\":" << randomState
       << ",\"cheats\":[" << Bit(cheats.ColourCycleCheat) << ',' << Bit(cheats.FreeScoreCheat)
       << ',' << Bit(cheats.RapidSpawnCheat) << "]}\n";
}

}  // namespace quorvane
