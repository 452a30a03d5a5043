/*
 * Validators for CLI11 options, where an empty result accepts the value and any other text is the
 * reason for refusing it.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <string>

namespace app {

const CLI::Validator& NotEmpty() {
    static const CLI::Validator check(
        [](std::string& value) { return value.empty() ? std::string("an empty value is not allowed") : std::string(); },
        "NOT EMPTY");
    return check;
}

CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) {
    const std::string range = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // With a minimum of 0, "at least 0" would tell the user nothing, so the full range is given
    // instead.
    const std::string atLeast = min == 0 ? range : "expected a whole number of at least " + std::to_string(min);
    return CLI::Validator(
        [=](std::string& text) {
            // Needed because from_chars stops at the first other character and would read "12x" as
            // 12.
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
                return atLeast;
            std::uint64_t value = 0;
            auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // A number too big for 64 bits sets the error and gets the same message as one above
            // max.
            if (error != std::errc() || value > max)
                return range;
            return value < min ? atLeast : std::string();
        },
        "WHOLE NUMBER");
}

} // namespace app
