/*
 * Builds shapes and walks JSON values against them. Each factory fills only what its kind needs:
 * bounds for whole numbers and enumerations, members for records, an item shape for lists. Check
 * recurses through records and lists and extends the path as it goes, so a Mismatch carries the
 * full path of the first bad value. Unknown record members go to the callback and the walk
 * continues.
 */
#include "framework/settings/SettingsShape.h"

#include <climits>
#include <cmath>
#include <limits>

using nlohmann::json;

namespace {

// The whole-number test must come before is_number, which is true for integers as well. Null is
// what remains at the end.
std::string TypeName(const json& v) {
    if (v.is_number_integer())
        return "a whole number";
    if (v.is_number())
        return "a number";
    if (v.is_string())
        return "a text";
    if (v.is_boolean())
        return "a boolean";
    if (v.is_array())
        return "an array";
    if (v.is_object())
        return "an object";
    return "null";
}

// Keeps the path out of the message text; it travels in Mismatch::path for the catcher to place.
[[noreturn]] void Fail(const std::string& path, const std::string& expected, const json& v) {
    throw SettingsShape::Mismatch(path, "expected " + expected + ", but is " + TypeName(v));
}

} // namespace

SettingsShape SettingsShape::Text() {
    return SettingsShape(Kind::Text);
}
SettingsShape SettingsShape::Bool() {
    return SettingsShape(Kind::Bool);
}
SettingsShape SettingsShape::Int() {
    SettingsShape s(Kind::Int);
    s.lowest_ = INT_MIN;
    s.highest_ = INT_MAX;
    return s;
}
SettingsShape SettingsShape::Float() {
    return SettingsShape(Kind::Float);
}
// Both bounds are inclusive.
SettingsShape SettingsShape::Enumeration(int lowest, int highest) {
    SettingsShape s(Kind::Enumeration);
    s.lowest_ = lowest;
    s.highest_ = highest;
    return s;
}
SettingsShape SettingsShape::Record(Members members) {
    SettingsShape s(Kind::Record);
    // Copies of a shape share this one constant list, so a shape can be reused in several fields
    // without copying its tree.
    s.members_ = std::make_shared<const Members>(std::move(members));
    return s;
}
SettingsShape SettingsShape::List(SettingsShape item) {
    SettingsShape s(Kind::List);
    s.item_ = std::make_shared<const SettingsShape>(std::move(item));
    return s;
}
SettingsShape SettingsShape::PlatformText() {
    return Record({{"iOS", Text()}, {"android", Text()}});
}

void SettingsShape::Check(const json& v, const std::string& path, const UnknownMember& unknown) const {
    switch (kind_) {
    case Kind::Text:
        if (!v.is_string())
            Fail(path, "a text", v);
        return;
    case Kind::Bool:
        if (!v.is_boolean())
            Fail(path, "true or false", v);
        return;
    case Kind::Int:
    case Kind::Enumeration: {
        const std::string range = std::to_string(lowest_) + " to " + std::to_string(highest_);
        // A number written as 3.0 is stored as floating point and fails here, although its value
        // is whole.
        if (!v.is_number_integer())
            Fail(path, kind_ == Kind::Int ? "a whole number" : "one of the whole numbers " + range, v);
        bool inside = false;
        // Parsed numbers without a minus sign are stored unsigned and may exceed long long:
        // 18446744073709551615 read as signed would become -1 and pass as an Int. The comparison
        // is therefore unsigned, and lowest_ is cast only when positive, since INT_MIN would turn
        // into a huge bound.
        if (v.is_number_unsigned()) {
            auto u = v.get<unsigned long long>();
            inside = u <= static_cast<unsigned long long>(highest_) &&
                     (lowest_ <= 0 || u >= static_cast<unsigned long long>(lowest_));
        } else {
            auto n = v.get<long long>();
            inside = n >= lowest_ && n <= highest_;
        }
        if (!inside)
            throw Mismatch(path, v.dump() + " is outside " + range);
        return;
    }
    case Kind::Float: {
        if (!v.is_number())
            Fail(path, "a number", v);
        double d = v.get<double>();
        // A finite double can still be too large for a float field: 1e39 is refused, as the float
        // maximum is about 3.4e38.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            throw Mismatch(path, v.dump() + " is outside the range of a float");
        return;
    }
    case Kind::Record:
        if (!v.is_object())
            Fail(path, "an object", v);
        // Only members that are present get checked, so a record that lacks a known member passes.
        for (auto& [name, member] : v.items()) {
            const SettingsShape* shape = nullptr;
            for (auto& [known, s] : *members_)
                if (known == name)
                    shape = &s;
            if (shape)
                shape->Check(member, path + "." + name, unknown);
            else
                unknown(path + "." + name);
        }
        return;
    case Kind::List:
        if (!v.is_array())
            Fail(path, "an array", v);
        // Items are named by their zero-based index, as in
        // "AttributionKeys.ReachLevelEvents[0].levelIndex".
        for (std::size_t i = 0; i < v.size(); ++i)
            item_->Check(v[i], path + "[" + std::to_string(i) + "]", unknown);
        return;
    }
}
