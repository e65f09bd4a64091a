/*
 * Parses one trace line by recursive descent. Value picks the kind from the first character, and
 * Object and Array call it again for what they hold, all moving one shared position forward. No
 * blanks are skipped, so a space between tokens makes the line unreadable.
 */
#include "json_value.h"

#include <cctype>

namespace quorvane::testing {
namespace {

// A method that returns true leaves at_ just after what it read. After false, at_ and the value
// may be half done, so callers give up at once.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Value(JsonValue& value) {
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '{') return Object(value);
    if (c == '[') return Array(value);
    if (c == '"') return String(value.text);
    // Whatever else comes is tried as a number, so true, false and null are refused.
    return Number(value.number);
  }

  bool AtEnd() const { return at_ == text_.size(); }

 private:
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool Object(JsonValue& value) {
    ++at_;
    if (Take('}')) return true;
    do {
      std::string name;
      // The order matters: String must fill the name before fields[name] makes the entry.
      if (!String(name) || !Take(':') || !Value(value.fields[name])) return false;
    } while (Take(','));
    return Take('}');
  }

  bool Array(JsonValue& value) {
    ++at_;
    if (Take(']')) return true;
    do {
      if (!Value(value.items.emplace_back())) return false;
    } while (Take(','));
    return Take(']');
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\') {
        if (at_ >= text_.size()) return false;
        c = text_[at_++];
        if (c == 'u') {
          if (at_ + 4 > text_.size()) return false;
          const int code = std::stoi(std::string(text_.substr(at_, 4)), nullptr, 16);
          if (code > 0xFF) return false;
          c = static_cast<char>(code);
          at_ += 4;
        }
      }
      out += c;
    }
    return Take('"');
  }

  bool Number(long& out) {
    const std::size_t start = at_;
    Take('-');
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    // No digits at all, or a minus sign alone, is not a number.
    if (at_ == start || text_[at_ - 1] == '-') return false;
    out = std::stol(std::string(text_.substr(start, at_ - start)));
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJsonLine(std::string_view line) {
  Reader reader(line);
  JsonValue value;
  // Text left over, as in "12x", spoils the line.
  if (!reader.Value(value) || !reader.AtEnd()) return std::nullopt;
  return value;
}

}  // namespace quorvane::testing
