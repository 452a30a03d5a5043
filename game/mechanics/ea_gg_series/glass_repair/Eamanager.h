#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/mechanics/ea_gg_series/Eatouch_new.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

// The glass repair level (four stages): hammer the cracked shards out, wipe the frame with the cloth, run the
// glue along the frame, drag the new pane into it.
class Eamanager : public platform::Behaviour {
public:
    static platform::Ref<Eamanager> ea;
    // Counted hammer hits that end the hammer stage.
    static constexpr int HitsToFinish = 3;

    // Authored.
    platform::Ref<Eatouch_new> Touch;
    float Shadow_Distance = 0;
    platform::Ref<platform::Camera> Cam;
    platform::Ref<platform::GameObject> Barparent;
    platform::Ref<platform::Image> Bar_fil;
    float TutorialTime = 1;
    platform::Ref<platform::GameObject> Touchplane;
    platform::Ref<platform::GameObject> Glueplane;
    platform::Ref<platform::Transform> Hammer;
    platform::Ref<platform::Transform> Glass;
    platform::Ref<platform::Transform> Pinesroot;
    platform::Ref<platform::Transform> Camera_target1, Cameratarget_v2, Camera_target2, Camera_target3,
        Camera_target_newfinish;
    platform::Ref<platform::Transform> Glass_target1, Glass_target2, Glass_target3, Glass_target4;
    platform::Color Glascolor1{1, 1, 1, 1};
    platform::Color Glascolor2{1, 1, 1, 1};
    platform::MaterialRef Defaultmaterial;
    platform::Ref<platform::GameObject> Tutorial1, Tutorial2, Tutorial4;
    platform::Ref<platform::Transform> Cloth;
    platform::Ref<platform::GameObject> Clothtriggerparent;
    platform::Ref<platform::Renderer> Glassrender;
    platform::Ref<platform::GameObject> GlueTrigger;
    platform::Ref<platform::GameObject> Glue;
    platform::Ref<platform::GameObject> Trailobj;
    platform::Ref<platform::GameObject> Newglass;
    platform::Ref<platform::GameObject> Cleareffects;
    platform::Ref<platform::BoxCollider> Glasscollider;
    platform::Ref<platform::Animator> Girlsanimation;

    // Run time.
    int StageIndex = 0;
    bool Stage1 = false, Stage2 = false, Stage3 = false, Stage4 = false;
    bool Isbar = false;
    float Bvalue = 0;
    float Clothttrigger_firstvalue = 0;
    float Gluetriggerfirstvalue = 0;
    std::vector<platform::Ref<platform::GameObject>> PinesClears;
    bool Isonce = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void ItemIndex();
    // Ends `stage`; a late repeat of an earlier stage's end changes nothing.
    void StageComplete(int stage);

    void Stage1_START();
    void Stage1_v1();
    void Stage1_v2();
    void Stage1_FINISH();
    void Stage2_START();
    void Stage2_FINISH();
    void Stage3_START();
    void Stage3_FINISH();
    void Stage4_START();
    void Stage4_FINISH();

    // Live markers (named `name`) under `parent`: the ones a cloth or the glue has not taken yet.
    static int Markers(const platform::GameObject* parent, const std::string& name);

private:
    void FillToFullAnd(std::function<void()> then);

    StageGuard stageGuard;
};
