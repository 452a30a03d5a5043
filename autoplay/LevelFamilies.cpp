/*
 * Finds a family by prefab name and hands the table's rows to the prefab, player and stage
 * registries.
 */
#include "autoplay/LevelFamilies.h"

#include "content/levels/LevelStages.h"
#include "platform/engine/Prefab.h"

namespace autoplay {

const LevelFamily* LevelFamilies::Find(const std::string& prefabName) {
    // The pointer returned refers to a row of the static table, so it outlives this call.
    for (const auto& family : All())
        if (family.prefabName == prefabName)
            return &family;
    return nullptr;
}

void LevelFamilies::Register() {
    for (const auto& family : All()) {
        platform::Prefab::Register(platform::Prefab{family.prefabName, family.build});
        LevelPlayers::Register(family.prefabName, family.makePlayer);
        content::LevelStages::Declare(family.prefabName, family.stages);
    }
}

} // namespace autoplay
