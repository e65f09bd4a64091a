/*
 * Reads script lines straight from the stream's buffer and gives out their commands, passing over
 * lines that hold none.
 */
#include "machine/host_kit/script_reader.h"

namespace quorvane {

// The next line into line_, without its break; false at the end.
bool ScriptReader::ReadLine() {
  line_.clear();
  std::streambuf& buffer = *in_.rdbuf();
  using Traits = std::streambuf::traits_type;
  for (Traits::int_type c = buffer.sbumpc();; c = buffer.sbumpc()) {
    // A last line without a break still counts, while a break at the very end adds no line.
    if (Traits::eq_int_type(c, Traits::eof())) return !line_.empty();
    if (c == '\n') return true;
    if (c == '\r') {
      if (buffer.sgetc() == '\n') buffer.sbumpc();
      return true;
    }
    line_ += Traits::to_char_type(c);
  }
}

std::optional<ScriptCommand> ScriptReader::Next() {
  // Once set, the error keeps later calls from reading on.
  while (!error_ && ReadLine()) {
    ++lineNumber_;
    ParsedLine parsed = ParseScriptLine(line_);
    if (parsed.error) error_ = ScriptError{lineNumber_, std::move(*parsed.error)};
    if (parsed.command) return std::move(parsed.command);
  }
  return std::nullopt;
}

}  // namespace quorvane
