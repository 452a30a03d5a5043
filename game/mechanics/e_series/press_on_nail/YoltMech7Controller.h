/*
 * Declares the level's state in three groups: references set in the editor, run-time values open
 * to the scraper, tweezers and silhouette trigger, and private lookups cached when a phase opens.
 * Those helpers reach the level through `instance` and call Burst, SetKazma or AkrepDegdi, while
 * pointer events arrive through OnTap, OnDragg and OnExit. The progress floats start at 0 and run
 * towards 1, each driving one phase.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/mechanics/e_series/EOneWaySlider.h"
#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/e_series/press_on_nail/YoltPooling7.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Scrollbar.h"

class ECimbiz7;

// The press-on nail level: the old nail is cut along a one-way slider (stage 0), its coating scraped off piece by
// piece (stage 1), the chosen charm carried with tweezers onto its silhouette (stage 2), and the new nail filled,
// filed and pressed onto the finger (stage 3).
class YoltMech7Controller : public platform::Behaviour {
public:
    // The phase that takes input now, as opposed to `StageIndex`, which is the step reported to
    // the game. NONE covers the waits between phases; DOLDURMA, TORPU and SON all belong to index
    // 3.
    enum class STAGE { NONE = 0, KES = 1, KAZ = 2, YERLESTIR = 3, DOLDURMA = 4, TORPU = 5, SON = 6 };

    // Set in Awake and cleared at engine shutdown, so callers test it before use.
    static platform::Ref<YoltMech7Controller> instance;

    // Authored.
    platform::Ref<platform::GameObject> akrepParent;
    platform::Ref<platform::GameObject> siluetParent;
    platform::Ref<platform::Camera> myCamera;
    // Camera poses by cut number. The stages use 0 to 5, so at least six entries are needed.
    std::vector<platform::Ref<platform::Camera>> camST;
    platform::Ref<platform::Animator> nesterAnimator;
    platform::Ref<platform::Animator> tirnakAnimator;
    platform::Ref<platform::Animator> karakterAnimator;
    platform::Ref<platform::Scrollbar> normScrollbar;
    platform::Ref<platform::SpriteRenderer> tirnakIzi;
    // Root of the coating pieces; the Rigidbody components below it are frozen in Awake and swept
    // at the end of scraping.
    platform::Ref<platform::Transform> parentObj;
    // The burst template.
    platform::Prefab patlamaParticle;
    platform::Ref<platform::Transform> poolParent;
    platform::Ref<platform::GameObject> kazici;
    // Switched on for scraping and again for placing the charm.
    platform::Ref<platform::GameObject> kaziciCollider;
    // The proxy that touch moves. The tweezers' body follows its x and z, which keeps the physics
    // move apart from the raw finger position.
    platform::Ref<platform::GameObject> cimbizTemp;
    platform::Ref<platform::Transform> cimbiz;
    platform::Ref<ECimbiz7> cimbizUcu;
    platform::Ref<platform::GameObject> siluet;
    // This list and the next two run in parallel: `tasinanIndex` picks the silhouette, the carried
    // charm and the placed charm. OnExit indexes all three, so each needs an entry for every charm
    // that can be chosen.
    std::vector<platform::Ref<platform::GameObject>> siluetMeshes;
    std::vector<platform::Ref<platform::GameObject>> tasinanMeshes;
    std::vector<platform::Ref<platform::GameObject>> sonMeshes;
    platform::Ref<platform::GameObject> referans;
    platform::Ref<platform::GameObject> dolan;
    platform::Ref<platform::Animator> dolanAnim;
    platform::Ref<platform::ParticleSystem> dolmaParticle;
    platform::Ref<platform::Transform> sise;
    // The pouring pose, at the far end of the blend from `siseFirstPos` and `siseFirstRot`.
    platform::Ref<platform::Transform> siseSonPos;
    platform::Ref<platform::Transform> torpu;
    platform::Ref<platform::Animator> torpuAnimator;
    platform::Ref<platform::GameObject> torpulenen;
    platform::Ref<platform::GameObject> yapiskan;
    platform::Ref<platform::Transform> isaretParmak;
    platform::Color torpulenenSonColor = platform::Color::white();
    // The fill; its parent is the bar's frame.
    platform::Ref<platform::Image> bar;
    // Layers that the picking ray can hit; whatever it hits becomes the held charm.
    platform::LayerMask aletMask;

    // Run time.
    STAGE stage = STAGE::NONE;
    int StageIndex = 0;
    float nesterValue = 0;
    std::unique_ptr<YoltPooling7> patlamaPool;
    int tasinanIndex = 0;
    int kazmaCounter = 0;
    platform::Vector3 siseFirstPos{0, 0, 0};
    platform::Quaternion siseFirstRot{1, 0, 0, 0};
    // Tilt of the bottle, from 0 at rest to 1 at the pouring pose. It may overshoot slightly, so
    // it is clamped where it is used.
    float siseVal = 0;
    float dolmaValue = 0;
    float torpuValue = 0;
    float sonValue = 0;
    ESeriHaptic haptic;
    // The picked charm, or null when a new pick is allowed.
    platform::Ref<platform::Transform> tutulanAlet;
    // True while the charm overlaps the silhouette; OnExit needs it to accept a placement.
    bool akrepDegdi = false;
    bool tap = false;
    // Latched when `sonValue` reaches 0.8; from then on time moves the nail, not the finger.
    bool once1 = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StageStart();
    void StageComplete();
    void SetTasinanObj();
    void OnTap(platform::PointerEventData& data);
    void OnExit(platform::PointerEventData& data);
    void OnDragg(platform::PointerEventData& data);
    void SetKazma();
    void AkrepDegdi(bool over);
    // The next pooled burst, shown at `at`.
    void Burst(const platform::Vector3& at);

private:
    void Cut(int index);
    // The default also resets the fill to 0, which suits the start of a new phase.
    void ShowBar(bool shown, bool empty = true);
    void Stage1Start();
    platform::Routine Stage1Begin();
    void Stage1Complete();
    platform::Routine Stage1End();
    void Stage2Start();
    void Stage2Complete();
    platform::Routine Stage3Begin();
    void Stage3Complete();
    void Stage4Start();
    platform::Routine Stage4Begin();
    void Fill(float dt);
    void Stage4Complete();
    platform::Routine Stage4End();
    void Stage5Start();
    platform::Routine Stage5Begin();
    void File(float dt);
    void Stage5Complete();
    platform::Routine Stage5End();
    void Attach(float dt);
    void StageSonComplete();
    platform::Routine StageSonEnd();
    void Pick(const platform::PointerEventData& data);
    void DropPick();
    platform::Routine Place(platform::Ref<platform::GameObject> fixed, platform::Vector3 from);

    // Optional because it is built in Awake, once `normScrollbar` has been assigned.
    std::optional<EOneWaySlider> slider_;
    // Keeps filing from completing more than once.
    bool filed_ = false;
    // The tweezers' body, found when placing opens.
    platform::Ref<platform::Rigidbody> tweezersBody_;
    // The filed nail's renderer and the file's dust, found when filing opens.
    platform::Ref<platform::Renderer> filedNail_;
    platform::Ref<platform::ParticleSystem> filingDust_;
    StageGuard guard_;
};
