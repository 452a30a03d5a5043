#pragma once

#include <vector>

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/fracture/DestructionGun.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"

// The compact repair level: the broken powder is scraped out with the chosen trowel (stage 0), the pan wiped clean
// with a cloth (stage 1), and the new powder pieces pressed flat until the 151st is crushed (stage 2).
class EController : public platform::Behaviour {
public:
    enum class E_CONTROL_TYPE { NONE = 0, KAZIMA = 1, SILME = 2, BASTIRMA = 3 };

    static platform::Ref<EController> instance;

    // Authored.
    platform::Ref<platform::Transform> mala;
    platform::Ref<platform::GameObject> malaTempObj;
    platform::Ref<platform::Transform> gun;
    platform::Ref<platform::GameObject> gunObj;
    platform::Ref<platform::GameObject> malaObj;
    std::vector<platform::Ref<platform::GameObject>> tools;
    // Each bar's child 0 carries the fill image.
    platform::Ref<platform::Transform> kirmaBar;
    platform::Ref<platform::Transform> temizlikBar;
    platform::Ref<platform::Transform> ezmeBar;
    platform::Ref<platform::Animator> dokulmeAnim;
    platform::Ref<platform::GameObject> siliciTempObj;
    platform::Ref<platform::Transform> bez;
    platform::Ref<platform::GameObject> bezCollider;
    platform::Ref<platform::GameObject> temizleyici;
    platform::Ref<platform::Renderer> textre1;
    platform::Ref<platform::Renderer> texture2;
    platform::Ref<platform::Renderer> textre3;
    platform::Ref<platform::ParticleSystem> clearedParticle;
    platform::Ref<platform::Transform> kirCollider;
    // Child 0: the moving head, with its tween.
    platform::Ref<platform::Transform> duzeltici;
    platform::Ref<platform::GameObject> duzelticiTemp;
    // Its grandparent is the broken powder.
    platform::Ref<platform::Transform> kir2Points;
    platform::Ref<platform::Transform> sonList;
    platform::Ref<platform::GameObject> particleDman;
    platform::Ref<platform::GameObject> allikRoot;
    platform::Ref<platform::GameObject> sonPanel;
    platform::Ref<platform::Camera> myCamera;
    platform::Ref<platform::Camera> cameraDigPos;
    platform::Ref<platform::Camera> cameraTemizlemePos;
    platform::Ref<platform::Camera> cameraSon;

    // Run time.
    E_CONTROL_TYPE myType = E_CONTROL_TYPE::NONE;
    float yuzdeBarKirma = 0;
    float bezBarValue = 0;
    float yuzdeBarEzme = 0;
    float kaziciTimer = 0;
    bool once1 = false;
    // The dust puff fired during the head's current descent; the finger is down while pressing.
    bool once2 = false;
    bool once3 = false;
    int xFloat = 0;
    int StageIndex = 0;
    ESeriHaptic haptic;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void ChangeMyTool();
    void StartDigging();
    void OnEndDigging();
    void StartTemizlik();
    void OnEndTemizlik();
    void StartDuzeltici();
    void OnEndDuzeltici();
    void EndGame();
    // One crushed piece; counted only while pressing.
    void Set();

private:
    void DebugKeys();
    void Scrape(float dt);
    void Wipe(float dt);
    void Press(float dt);
    void Cut(const platform::Ref<platform::Camera>& reference);
    void PiecesAt(float height);
    platform::Routine Digging();
    platform::Routine DiggingEnd();
    platform::Routine Temizlik();
    platform::Routine Duzeltici();
    platform::Routine DuzelticiEnd();
    platform::Routine Son();

    StageGuard guard_;
    // Found as each play mode opens: its bar's fill image and the parts its tool drives.
    platform::Ref<platform::Image> barFill_;
    platform::Ref<platform::DestructionGun> shooter_;
    platform::Ref<platform::Rigidbody> cloth_;
    platform::Ref<platform::TweenAnimation> pressMotion_;
    // The running stage's set-up routine: a debug re-run starts it over instead of adding a second one.
    platform::RoutineHandle stageSetUp_;
};
