/*
 * Chooses the emptiness test by the value's kind and refuses kinds that are not text, absent
 * members among them.
 */
#include "framework/settings/ZorvRequiredStringAttribute.h"

bool ZorvRequiredStringAttribute::IsValid(const ValidationValue& value) const {
    switch (value.kind) {
    case ValidationValue::Kind::Text:
        return !value.text.empty();
    case ValidationValue::Kind::PlatformText:
        return !value.platformText.iOS.empty() && !value.platformText.android.empty();
    default:
        return false;
    }
}
