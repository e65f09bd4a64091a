/*
 * Cuts the value out of a typed line as a view, while `rest` keeps what follows it; the value is
 * copied out only when `rest` holds nothing but blanks.
 */
#include "machine/line_value.h"

namespace quorvane {

std::optional<std::string> LineValue(std::string_view typed) {
  const std::size_t start = typed.find_first_not_of(" \t\n");
  // An empty or all-blank line is accepted as an empty value.
  if (start == std::string_view::npos) return std::string();
  std::string_view rest = typed.substr(start);
  std::string_view value;
  if (rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    value = rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
  } else {
    const std::size_t comma = rest.find(',');
    value = rest.substr(0, comma);
    // The comma stays in `rest`, so `a,` is refused just as `a,b` is.
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma);
    const std::size_t last = value.find_last_not_of(' ');
    value = value.substr(0, last == std::string_view::npos ? 0 : last + 1);
  }
  if (rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
  return std::string(value);
}

}  // namespace quorvane
