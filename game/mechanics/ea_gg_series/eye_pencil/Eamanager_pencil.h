/*
 * Keeps the state and scene references of a two-stage level in one object that its helpers reach
 * through the static Ea. The hold panel reads Stage1 and Barvalue and calls STAGE1_FINISH, the
 * pencil tip calls SegmentDrawn, and the shaving maker appends to Clears.
 */
#pragma once

#include <vector>

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

class Eatouch_new;
class Eatouch_pencil;
class Pentipcontroller_ea;

// The eye pencil level (two stages): the pencil is sharpened while the finger is held on the sharpener, then
// the sharpened pencil draws the eye line segment by segment; at most five segments left end the drawing.
class Eamanager_pencil : public platform::Behaviour {
public:
    // Set in Awake and reset at engine shutdown, so helpers can use it from Start on but not in
    // their constructors.
    static platform::Ref<Eamanager_pencil> Ea;

    // Authored.
    platform::Ref<Eatouch_pencil> Touch;
    platform::Ref<Eatouch_new> Touchv2;
    platform::Ref<platform::Camera> Cam;
    platform::Ref<platform::Transform> Cameratarget_start;
    float Tutorialtimer = 1;
    float ShadowDistance = 0;
    platform::Ref<platform::Transform> Pencil;
    platform::Ref<platform::Transform> Sharpener;
    platform::Ref<platform::GameObject> SharpenerEffects;
    platform::Ref<platform::Transform> Pencil_targetv1;
    platform::Ref<platform::Transform> Pencil_targetposition;
    platform::Ref<platform::Transform> Sharpener_targetposition;
    platform::Ref<platform::Transform> Sharpener_targetposition2;
    // Only its world scale is read, and its x value becomes the sharpener's scale; the position
    // comes from Sharpener_targetposition2.
    platform::Ref<platform::Transform> Sharpener_targetposition3;
    // Runs at speed 1 while the panel is held and at 0 after a release, so the clip resumes where
    // it stopped.
    platform::Ref<platform::Animator> Myanim;
    platform::Ref<platform::GameObject> Barparent;
    platform::Ref<platform::Image> Barfill;
    platform::Ref<platform::GameObject> Pencilnib;
    platform::Ref<platform::GameObject> Skinnedpencil;
    platform::Ref<platform::Transform> Tutorial1;
    platform::Ref<platform::Transform> Girls;
    platform::Ref<Pentipcontroller_ea> Pentip;
    platform::Ref<platform::Transform> Cameratarget_v2;
    platform::Ref<platform::Transform> Penciltarget_v2;
    // Its children are the segments: their number sets the bar step, and the drawing ends when few
    // enough remain.
    platform::Ref<platform::GameObject> Fakeeyesright;
    platform::Ref<platform::GameObject> Fakeeyesleft;
    platform::Ref<platform::Transform> Drawpencil;
    platform::Ref<platform::GameObject> Touchplane;
    platform::Ref<platform::Transform> Cameratarget_finishv2;
    platform::Ref<platform::GameObject> Tutorial2;
    platform::Color Eyescolor{1, 1, 1, 1};
    platform::Ref<platform::GameObject> Rightanimeyes;
    platform::Ref<platform::GameObject> Leftanimeyes;
    platform::Ref<platform::GameObject> Rightdefaulteyes;
    platform::Ref<platform::GameObject> Leftdefaulteyes;

    // Run time.
    int StageIndex = 0;
    // True from the end of the pencil's approach until sharpening ends; the panel ignores presses
    // outside that time.
    bool Stage1 = false;
    float Barvalue = 0;
    // Shavings made during sharpening, destroyed together when it ends.
    std::vector<platform::Ref<platform::GameObject>> Clears;
    bool Stage2 = false;
    bool Stage2bar = false;
    // The fill the bar is heading for in stage two; the visible fill lags behind it.
    float Fillvalue2 = 0;
    bool Istutorial2 = false;

    Eamanager_pencil();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void ItemIndex();
    void STAGE1_START();
    void STAGE1_FINISH();
    void STAGE2_START();
    void StageComplete(int stage);
    // A path segment met by the pencil tip.
    void SegmentDrawn(platform::GameObject& segment);

    PeriodicHint hint2{*this, "Tutorial2Control"};

private:
    void Stage2Controll();
    void DrawingEnds();

    StageGuard stageGuard;
};
