#pragma once

#include <optional>
#include <string>

#include "platform/engine/Prefab.h"
#include "platform/render/RenderTexture.h"

// The authored description of one level.
class SceneScriptable {
public:
    // Tool family of a level's tool stage; the member name prefixes the family's stored keys.
    enum class RWPanelMechanics {
        NORW = 0,
        eamirror = 1,
        easwipe = 2,
        eakalem = 3,
        adfirca = 4,
        adsunger = 5,
        eskirma = 6,
        eskazma = 7,
        ggruj = 8,
        sticker = 9,
        tirnak = 10,
        farrenk = 11
    };
    static std::string MechanicName(RWPanelMechanics mechanic);
    static std::optional<RWPanelMechanics> MechanicFromName(const std::string& name);

    platform::Prefab ScenePrefab;
    std::string sceneInfo;
    platform::RenderTextureRef before;
    platform::RenderTextureRef after;
    int levelimageIndex = 0;
    int stagesCount = 1;
    RWPanelMechanics rwMechanic = RWPanelMechanics::NORW;
    platform::RenderTextureRef tool1;
    platform::RenderTextureRef tool2;
    platform::RenderTextureRef tool3;
};
