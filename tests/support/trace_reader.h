#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::testing {

// One line of a trace (a JSON object of objects, arrays, integers and
// strings), flattened: every value that holds no other, by its path in the
// order written, such as "frame", "shots[0].x" or "cheats[2]". A value keeps
// its text as written: 105, or "q" with its quotes.
struct TraceFrame {
  std::string line;  // the line as it stands in the trace, without its end
  std::vector<std::pair<std::string, std::string>> fields;
  std::map<std::string, std::size_t> index;  // path -> position in fields

  // The text of the value at the path; nothing if the frame has none there.
  std::optional<std::string> Find(const std::string& path) const;
  // The value at the path as a number, or a string's bytes (\u escapes name
  // bytes 0 to 255); a missing or different value fails the test and gives 0 or "".
  long Int(const std::string& path) const;
  std::string Text(const std::string& path) const;
};

struct Trace {
  std::vector<TraceFrame> frames;  // one a line
  std::string error;               // the first line that is no such object, and why
  bool endsWithLineEnd = true;
};

Trace ParseTrace(std::string_view text);
Trace ReadTrace(const std::filesystem::path& path);  // a missing file reads as an error

// Whether two traces agree; if not, the first difference: the frame (line),
// the field's path and both values, or the frame or field that one of them
// lacks. Traces whose values agree but whose lines are written differently
// differ too, at the first such line.
::testing::AssertionResult SameTrace(const Trace& actual, const Trace& expected);

}  // namespace quorvane::testing
