#pragma once

#include <optional>
#include <vector>

#include "game/mechanics/e_series/EOneWaySlider.h"
#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Scrollbar.h"

// The turn, razor and clean level: a held finger turns the object open, the last tenth by itself (stage 0); the
// chosen razor scrapes as the one-way slider is pulled down (stage 1); the cleaner, trailing its drag target,
// cleans until its bar is full (stage 2). Press, release and drag come from the panel's event trigger; the
// primary button is also polled.
class YoltMek3Controller : public platform::Behaviour {
public:
    enum class MEK3_ENUM { DONDURME = 0, KAZMA = 1, TEMIZLEME = 2 };

    // Authored.
    // State "dondurme" scrubbed by the turning; triggers "kazi", "gonder" and "finish".
    platform::Ref<platform::Animator> animator;
    // Child 0 carries the fill.
    platform::Ref<platform::Transform> hareketBar;
    platform::Ref<platform::GameObject> torpu;
    platform::Ref<platform::GameObject> torpuParticle;
    // The one-way slider; its value grows toward the bottom of the screen.
    platform::Ref<platform::Scrollbar> normScrollbar;
    // State "Take 001" scrubbed by the razor; trigger "bitti".
    platform::Ref<platform::Animator> kazimaAnimator;
    // Child 0 carries the tween that plays while the finger moves.
    platform::Ref<platform::Transform> jilet;
    platform::Ref<platform::Transform> jiletStartPos;
    platform::Ref<platform::Transform> jiletEndPos;
    std::vector<platform::Ref<platform::GameObject>> tools;
    platform::Ref<platform::Transform> temizlemeObj;
    platform::Ref<platform::GameObject> tempMove;
    platform::Ref<platform::Transform> temizlikBar;
    platform::Ref<platform::TweenAnimation> colorEffect;
    platform::Ref<platform::GameObject> kirObj;
    platform::Ref<platform::ParticleSystem> completeParticle;
    platform::Ref<platform::Camera> myCamera;
    platform::Ref<platform::Camera> cameraStartPos;
    platform::Ref<platform::Camera> camera2StartPos;
    platform::Ref<platform::Camera> camera3StartPos;

    // Run time.
    MEK3_ENUM myType = MEK3_ENUM::DONDURME;
    // Playable: from 1 s into stage 0 until cleaning ends.
    bool started = false;
    bool tap = false;
    bool donuyor = true;
    bool kaziyor = true;
    float totalVal = 0;
    float yuzdeBarAcma = 0;
    float kazimaVal = 0;
    // Trails the pointer, in pixels.
    platform::Vector2 lerpMouse{0, 0};
    float yuzdeBarTemizleme = 0;
    int StageIndex = 0;
    ESeriHaptic haptic;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void ChangeMyTool();
    void OnTap(platform::PointerEventData& data);
    void ExitTap(platform::PointerEventData& data);
    void OnDragg(platform::PointerEventData& data);
    void StartGame();
    void Stage1Complete();
    void Stage2Start();
    void Stage2Complete();
    void Stage3Start();
    void Stage3Complete();

private:
    void Turn(float dt);
    void Razor(float dt);
    void Clean(float dt);
    void CutTo(const platform::Ref<platform::Camera>& reference);
    platform::Routine Opening();
    platform::Routine RazorReady();
    platform::Routine CleanReady();
    platform::Routine Finish();

    std::optional<EOneWaySlider> slider_;
    // Found as each play mode opens: its bar's fill image and the razor's shake.
    platform::Ref<platform::Image> barFill_;
    platform::Ref<platform::TweenAnimation> shaking_;
    StageGuard guard_;
};
