#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the turn, razor and clean level that decide whether it can end.
struct YoltMek3Counts {
    // Razor variants offered by the tool panel.
    int razors = 3;
};

inline const std::string YoltMek3PrefabName = "YoltMek3";

// Builds the turn, razor and clean level under `root`: the jar with its turning lid, the residue the razor scrapes
// with the one-way slider, the razor variants, the cleaner with its drag target and the drag panel (closed until
// the cleaning stage gives it the target), the two bars, the reference cameras and the three hints.
// Throws LevelBuildError when the razors are not one per tool slot.
void BuildYoltMek3(platform::GameObject& root, const YoltMek3Counts& counts);
// The authored level.
void BuildYoltMek3(platform::GameObject& root);

} // namespace content
