/*
 * Swaps engine-wide physics and shadow values on enable and puts the saved pair back on disable.
 */
#include "game/debug/YoltProjectSetting.h"

#include "platform/engine/QualitySettings.h"
#include "platform/physics/Physics.h"

void YoltProjectSetting::OnEnable() {
    // Both values are saved before either is overwritten, or the originals would be lost.
    gravityBefore_ = platform::Physics::gravity;
    shadowDistanceBefore_ = platform::QualitySettings::shadowDistance;
    platform::QualitySettings::shadowDistance = 150;
    platform::Physics::gravity = {0, -30, 0};
}

void YoltProjectSetting::OnDisable() {
    platform::Physics::gravity = gravityBefore_;
    platform::QualitySettings::shadowDistance = shadowDistanceBefore_;
}
