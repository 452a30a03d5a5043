#pragma once

#include <vector>

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

// The eyeshadow and tape level: the chosen eyeshadow is brushed over hidden points above both eyes through two
// tape stencils (stage 0, ends past 90 % of the points), then the right tape and the left tape are peeled off in
// that order (stage 1).
class EMech8Controller : public platform::Behaviour {
public:
    enum class STAGE { NONE = 0, BOYA = 1, SOK = 2 };

    // Authored.
    platform::Ref<platform::GameObject> beforeAfter;
    platform::Ref<platform::GameObject> yanson;
    platform::Ref<platform::Camera> myCam;
    platform::Ref<platform::Camera> stage1Cam;
    platform::Ref<platform::Camera> stage1SonCam;
    platform::Ref<platform::Camera> stage2Cam;
    platform::Ref<platform::Camera> solBantCam;
    platform::Ref<platform::Camera> sonCam;
    platform::Ref<platform::Animator> sagBant;
    platform::Ref<platform::Animator> solBant;
    // Blend shape 1 closes the left eye, 2 the right eye; material 3 is the area to paint.
    platform::Ref<platform::SkinnedMeshRenderer> karakter;
    bool lookat = false;
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Transform> origin;
    platform::Ref<platform::Transform> firca;
    platform::Ref<platform::Transform> fircaTEMP;
    float origSon = -2.34f;
    float norSon = -7;
    platform::Ref<platform::Animator> farAnimator;
    platform::Ref<platform::GameObject> farNormal;
    platform::Ref<platform::GameObject> farKapali;
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::Transform> positions;
    // The fill; its parent is the bar's frame.
    platform::Ref<platform::Image> bar;
    // One child per eyeshadow variant.
    platform::Ref<platform::GameObject> boya;

    // Run time.
    STAGE stage = STAGE::NONE;
    int StageIndex = 0;
    float max = 0;
    float count = 0;
    std::vector<platform::Vector3> posList;
    int boyaIndex = 0;
    bool stage1once = false;
    float sagBantValue = 1;
    float solBantValue = 1;
    bool stage2Started = false;
    bool stage2Started2 = false;
    float sagGozValue = 0;
    float solGozValue = 0;
    ESeriHaptic haptic;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void StageStart();
    void StageComplete();
    void SetBoya();
    void SetBoyaFake(int index);
    void OnTap(platform::PointerEventData& data);
    void OnExit(platform::PointerEventData& data);
    void OnDrag(platform::PointerEventData& data);

private:
    platform::Routine PaintStart();
    void Paint(float dt);
    void Eyes(float dt);
    void Follow(float dt);
    void Stage1Complete();
    platform::Routine Stage1End();
    void Stage2Start();
    platform::Routine Stage2Begin();
    void Stage2Complete();
    platform::Routine Stage2End();
    void Twitch(float& value, bool* opens);
    void CutTo(const platform::Ref<platform::Camera>& reference, float duration, bool fieldOfView);
    void ShowBar(bool shown);

    StageGuard guard_;
};
