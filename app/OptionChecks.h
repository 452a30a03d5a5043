#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>

namespace app {

// Refuses an empty value: every option takes a value, and "" is a slip, never a choice.
const CLI::Validator& NotEmpty();
// Refuses anything but a decimal whole number from min to max (no sign, no hex, no fraction).
CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max);

} // namespace app
