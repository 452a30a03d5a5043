#pragma once

#include <vector>

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

class Colorboxea;

// The colour box level (one stage): the case lid opens and the player carries boxes and sticks into the slots of
// their kind; the (Placefinishvalue + 1)-th placed piece ends the stage and the lid closes.
class Eamanagerxx : public platform::Behaviour {
public:
    static platform::Ref<Eamanagerxx> eamangerxx;

    // Authored.
    float Shadow_Distance = 0;
    float Tutorialtimer = 1;
    // The stage runs when the first stage start finds this value.
    int StageIndex = 1;
    platform::Ref<platform::Camera> Cam;
    platform::Ref<platform::GameObject> Barparent;
    platform::Ref<platform::Image> Bar_field;
    platform::Ref<platform::Transform> Lid;
    platform::Ref<platform::Transform> Lid_Targetrotation;
    platform::Ref<platform::Transform> Lid_targetrotation2;
    float Placefinishvalue = 0;
    platform::Ref<platform::Transform> Cameratargetv1;
    platform::Ref<platform::Transform> Cameratargetfinish;
    platform::Ref<platform::GameObject> Tutorial1;
    platform::Color Transcolor{1, 1, 1, 1};
    std::vector<platform::Ref<Colorboxea>> Boxscolor;

    // Run time.
    float Barvalue = 0;
    float Indexplace = 0;
    bool Stage1 = false;
    bool Isclick = false;

    Eamanagerxx();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void Stage1_START();
    void PlaceControll();
    void Stage1_FINISH();
    void StageComplete();

    PeriodicHint hint{*this, "TutorialControl"};

private:
    StageGuard stageGuard;
};
