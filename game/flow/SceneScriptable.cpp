/*
 * Converts a level's tool family to its text name and back through one table, in which a name's
 * position is its enum value.
 */
#include "game/flow/SceneScriptable.h"

#include <array>

namespace {
// Keep this order in step with RWPanelMechanics: value 4 gives "adfirca", while 12 gives "12",
// which MechanicFromName answers with nullopt.
const std::array<const char*, 12> kNames = {"NORW",    "eamirror", "easwipe", "eakalem", "adfirca", "adsunger",
                                            "eskirma", "eskazma",  "ggruj",   "sticker", "tirnak",  "farrenk"};
}

std::string SceneScriptable::MechanicName(RWPanelMechanics mechanic) {
    auto index = static_cast<std::size_t>(mechanic);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

std::optional<SceneScriptable::RWPanelMechanics> SceneScriptable::MechanicFromName(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i])
            return static_cast<RWPanelMechanics>(i);
    return std::nullopt;
}
