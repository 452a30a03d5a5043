#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/LoopType.h"
#include "platform/ui/Canvas.h"

// The E levels' hint hand: one entry per StageStart, shown at once and closable by a press only after 2 s;
// once hidden it returns after 1 s without a finger while the stage runs, and StageComplete ends that.
// Controllers reach it through `instance` and call StageStart, StageComplete, OnTouch and ExitTouch.
class ETutorialManager : public platform::Behaviour {
public:
    enum class POS {
        TARGET = 0,
        CLICK = 1,
        DRAG = 2,
        ASAGI_YUKARI = 3,
        YUKARI_ASAGI = 4,
        SOL_SAG = 5,
        SAG_SOL = 6,
        ALTSAGKOSE_USTSOLKOSE = 7,
        ALTSOLKOSE_USTSAGKOSE = 8,
        USTSOLKOSE_ALTSAGKOSE = 9,
        USTSAGKOSE_ALTSOLKOSE = 10,
    };
    struct STAGE {
        POS pos = POS::CLICK;
        // The hint object, made by Init.
        platform::Ref<platform::Transform> tutorial;
        // TARGET: the move's ends (world positions) and its loop kind.
        platform::Ref<platform::Transform> from;
        platform::Ref<platform::Transform> to;
        platform::LoopType loopType = platform::LoopType::Restart;
    };

    static platform::Ref<ETutorialManager> instance;

    // Authored.
    platform::SpriteRef handSprite;
    platform::Ref<platform::Canvas> canvas;
    std::vector<STAGE> stages;
    platform::Prefab dragPrefab;
    float duration = 0.6f;

    // Run time.
    int stageIndex = -1;
    float mesafeX = 0;
    float mesafeY = 0;
    bool active = false;
    float timer = 0;
    bool canBeClosed = false;
    bool firstStart = false;
    bool stageStarted = false;
    bool touched = false;

    // Init runs here: a later level's first stage starts before this object's first frame.
    void Awake() override;
    void Update() override;

    void Init();
    // Hides the running entry and shows the next one as the stage's first show.
    void StageStart();
    void StageComplete();
    void OnTouch();
    void ExitTouch();
    void Show();
    void Hide();

private:
    void StartGesture(const STAGE& entry);
};
