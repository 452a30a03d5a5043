/*
 * Reads and writes one whole-number preference through PlayerPrefs, fitting what it reads to a
 * range. Read, Add and Check all go through Stored, so each throws when the key holds a float or a
 * string.
 */
#include "platform/prefs/StoredInt.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/data/TextForms.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {

namespace {

// Handles float and text only; std::get would throw for an int, which Stored has already returned.
std::string Shown(const PrefValue& value) {
    if (const float* real = std::get_if<float>(&value))
        return FormatFloat(*real);
    return "\"" + std::get<std::string>(value) + "\"";
}

} // namespace

StoredInt::StoredInt(std::string key, int defaultValue, int lowest, int highest, std::optional<int> outside)
    : key(std::move(key)), defaultValue(defaultValue), lowest(lowest), highest(highest), outside(outside) {}

std::optional<int> StoredInt::Stored() const {
    auto value = PlayerPrefs::GetValue(key);
    if (!value)
        return std::nullopt;
    if (const int* number = std::get_if<int>(&*value))
        return *number;
    throw StoredValueError("stored value " + Shown(*value) + " of " + key + " is not a whole number");
}

// With a range of 1 to 5, a 9 becomes 5, or becomes `outside` when that is set.
int StoredInt::InRange(int value) const {
    if (value >= lowest && value <= highest)
        return value;
    return outside ? *outside : std::clamp(value, lowest, highest);
}

int StoredInt::Read() const {
    return InRange(Stored().value_or(defaultValue));
}

void StoredInt::Write(int value) const {
    PlayerPrefs::SetInt(key, value);
}

int StoredInt::Add(int delta) const {
    // The sum is clamped to the bounds even when `outside` is set: 4 plus 3 in 1 to 5 stores 5.
    int sum = std::clamp(SaturatingAdd(Read(), delta), lowest, highest);
    Write(sum);
    return sum;
}

void StoredInt::Check() const {
    auto value = Stored();
    // There is no warning when `outside` equals the stored value, since it then counts as itself.
    if (!value || InRange(*value) == *value)
        return;
    const bool below = *value < lowest;
    Log::Warning("stored value " + std::to_string(*value) + " of " + key + " is " + (below ? "below " : "above ") +
                 std::to_string(below ? lowest : highest) + "; it counts as " + std::to_string(InRange(*value)));
}

} // namespace platform
