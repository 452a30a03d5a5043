#pragma once

#include "platform/engine/Prefab.h"

namespace content {

// The GDPR consent popup's template: header and linked body text, the age and consent switches, the warning
// and the OK button.
platform::Prefab ConsentPopupPrefab();

} // namespace content
