#include "tests/support/text_files.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace quorvane::testing {
namespace {

// The line of the text that starts at offset, without its end, with escapes
// for bytes that are not printable; "(none)" when the text ends before it.
std::string LineFrom(std::string_view text, std::size_t start) {
  if (start >= text.size()) return "(none)";
  std::size_t end = text.find('\n', start);
  const bool ended = end != std::string_view::npos;
  if (!ended) end = text.size();
  std::string shown = "'";
  for (char c : text.substr(start, end - start)) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (code < 0x20 || code >= 0x7F) {
      static const char kDigits[] = "0123456789ABCDEF";
      shown += std::string("\\x") + kDigits[code >> 4] + kDigits[code & 15];
    } else {
      shown += c;
    }
  }
  return shown + (ended ? "'" : "' (no line end)");
}

}  // namespace

std::optional<std::string> ReadFileIfThere(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return bytes.str();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  return ReadFileIfThere(path).value_or("");
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

::testing::AssertionResult SameText(std::string_view actual, std::string_view expected) {
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  if (at == actual.size() && at == expected.size()) return ::testing::AssertionSuccess();
  // The texts agree up to the difference, so its line starts at the same place in both.
  const std::size_t lastEnd = at == 0 ? std::string_view::npos : expected.rfind('\n', at - 1);
  const std::size_t start = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
  std::size_t line = 1;
  for (std::size_t i = 0; i < start; ++i) line += expected[i] == '\n' ? 1 : 0;
  return ::testing::AssertionFailure()
         << "first difference in line " << line << ": actual " << LineFrom(actual, start)
         << ", expected " << LineFrom(expected, start);
}

}  // namespace quorvane::testing
