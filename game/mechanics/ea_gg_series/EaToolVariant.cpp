/*
 * Switches a group of sibling objects to a single visible one; the bounds test comes first, so a
 * bad index leaves the current choice showing.
 */
#include "game/mechanics/ea_gg_series/EaToolVariant.h"

#include "platform/engine/GameObject.h"

using namespace platform;

Transform* EaToolVariant::ShowOnly(Transform* variants, int index) {
    if (index < 0 || index >= variants->childCount())
        return nullptr;
    for (int i = 0; i < variants->childCount(); ++i)
        variants->GetChild(i)->gameObject()->SetActive(false);
    Transform* chosen = variants->GetChild(index);
    chosen->gameObject()->SetActive(true);
    return chosen;
}
