/*
 * Holds the shadow distance, which starts at 150 and returns there on Reset.
 */
#include "platform/engine/QualitySettings.h"

namespace platform {

float QualitySettings::shadowDistance = 150;

void QualitySettings::Reset() {
    shadowDistance = 150;
}

} // namespace platform
