#pragma once

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/SpherePainter.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

// The polish mix level: the red and blue bottles are tilted by dragging down and pour into the bowl, their poured
// amounts weighting the mix colour, until the bowl is full (stage 0); then the mix is brushed on by dragging down
// (stage 1).
class YoltMech2Controller : public platform::Behaviour {
public:
    // Authored.
    platform::Color kirmizi = platform::Color::red();
    platform::Color mavi = platform::Color::blue();
    float kirmiziDeger = 0;
    float maviDeger = 0;
    platform::Ref<platform::Transform> kirmiziObj;
    platform::Ref<platform::Transform> maviObj;
    platform::Ref<platform::Transform> kirmiziSonPos;
    platform::Ref<platform::Transform> maviSonPos;
    platform::Ref<platform::GameObject> kirmiziObjOrj;
    platform::Ref<platform::GameObject> maviObjOrj;
    platform::Ref<platform::GameObject> tempKirmizi;
    platform::Ref<platform::GameObject> tempMavi;
    platform::Ref<platform::ParticleSystem> dokulmeParticle;
    platform::Ref<platform::Transform> particleParent;
    platform::Ref<platform::Renderer> renderer;
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Image> bar;
    platform::Ref<platform::GameObject> myPanel;
    platform::Ref<platform::GameObject> transparanBG;
    platform::Ref<platform::Transform> tutorial;
    platform::Ref<platform::GameObject> myCam;
    platform::Ref<platform::GameObject> gamecam;
    platform::Ref<platform::Camera> sonCam;
    platform::Ref<platform::Camera> ensonCam;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<platform::Animator> animatorSon;
    // Child 0: the bristles (blend shape 0 opens them), their tweens "aa" and "ss", and material 0 for the mix.
    platform::Ref<platform::Transform> ojeKapak;
    platform::Ref<platform::Transform> ojeSonPos;
    platform::Ref<platform::SpherePainter> paintObject;

    // Run time.
    platform::Color renkSonuc = platform::Color::white();
    platform::Vector3 kirmiziFirstPos{0, 0, 0};
    platform::Vector3 maviFirstPos{0, 0, 0};
    platform::Quaternion kirmiziFirstRot{1, 0, 0, 0};
    platform::Quaternion maviFirstRot{1, 0, 0, 0};
    bool kirmiziTutuldu = false;
    bool maviTutuldu = false;
    float kirmiziVal = 0;
    float maviVal = 0;
    platform::Vector2 firstPos{0, 0};
    float totalVal = 0;
    float delay = 0;
    bool once1 = false;
    platform::Vector3 firstScale{1, 1, 1};
    bool gamestart = false;
    bool isgameend = false;
    platform::Vector3 ojeStartPos{0, 0, 0};
    platform::Quaternion ojeStartRot{1, 0, 0, 0};
    float ojeValue = 0;
    bool ojesuruyor = false;
    int StageIndex = 0;
    ESeriHaptic haptic;

    // The weighted mix of the two polishes; with both weights 0 there is no mix and `last` stays.
    static platform::Color Mix(const platform::Color& red, float redWeight, const platform::Color& blue,
                               float blueWeight, const platform::Color& last);
    // How far below the press, in pixels, the finger tips a bottle fully, whatever the screen.
    static constexpr float PourDrag = 400;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void StageStart();
    void StageComplete();
    void GameStart();
    void OnGameEnd();
    void Stage2Start();
    void Stage2Complete();
    void AddTotalVal(bool red);
    void OnTap(platform::PointerEventData& data);
    void OnExit(platform::PointerEventData& data);
    void OnDragg(platform::PointerEventData& data);

private:
    void Pour();
    void Held(bool red);
    void Press();
    void Release();
    void Emission(bool on);
    void StreamBack();
    platform::Routine GameEnd();
    platform::Routine Brushing();
    platform::Routine Finish();
    platform::Transform* Bristles() const;

    StageGuard guard_;
    // The pour stream's renderer, found at start.
    platform::Ref<platform::Renderer> stream_;
};
