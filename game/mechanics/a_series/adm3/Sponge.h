#pragma once

#include "game/mechanics/a_series/adm3/TouchPointsADM3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/routine/Routine.h"

// The ADM3 sponge: cut by two straight strokes, each from one marked point to its partner within one press
// (stage 0), then carried into its case, which closes (stage 1).
class Sponge : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<TouchPointsADM3> tP1;
    platform::Ref<TouchPointsADM3> tP2;
    platform::Ref<TouchPointsADM3> tP3;
    platform::Ref<TouchPointsADM3> tP4;
    platform::Ref<platform::LineRenderer> firstLine;
    platform::Ref<platform::LineRenderer> secLine;
    // Blend shape 1 shows the first cut, blend shape 0 the second.
    platform::Ref<platform::SkinnedMeshRenderer> myMesh;
    platform::Ref<platform::GameObject> firstLineTutorial;
    platform::Ref<platform::Transform> sungerActivePos;
    platform::Ref<platform::Transform> sungerSecondPos;
    platform::Ref<platform::Transform> sungerYerlesmisPos;
    platform::Ref<platform::GameObject> bg;
    platform::Ref<platform::GameObject> ip1;
    platform::Ref<platform::GameObject> ip2;
    platform::Ref<platform::Transform> kapak;

    // Run time.
    bool isFirstBlendSet = false;
    bool isSeconBlendSet = false;
    bool canStart = false;
    bool canPassSecond = false;
    bool isPlacing = false;

    void Update() override;
    // Placing into the case begins (once): the sponge moves in, the lid closes, the last stage ends.
    void StartPlacing();

    static void ShowMarker(TouchPointsADM3& point, bool shown);

private:
    void Released();
    void Touch(const TouchPointsADM3& hit);
    void Band(const platform::Vector3& point, const platform::Vector3& normal);
    void FirstCut();
    void SecondCut();
    platform::Routine Blend(int shape, bool second);
    platform::Routine Placing();
};
