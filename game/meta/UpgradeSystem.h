#pragma once

#include <functional>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Routine.h"

// The upgrade place: a room showing each upgrade's object at its level, seen by the game camera from authored
// poses. The camera's own pose comes back when the place closes.
class UpgradeSystem : public platform::Behaviour {
public:
    platform::AnimationCurve openanim;
    platform::Ref<platform::Transform> initialcampos;
    platform::Ref<platform::Transform> UPGR1campos;
    platform::Ref<platform::Transform> UPGR2campos;
    platform::Ref<platform::Transform> currentcampos;
    platform::Ref<platform::ParticleSystem> Upgr1Particle;
    platform::Ref<platform::ParticleSystem> Upgr2Particle;
    platform::Ref<platform::Transform> Upgrade1Parent;
    platform::Ref<platform::Transform> Upgrade2Parent;

    void OnEnable() override;
    void OnDisable() override;

    void Upgr1Clicked();
    void Upgr2Clicked();
    // Moves the camera to the pose (0.3 s) and runs the job when it has turned; at once when already there.
    void MoveCamPos(const platform::Ref<platform::Transform>& pos, std::function<void()> job);
    void OpenUpgrade1Objects(bool witheffect);
    void OpenUpgrade2Objects(bool witheffect);
    void closeAllUpg1Objects(bool witheffect);
    void closeAllUpg2Objects(bool witheffect);
    void Upgrade1Completed();
    void Upgrade2Completed();

private:
    platform::Transform* Camera() const;
    void OpenObjects(platform::Transform* series, int level, platform::ParticleSystem* particle, bool witheffect);
    static void CloseObjects(platform::Transform* series, bool witheffect);
    platform::Routine SwapObjects(int upgrade);

    platform::Vector3 cameraPosition_{0, 0, 0};
    platform::Quaternion cameraRotation_{1, 0, 0, 0};
    bool cameraKept_ = false;
};
