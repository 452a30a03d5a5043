/*
 * Builds the StoredInt for a tool family's key on demand, and checks all three keys of each family
 * in enum order.
 */
#include "game/services/ToolChoicePrefs.h"

#include "game/flow/SceneScriptable.h"

using platform::StoredInt;

// The last argument replaces clamping to the nearest end: a stored 7 reads as 0, not 2.
StoredInt ToolChoicePrefs::LastIndex(const std::string& family) {
    return StoredInt{family + "lastIndex", 0, 0, 2, 0};
}
StoredInt ToolChoicePrefs::BoughtIndex(const std::string& family) {
    return StoredInt{family + "BoughtIndex", 0, 0, 1, 0};
}
StoredInt ToolChoicePrefs::RWIndex(const std::string& family) {
    return StoredInt{family + "RWIndex", 0, 0, 1, 0};
}

void ToolChoicePrefs::CheckStored() {
    using Mechanics = SceneScriptable::RWPanelMechanics;
    // Skips NORW and includes farrenk, so a mechanic added after farrenk needs this bound moved.
    for (int m = static_cast<int>(Mechanics::NORW) + 1; m <= static_cast<int>(Mechanics::farrenk); ++m) {
        auto family = SceneScriptable::MechanicName(static_cast<Mechanics>(m));
        for (const auto& stored : {LastIndex(family), BoughtIndex(family), RWIndex(family)})
            stored.Check();
    }
}
