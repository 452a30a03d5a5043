/*
 * Switches two sets of objects by rewarded video availability. OnEnable applies the present state
 * at once and then follows changes until OnDisable unsubscribes, so a hidden object catches up
 * when it is next enabled.
 */
#include "game/ui/RWCheckSpinner.h"

#include "framework/core/ZorvFramework.h"

void RWCheckSpinner::OnEnable() {
    OnRewardedAvailabilityChanged(ZorvFramework::HasRewardedVideo());
    ZorvFramework::OnRewardedAvailabilityChanged.Add(this, &RWCheckSpinner::OnRewardedAvailabilityChanged);
}

void RWCheckSpinner::OnDisable() {
    ZorvFramework::OnRewardedAvailabilityChanged.Remove(this, &RWCheckSpinner::OnRewardedAvailabilityChanged);
}

void RWCheckSpinner::OnRewardedAvailabilityChanged(bool hasRewarded) {
    for (auto& o : onRewardedObjects)
        if (o)
            o->SetActive(hasRewarded);
    for (auto& o : offRewardedObjects)
        if (o)
            o->SetActive(!hasRewarded);
}
