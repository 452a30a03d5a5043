#pragma once

#include <vector>

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/SpherePainter.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"

// The colour mix level: palette colours loaded on the brush are mixed by painting over one another on the canvas,
// each lift over the canvas scoring the brush colour against the target, until Done (stage 0); then the mix is
// traced over a final surface's checkpoints (stage 1).
class E10Manager : public platform::Behaviour {
public:
    static platform::Ref<E10Manager> instance;
    // How near the brush tip clears a checkpoint of the final surface.
    static constexpr float Reach = 0.8f;

    // Authored.
    platform::Color FinalColor = platform::Color::white();
    platform::Ref<platform::DecalPainter> fircaSphere;
    platform::Ref<platform::SpherePainter> paintSon;
    // Material 2: the bristles; a tween "anim" on its object.
    platform::Ref<platform::Renderer> firca;
    platform::Ref<platform::Transform> fircaTempPos;
    platform::Ref<platform::Transform> fircaTransform;
    std::vector<platform::Ref<platform::Transform>> fircaPositions;
    platform::Ref<platform::Renderer> on;
    platform::Ref<platform::Renderer> arka;
    platform::Ref<platform::Animator> boyaAnimator;
    platform::Ref<platform::Animator> karakterAnimator;
    std::vector<platform::Ref<platform::TweenAnimation>> colorAnims;
    platform::Ref<platform::GameObject> touchPanel;
    platform::Ref<platform::GameObject> doneBT;
    platform::Ref<platform::ParticleSystem> smoke;
    // Its parent is shown with the score; a text among its children shows the percentage.
    platform::Ref<platform::Image> yuzdeBar;
    platform::Ref<platform::GameObject> cizgiler;
    platform::Ref<platform::GameObject> palet;
    platform::Ref<platform::GameObject> masa;
    platform::LayerMask rayLayer;

    // Run time.
    platform::Color glenColor = platform::Color::white();
    platform::Color secilenRenk = platform::Color::white();
    platform::Color simdikiRenk = platform::Color::white();
    platform::Vector3 tempFircaPos{0, 0, 0};
    bool boyama = false;
    bool gamestarted = false;
    bool stage2 = false;
    bool onceTouch = true;
    bool once2 = false;
    int StageIndex = 0;
    ESeriHaptic haptic;

    // How close the brush colour is to the target, 0 to 1: a third per channel, alpha ignored.
    static float Score(const platform::Color& target, const platform::Color& brush);
    // The colour read under the brush as the level takes it: bare canvas reads as the loaded colour.
    static platform::Color Read(const platform::Color& under, const platform::Color& loaded);
    // One frame of mixing the brush colour with what lies under it; nothing over the colours that mix nothing.
    static void Mix(platform::Color& brush, platform::Color& loaded, const platform::Color& read, float dt);
    // Inside the canvas: loaded, and the brush within its bounds.
    bool InsideCanvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void StageStart();
    void StageComplete();
    void Stage1Complete();
    void Stage2Start();
    void Stage2Complete();
    void SetColor(const platform::Color& color, const platform::Vector3& position);
    void OnColorS(const platform::Color& color);
    void Kaydet();

private:
    platform::Routine Stage1Begin();
    platform::Routine Stage2Begin();
    platform::Routine End();
    void Palette();
    void ResetBrush();
    void ShowScore();
    platform::Vector3 Brush() const;
    // The brush's paint, slot 2 of its renderer: its own copy, made on first use and kept.
    platform::Material& BrushPaint();

    StageGuard guard_;
    platform::MaterialRef brushPaint_;
};
