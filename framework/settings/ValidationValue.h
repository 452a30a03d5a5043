#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/common/ZorvPlatformSpecific.h"

class ZorvValidationAttribute;
struct ValidationMember;

// What the validation rules look at: a member's value as the settings file gives it. Absent is a member the
// file does not have (or has as null).
struct ValidationValue {
    enum class Kind { Absent, Text, PlatformText, Integer, Object };

    Kind kind = Kind::Absent;
    std::string text;
    ZorvPlatformSpecificString platformText;
    long long integer = 0;
    std::string typeName;                  // of an object
    std::vector<ValidationMember> members; // of an object, those that carry rules, in declaration order

    static ValidationValue Absent();
    static ValidationValue OfText(std::string value);
    static ValidationValue OfPlatformText(ZorvPlatformSpecificString value);
    static ValidationValue OfInteger(long long value);
    static ValidationValue OfObject(std::string typeName, std::vector<ValidationMember> members);
};

struct ValidationMember {
    std::string name;
    std::vector<std::shared_ptr<const ZorvValidationAttribute>> rules;
    ValidationValue value;
};

inline ValidationValue ValidationValue::Absent() {
    return {};
}
inline ValidationValue ValidationValue::OfText(std::string value) {
    ValidationValue v;
    v.kind = Kind::Text;
    v.text = std::move(value);
    return v;
}
inline ValidationValue ValidationValue::OfPlatformText(ZorvPlatformSpecificString value) {
    ValidationValue v;
    v.kind = Kind::PlatformText;
    v.platformText = std::move(value);
    return v;
}
inline ValidationValue ValidationValue::OfInteger(long long value) {
    ValidationValue v;
    v.kind = Kind::Integer;
    v.integer = value;
    return v;
}
inline ValidationValue ValidationValue::OfObject(std::string typeName, std::vector<ValidationMember> members) {
    ValidationValue v;
    v.kind = Kind::Object;
    v.typeName = std::move(typeName);
    v.members = std::move(members);
    return v;
}
