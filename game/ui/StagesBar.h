#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// The stage markers of the in-game display. Each marker is an image whose child 0 is the done mark and child 1
// a second image.
class StagesBar : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> barparent;

    void OnEnable() override;

    void SetPanelReset();
    void GetStageInfos();
    void SetPanel();
    // The running stage is the level's last.
    static bool StageCompleted();

private:
    static void SetMarker(platform::Transform* marker, float alpha, bool done);
};
