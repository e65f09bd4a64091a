/*
 * Checks the text that TraceWriter puts on a stream: one JSON object and a line feed for each
 * FrameEnded call. The first test compares two whole lines, so the order of the fields and the
 * lack of blanks count too. The second varies the key text and looks at that field alone.
 */
#include "game/trace_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quorvane {
namespace {

TEST(TraceWriter, WritesOneObjectPerFrameWithEveryNumberAsTheGameHoldsIt) {
  GameState state;
  state.playerY = 98;
  state.playerDrawn = 1;
  // The lowest 16-bit number, like the negative score after it, must be written with its sign, not
  // as 32768.
  state.lineColour = -32768;
  state.score = -5;
  state.frameKey = "z";
  state.shots[0] = {105, 122, 1, 1};
  state.shot1Age = 3;
  state.shot2Armed = 1;
  state.wobbleOn = 1;
  state.spawnTimer = 90;
  state.bombs[1] = {189, 40, 1, 1};
  state.bombs[9] = {6, 100, 1, 0};
  state.bombCount = 2;
  const CheatFlags cheats{true, false, true};

  std::ostringstream out;
  TraceWriter writer(out);
  writer.FrameEnded(state, cheats, 0xD4F1C3);
  state.frameKey.clear();
  // FrameEnded is given no frame number, so the writer has to count: the same writer must now
  // print frame 2. The rest of the state stays as it was, which lets both expected lines share
  // common and middle.
  writer.FrameEnded(state, CheatFlags{}, 7);

  const std::string idleShot = R"({"x":0,"y":0,"active":0,"drawn":0})";
  const std::string freeBomb = R"({"x":0,"y":0,"alive":0,"drawn":0})";
  std::string bombs;
  for (int slot = 1; slot <= 10; ++slot) {
    bombs += slot == 1 ? "" : ",";
    bombs += slot == 2    ? R"({"x":189,"y":40,"alive":1,"drawn":1})"
             : slot == 10 ? R"({"x":6,"y":100,"alive":1,"drawn":0})"
                          : freeBomb;
  }
  const std::string common =
      R"("playerY":98,"playerDrawn":1,"lineColour":-32768,"score":-5,"frameKey":)";
  const std::string middle = R"(,"shots":[{"x":105,"y":122,"active":1,"drawn":1},)" + idleShot +
                             R"(],"shot1Age":3,"shot2Armed":1,"wobbleOn":1,"spawnTimer":90,)" +
                             R"("spawnDelay":60,"bombs":[)" + bombs + R"(],"bombCount":2,)";
  // The random state appears in decimal: 0xD4F1C3 is 13955523.
  const std::string expected = R"({"frame":1,)" + common + R"("z")" + middle +
                               R"("randomState":13955523,"cheats":[1,0,1]})" + "\n" +
                               R"({"frame":2,)" + common + R"("")" + middle +
                               R"("randomState":7,"cheats":[0,0,0]})" + "\n";
  EXPECT_EQ(out.str(), expected);
}

struct KeyCase {
  std::string key;
  std::string json;
};

TEST(TraceWriter, KeyTextIsAJsonStringWithEveryNonPrintableByteEscaped) {
  // Keys that begin with a zero byte need the explicit length 2; without it the string would end
  // at that byte and be empty.
  const KeyCase cases[] = {
      {"", R"("")"},
      {"x", R"("x")"},
      {std::string("\0H", 2), R"("\u0000H")"},          // up arrow: code 0 and its scan code
      {"\x1b", R"("\u001B")"},                          // Esc
      {"\r", R"("\u000D")"},                            // Enter
      {std::string("\0\x85", 2), R"("\u0000\u0085")"},  // F11: scan code above 127
      {"\x7f", R"("\u007F")"},
      {"\"", R"("\"")"},
      {"\\", R"("\\")"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.json);
    GameState state;
    state.frameKey = c.key;
    std::ostringstream out;
    TraceWriter(out).FrameEnded(state, CheatFlags{}, 0);
    const std::string line = out.str();
    // Including the start of the next field pins down the whole value, so stray characters after
    // the key would fail.
    const std::string field = R"("frameKey":)" + c.json + R"(,"shots")";
    EXPECT_NE(line.find(field), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace quorvane
