/*
 * Turns trace text into frames of path and value pairs and compares two traces field by field.
 * ParseTrace cuts the text into lines and gives each to a Flattener, which descends through the
 * nested values and adds the leaves to the frame as it meets them. Leaves keep their written text;
 * Int and Text decode it on demand and rely on the Flattener having accepted it. Parsing ends at
 * the first bad line but keeps the frames before it, so SameTrace looks at both errors before it
 * compares frames.
 */
#include "tests/support/trace_reader.h"

#include <cctype>

#include "tests/support/text_files.h"

namespace quorvane::testing {
namespace {

// Reads one line's value into flat fields; false at the first thing that is
// not a value of the kinds a trace holds.
class Flattener {
 public:
  Flattener(std::string_view text, TraceFrame& frame) : text_(text), frame_(frame) {}

  // The '{' is checked first because Value would also accept an array, a string or a number here.
  // Blanks are not skipped anywhere, so even one after the closing brace fails the line.
  bool Line(std::string& error) {
    if (!Peek('{')) return Fail("no object", error);
    if (!Value("")) return Fail(problem_, error);
    if (at_ != text_.size()) return Fail("more after the object", error);
    return true;
  }

 private:
  bool Fail(const std::string& what, std::string& error) {
    error = what + " at column " + std::to_string(at_ + 1);
    return false;
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }
  // Gives false so that a caller can note the reason and fail in one return. Callers pass a false
  // straight up, so the innermost reason is the one reported.
  bool Problem(const char* what) {
    problem_ = what;
    return false;
  }

  // Only strings and numbers become fields. An empty object or array leaves no trace in the
  // fields, so {"a":[]} and {"a":{}} flatten alike and differ only in the frame's line.
  bool Value(const std::string& path) {
    if (Take('{')) return Object(path);
    if (Take('[')) return Array(path);
    const std::size_t start = at_;
    if (Peek('"')) {
      std::string ignored;
      if (!String(ignored)) return false;
    } else if (!Number()) {
      return false;
    }
    Leaf(path, std::string(text_.substr(start, at_ - start)));
    return true;
  }

  void Leaf(const std::string& path, std::string value) {
    // The size before the append is the new field's position. A path met twice keeps both entries
    // in fields, while index points to the later one.
    frame_.index[path] = frame_.fields.size();
    frame_.fields.emplace_back(path, std::move(value));
  }

  // Joins names with dots: inside "shots[0]", the name "x" gives "shots[0].x". A comma must be
  // followed by another name, so a trailing one fails in String.
  bool Object(const std::string& path) {
    if (Take('}')) return true;
    do {
      std::string name;
      if (!String(name)) return false;
      if (!Take(':')) return Problem("no ':' after a name");
      if (!Value(path.empty() ? name : path + "." + name)) return false;
    } while (Take(','));
    return Take('}') || Problem("no '}' or ','");
  }

  bool Array(const std::string& path) {
    if (Take(']')) return true;
    int item = 0;
    do {
      if (!Value(path + "[" + std::to_string(item++) + "]")) return false;
    } while (Take(','));
    return Take(']') || Problem("no ']' or ','");
  }

  bool String(std::string& out) {
    if (!Take('"')) return Problem("no string");
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\') {
        if (at_ >= text_.size()) return Problem("an escape cut short");
        c = text_[at_++];
        if (c == 'u') {
          if (at_ + 4 > text_.size()) return Problem("a \\u escape cut short");
          int code = 0;
          for (int i = 0; i < 4; ++i) {
            const char digit = text_[at_++];
            if (!std::isxdigit(static_cast<unsigned char>(digit)))
              return Problem("a bad \\u escape");
            code = code * 16 + (std::isdigit(static_cast<unsigned char>(digit))
                                    ? digit - '0'
                                    : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
          }
          // Each escape must fit the single char that it becomes.
          if (code > 0xFF) return Problem("a \\u escape beyond byte 255");
          c = static_cast<char>(code);
        } else if (c != '"' && c != '\\' && c != '/') {
          return Problem("an unknown escape");
        }
      }
      out += c;
    }
    return Take('"') || Problem("a string without its end");
  }

  // Takes whole numbers only. In 12.5 it stops at the point, which the caller then refuses, as it
  // is neither a comma nor a closing bracket.
  bool Number() {
    const std::size_t start = at_;
    Take('-');
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    // The test for no progress comes first, so at_ - 1 is never below the start; the second one
    // refuses a lone minus.
    if (at_ == start || text_[at_ - 1] == '-') return Problem("no value");
    return true;
  }

  // A view of the frame's own line, which must not change or move while this reads it.
  std::string_view text_;
  TraceFrame& frame_;
  std::size_t at_ = 0;
  std::string problem_;
};

std::string FrameName(const Trace& trace, std::size_t i) {
  std::string name = "frame line " + std::to_string(i + 1);
  if (i < trace.frames.size()) {
    if (auto number = trace.frames[i].Find("frame")) name += " (\"frame\":" + *number + ")";
  }
  return name;
}

}  // namespace

