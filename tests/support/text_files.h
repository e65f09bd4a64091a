#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::testing {

// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> ReadFileIfThere(const std::filesystem::path& path);

// The bytes of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Writes the bytes, making the file's folder first; false when that fails.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Whether two texts hold the same bytes; if not, the first differing line
// (counted from 1) with both versions of it, or the line one of them lacks.
::testing::AssertionResult SameText(std::string_view actual, std::string_view expected);

}  // namespace quorvane::testing
