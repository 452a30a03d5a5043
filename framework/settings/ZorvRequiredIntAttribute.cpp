/*
 * Accepts integers within the optional inclusive bounds; zero also needs CanBeZero, so Min = 0
 * alone still refuses 0.
 */
#include "framework/settings/ZorvRequiredIntAttribute.h"

bool ZorvRequiredIntAttribute::IsValid(const ValidationValue& value) const {
    if (value.kind != ValidationValue::Kind::Integer)
        return false;
    if (Min && value.integer < *Min)
        return false;
    if (Max && value.integer > *Max)
        return false;
    return value.integer != 0 || CanBeZero;
}
