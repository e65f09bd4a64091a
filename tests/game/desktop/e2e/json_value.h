#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::testing {

// A JSON value of the kinds a trace line holds: objects, arrays, integers and
// strings (whose \u escapes name bytes 0 to 255).
struct JsonValue {
  long number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> fields;

  const JsonValue& operator[](const std::string& name) const { return fields.at(name); }
  const JsonValue& operator[](std::size_t index) const { return items.at(index); }
  int Int() const { return static_cast<int>(number); }
};

// The value that the line holds, or nothing if it is not one such value.
std::optional<JsonValue> ParseJsonLine(std::string_view line);

}  // namespace quorvane::testing
