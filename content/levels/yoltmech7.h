#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the press-on nail level that decide whether it can end.
struct YoltMech7Counts {
    // Coating pieces on the nail; the scraping ends at the 71st taken off.
    int pieces = 80;
    // Charm variants offered by the tool panel.
    int charms = 3;
};

inline const std::string YoltMech7PrefabName = "YoltMech7";

// Builds the press-on nail level under `root`: the nail with its cutting line, coating and animator, the clipper
// and its one-way slider, the scraper, the charms with their silhouettes and the tweezers, the bottle, the file,
// the adhesive and the finger, the bursts, the bar, six reference cameras and six hints. Throws LevelBuildError
// when fewer than 71 coating pieces lie within the scraper's reach or the charms are not three.
void BuildYoltMech7(platform::GameObject& root, const YoltMech7Counts& counts);
// The authored level.
void BuildYoltMech7(platform::GameObject& root);

} // namespace content
