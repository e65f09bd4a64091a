/*
 * Checks how a typed line becomes a value: outer blanks and quotes go, and a comma outside quotes
 * or text after the closing quote refuses the line.
 */
#include "machine/line_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

struct ValueCase {
  std::string typed;
  std::optional<std::string> value;  // nothing: refused
};

TEST(LineValue, BlanksQuotesAndCommas) {
  // An empty value is an accepted answer, unlike nullopt. Blanks inside quotes stay, and a missing
  // closing quote is tolerated.
  const ValueCase cases[] = {
      {"", ""},
      {"   ", ""},
      {"y", "y"},
      {"  y  ", "y"},
      {"\t\n x", "x"},
      {"a b  ", "a b"},
      {"Yes", "Yes"},
      {"\"a,b\"", "a,b"},
      {"  \"  x \"  ", "  x "},
      {"\"open", "open"},
      {"\"\"", ""},
      {"a,b", std::nullopt},
      {"a,", std::nullopt},
      {",a", std::nullopt},
      {"\"a\" b", std::nullopt},
      {"\"a\",b", std::nullopt},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(LineValue(c.typed), c.value) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace quorvane
