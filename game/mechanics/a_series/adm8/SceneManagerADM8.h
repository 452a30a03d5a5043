#pragma once

#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"

class LensBox;
class GozPos;

// The ADM8 level manager, contact lens or false eyelash (`isKirpikLevel`): the item is carried from the eye
// into its case (stage 0), cleaned (stage 1: the lens by holding to pour the solution, the lash by combing it
// with downward drags), and carried from the case back onto the eye (stage 2).
class SceneManagerADM8 : public platform::Behaviour {
public:
    static platform::Ref<SceneManagerADM8> scnm8;
    // The comb clip's normalised time that ends the combing.
    static constexpr double CombEnd = 0.8;

    // Authored.
    platform::Ref<platform::Camera> myCamera;
    platform::Ref<DragDrop> drag;
    platform::Ref<platform::Transform> cameraFacePosFirst;
    platform::Ref<platform::Transform> cameraFacePos;
    platform::Ref<platform::Transform> cameraTablePos;
    platform::Ref<platform::Transform> cameraEndPos;
    platform::Ref<LensBox> lensBox;
    platform::Ref<GozPos> gozPos;
    platform::Ref<platform::Transform> lensBoxTablePos;
    platform::Ref<platform::Transform> lensBoxFacePos;
    platform::Ref<platform::Transform> solutionBox;
    platform::Ref<platform::Transform> solutionBoxDokumPos;
    platform::Ref<platform::Transform> solutionDokerken;
    platform::Ref<platform::Transform> solutionBoxMasaPos;
    platform::Ref<platform::GameObject> fillBarParent;
    platform::Ref<platform::Image> fillBar;
    platform::Ref<platform::GameObject> lensSolutionParticle;
    platform::Ref<platform::Transform> lensWater;
    platform::Ref<platform::GameObject> character;
    bool isKirpikLevel = false;
    // Lash variant: the combing clip's object, the lash shown on the eye in stage 2, the comb.
    platform::Ref<platform::GameObject> kirpikAnim;
    platform::Ref<platform::GameObject> kirpikCekilen;
    platform::Ref<platform::GameObject> kirpikTemizlemeTarak;

    // Run time.
    int StageIndex = 0;
    bool isOnFaceFirst = false;
    bool isOnFaceSecond = false;
    bool isDokumFin = false;
    bool isSolutionOnPose = false;
    bool isLevelFinTut = false;
    // Hints 0, 1 and 2 of the three stages.
    IdleHint idle{*this, IdleHint::Form::Embedded, 2};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    // Ends `stage` once, when it is the running one.
    void StageComplete(int stage);
    // The lens is back on the eye.
    void LensPlaced();

private:
    float dokumRatio = 0;
    int counterSolutionParticle = 0;

    void LensLevelStuff();
    void Cleaning();
    void KirpikLevelStuff();
    void Combing();
    void CleaningDone();
    // The held lash blinks white and black for 180 frames, then stays black.
    void Blink();
    void LashOptions();
    // Every clip player under the item plays at `speed` (backward when negative).
    static void PlayClips(MovableItem& item, float speed);
    void DokumFinMove();
    void CameraFinPosGel();
    void TutorialAyarla();
    void KeepInCase();
    void Particles(bool on);
    void CameraPosGec(platform::Ref<platform::Transform> target, float speed, float time);
    void Move(platform::Ref<platform::Transform> mover, platform::Ref<platform::Transform> target,
              std::function<void()> then = {});

    StageGuard stageGuard;
};
