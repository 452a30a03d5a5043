#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace platform {

// Text forms of option values: what the command line types and what the option list shows.
// Numbers are invariant (a dot, no grouping); every shown form reads back to the same value.
namespace OptionText {

std::optional<bool> ParseBool(std::string_view text); // true/false, on/off, yes/no, 1/0 (any case)
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseFloat(std::string_view text); // finite only
// "#RRGGBB", "#RRGGBBAA" or "r,g,b" / "r,g,b,a" with channels from 0 to 1.
std::optional<Color> ParseColor(std::string_view text);

std::string Bool(bool value);
std::string Float(double value);
std::string ColorText(const Color& value); // "r,g,b,a"

} // namespace OptionText

} // namespace platform
