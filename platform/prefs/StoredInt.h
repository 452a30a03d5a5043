#pragma once

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// A stored value that is not a whole number; the message names the key and the value.
struct StoredValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One whole number kept in the preferences, with the range its readers can use. Every read goes through here,
// so no stored value can reach the game or the framework outside that range: a value that is not a whole
// number throws StoredValueError and is left as it is; one outside the range reads as its nearest end, or as
// `outside` when that is given (a choice or a flag whose nearest end would mean something never granted).
struct StoredInt {
    std::string key;
    int defaultValue;
    int lowest;
    int highest;
    std::optional<int> outside;

    explicit StoredInt(std::string key, int defaultValue = 0, int lowest = 0, int highest = INT_MAX,
                       std::optional<int> outside = std::nullopt);

    // The default when absent.
    int Read() const;
    void Write(int value) const;
    // Stores and returns the read value plus `delta`, stopping at the range's ends.
    int Add(int delta) const;
    // For the start-up check: throws for a value that is not a whole number and warns once for one outside the
    // range, saying what it counts as.
    void Check() const;

private:
    std::optional<int> Stored() const;
    int InRange(int value) const;
};

} // namespace platform