std::optional<std::string> TraceFrame::Find(const std::string& path) const {
  const auto found = index.find(path);
  if (found == index.end()) return std::nullopt;
  return fields[found->second].second;
}

long TraceFrame::Int(const std::string& path) const {
  const auto value = Find(path);
  // An opening quote marks a string, which is no number even if it holds digits. A number too
  // large for long makes std::stol throw.
  if (!value || value->empty() || value->front() == '"') {
    ADD_FAILURE() << "no number at " << path << " in " << line;
    return 0;
  }
  return std::stol(*value);
}

std::string TraceFrame::Text(const std::string& path) const {
  const auto value = Find(path);
  std::string text;
  if (!value || value->empty() || value->front() != '"') {
    ADD_FAILURE() << "no string at " << path << " in " << line;
    return text;
  }
  // The text was read as a string when the line was read, so its escapes are whole.
  for (std::size_t i = 1; i + 1 < value->size(); ++i) {
    char c = (*value)[i];
    if (c == '\\') {
      c = (*value)[++i];
      if (c == 'u') {
        c = static_cast<char>(std::stoi(value->substr(i + 1, 4), nullptr, 16));
        // Stops on the last hex digit; the loop's own step then moves past it.
        i += 4;
      }
    }
    text += c;
  }
  return text;
}

Trace ParseTrace(std::string_view text) {
  Trace trace;
  // An empty text counts as properly ended, since it has no line that could lack its end.
  trace.endsWithLineEnd = text.empty() || text.back() == '\n';
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    TraceFrame& frame = trace.frames.emplace_back();
    frame.line = std::string(text.substr(start, end - start));
    std::string error;
    // The Flattener lives for this call only, so its view and reference are gone before the next
    // emplace_back can move the frames.
    if (!Flattener(frame.line, frame).Line(error)) {
      // The count still includes the bad frame, which makes it the line number; the message must
      // be built before pop_back.
      trace.error = "line " + std::to_string(trace.frames.size()) + ": " + error;
      trace.frames.pop_back();
      break;
    }
    // After a final line end, start equals the size and no empty frame is added. An empty line in
    // between is an error.
    start = end + 1;
  }
  return trace;
}

Trace ReadTrace(const std::filesystem::path& path) {
  const auto text = ReadFileIfThere(path);
  if (!text) {
    Trace missing;
    missing.error = "cannot read " + path.string();
    return missing;
  }
  return ParseTrace(*text);
}

::testing::AssertionResult SameTrace(const Trace& actual, const Trace& expected) {
  if (!actual.error.empty()) return ::testing::AssertionFailure() << "actual: " << actual.error;
  if (!expected.error.empty()) {
    return ::testing::AssertionFailure() << "expected: " << expected.error;
  }
  const std::size_t common = std::min(actual.frames.size(), expected.frames.size());
  for (std::size_t i = 0; i < common; ++i) {
    const TraceFrame& got = actual.frames[i];
    const TraceFrame& want = expected.frames[i];
    // Goes in the expected trace's order, so the difference reported is the first one as written
    // there.
    for (const auto& [path, value] : want.fields) {
      const auto found = got.Find(path);
      if (!found) {
        return ::testing::AssertionFailure() << FrameName(expected, i) << ", field " << path
                                             << ": actual has none, expected " << value;
      }
      if (*found != value) {
        return ::testing::AssertionFailure() << FrameName(expected, i) << ", field " << path
                                             << ": actual " << *found << ", expected " << value;
      }
    }
    // Shared paths have been compared by now, so only paths that the expected frame lacks are left
    // to find.
    for (const auto& [path, value] : got.fields) {
      if (!want.Find(path)) {
        return ::testing::AssertionFailure() << FrameName(expected, i) << ", field " << path
                                             << ": actual " << value << ", expected has none";
      }
    }
    // Catches what the fields cannot show: another order, empty containers, or names escaped
    // differently.
    if (got.line != want.line) {
      return ::testing::AssertionFailure()
             << FrameName(expected, i) << ": the same values, written differently: actual "
             << got.line << ", expected " << want.line;
    }
  }
  // Reached only when the common frames agree, so the first extra frame of the longer trace is the
  // first difference.
  if (actual.frames.size() != expected.frames.size()) {
    return ::testing::AssertionFailure()
           << "actual has " << actual.frames.size() << " frames, expected "
           << expected.frames.size() << "; first one lacking: "
           << FrameName(actual.frames.size() > common ? actual : expected, common);
  }
  if (actual.endsWithLineEnd != expected.endsWithLineEnd) {
    return ::testing::AssertionFailure() << "the last line ends differently";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorvane::testing
