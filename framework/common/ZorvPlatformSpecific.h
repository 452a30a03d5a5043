/*
 * Holds one value for iOS and one for Android, picks between them at run time and converts the
 * pair to and from JSON. The string and int types derive from the template, and their JSON
 * overloads pass the base part on to the template functions, which do the work.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"

// A value with an iOS and an Android variant: the Android one applies on Android, the iOS one elsewhere.
template <class T> struct ZorvPlatformSpecific {
    T iOS{};
    T android{};

    T Value() const { return platform::Application::platform == platform::RuntimePlatform::Android ? android : iOS; }
    void SetValue(const T& value, platform::RuntimePlatform p) {
        // IPhonePlayer alone writes the iOS value; any other platform writes the Android one.
        if (p == platform::RuntimePlatform::IPhonePlayer)
            iOS = value;
        else
            android = value;
    }
    // Compares both variants, so two values can differ even when they agree on the current
    // platform.
    bool operator==(const ZorvPlatformSpecific&) const = default;
};

struct ZorvPlatformSpecificString : ZorvPlatformSpecific<std::string> {
    ZorvPlatformSpecificString() = default;
    ZorvPlatformSpecificString(const std::string& iOSValue, const std::string& androidValue) {
        SetValue(iOSValue, platform::RuntimePlatform::IPhonePlayer);
        SetValue(androidValue, platform::RuntimePlatform::Android);
    }
};

struct ZorvPlatformSpecificInt : ZorvPlatformSpecific<int> {};

template <class T> void to_json(nlohmann::json& j, const ZorvPlatformSpecific<T>& v) {
    j = nlohmann::json{{"iOS", v.iOS}, {"android", v.android}};
}
template <class T> void from_json(const nlohmann::json& j, ZorvPlatformSpecific<T>& v) {
    // A missing key resets the variant to T{}, such as 0 or empty text, and does not keep the old
    // value. JSON that is not an object makes value() throw.
    v.iOS = j.value("iOS", T{});
    v.android = j.value("android", T{});
}
// The cast selects the template overload; without it the call would resolve to this function again
// and recurse without end.
inline void to_json(nlohmann::json& j, const ZorvPlatformSpecificString& v) {
    to_json(j, static_cast<const ZorvPlatformSpecific<std::string>&>(v));
}
inline void from_json(const nlohmann::json& j, ZorvPlatformSpecificString& v) {
    from_json(j, static_cast<ZorvPlatformSpecific<std::string>&>(v));
}
inline void to_json(nlohmann::json& j, const ZorvPlatformSpecificInt& v) {
    to_json(j, static_cast<const ZorvPlatformSpecific<int>&>(v));
}
inline void from_json(const nlohmann::json& j, ZorvPlatformSpecificInt& v) {
    from_json(j, static_cast<ZorvPlatformSpecific<int>&>(v));
}
