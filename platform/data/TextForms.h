#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The text a managed runtime prints for numbers and booleans, which the game's log lines and keys copy.
// Numbers use the shortest digits that read back to the same value; fixed notation for decimal
// exponents -5 < e < 15, otherwise "1.5E+20" / "1E-05". NaN is "NaN", infinities "Infinity"/"-Infinity".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatBool(bool value);
std::string FormatInt(std::int64_t value);

} // namespace platform
