// The level families: one row each (prefab name, builder, player), with the two includes it needs. New rows go
// anywhere; the file merges line by line (.gitattributes), so families added in parallel never conflict.
#include "autoplay/ADM1Player.h"
#include "autoplay/LevelFamilies.h"
#include "content/levels/adm1.h"

namespace autoplay {

const std::vector<LevelFamily>& LevelFamilies::All() {
    static const std::vector<LevelFamily> families = {
        {content::ADM1PrefabName, content::BuildADM1, MakePlayer<ADM1Player>},
    };
    return families;
}

} // namespace autoplay
