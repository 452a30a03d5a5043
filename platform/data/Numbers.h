#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Invariant number parsing for data files and saved text: '.' is the decimal point whatever the C locale,
// blanks around the number are allowed, and anything else (empty, trailing junk, out of range) gives nullopt.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int16_t> ParseInt16(std::string_view text);

// The lenient integer form the game's saved text was written for: blanks, a leading sign and ','
// group separators between digits (" -1,234 " -> -1234). Decimals, letters and overflow are rejected.
std::optional<std::int32_t> ParseIntLenient(std::string_view text);

} // namespace platform
