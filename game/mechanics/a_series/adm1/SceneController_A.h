#pragma once

#include <vector>

#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

class Spatula_A;

// The ADM1 level manager: scrape three strips (0), wipe the surface (1), spread onto the spoon (2), melt over
// the candle (3), pour (4). It moves the level camera toward each stage's anchor and keeps the stage flags the
// level's components read through `sceneController`.
class SceneController_A : public platform::Behaviour {
public:
    static platform::Ref<SceneController_A> sceneController;

    // Authored.
    platform::Ref<platform::Transform> myCamera;
    platform::Ref<platform::Transform> cameraStartPos;
    platform::Ref<platform::Transform> cameraCleaningPos;
    platform::Ref<platform::Transform> cameraSurmePos;
    platform::Ref<platform::Transform> cameraEritmePos;
    platform::Ref<platform::Transform> camerDokmePos;
    platform::Ref<platform::Transform> stagesFinPos;
    platform::Ref<platform::GameObject> kasik;
    std::vector<platform::Ref<platform::GameObject>> paintObjects;
    platform::Ref<platform::GameObject> surmeBlendShape;
    platform::Ref<Spatula_A> spatula;
    platform::Ref<platform::GameObject> kirMesh;
    platform::Ref<platform::GameObject> kasikDokme;
    platform::Ref<platform::GameObject> ortu;
    platform::Ref<platform::GameObject> cleanParticle;

    // Which stage runs: scrape, clean, spread, melt, pour; at most one of the five is set.
    bool isStraching = false;
    bool isCleaning = false;
    bool isSurme = false;
    bool isEritme = false;
    bool isDokme = false;
    bool isStagesFin = false;
    // The stage is done: its hint stops.
    bool isStrachFin = false;
    bool isCleanFin = false;
    bool isSurmeFin = false;
    bool isEritmeFin = false;
    bool isDokumFin = false;
    bool isLevelFinTut = false;
    bool isGameStarted = false;
    int StageIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void SceneStarted();
    void CleaningStarted();
    void SurmeStarted();
    void EritmeStarted();
    void DokmeStarted();
    void CleanFin();
    void SilmeFinDelay();
    void StagesFin();

private:
    enum class Stage { Straching, Cleaning, Surme, Eritme, Dokme, None };
    // Sets the stage's flag and clears the other four.
    void SetStage(Stage stage);
    void ReopenHint();
    void OnClothCleaned();
    void FollowAnchors();

    StageGuard stageGuard;
};
