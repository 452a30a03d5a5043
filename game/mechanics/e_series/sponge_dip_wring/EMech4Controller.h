#pragma once

#include <cstdint>

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "game/mechanics/shared/StageGuard.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

// The sponge dip and wring level: a held finger pushes the dirty sponge under water, where 3 s at the bottom
// clean it (stage 0); downward drags then wring it (stage 1). Press, release and drag come from the panel's event
// trigger.
class EMech4Controller : public platform::Behaviour {
public:
    enum class MEKANIK { NONE = 0, BATIRMA = 1, SIKMA = 2 };
    // A colour of four bytes.
    struct Color32 {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;

        // Each channel clamped to 0 to 1, times 255, to the nearest byte (halves to the even one).
        static Color32 From(const platform::Color& color);
        // Channel by channel first + (last - first) * t, t clamped to 0 to 1, cut to a whole byte.
        static Color32 Blend(const Color32& first, const Color32& last, float t);
        platform::Color ToColor() const;
    };

    // Authored.
    platform::Ref<platform::Transform> sunger;
    platform::Ref<platform::Transform> sungerAltPos;
    Color32 sungerSonColor;
    platform::Ref<platform::Renderer> suRenderer;
    platform::Ref<platform::Transform> suYuksek;
    // Child 0 carries the fill that shows the time at the bottom.
    platform::Ref<platform::Image> saat;
    platform::Ref<platform::ParticleSystem> batirmaParticle;
    platform::Ref<platform::ParticleSystem> dokulmeParticle;
    platform::Ref<platform::Renderer> islakSunger;
    // Triggers "start" and "cikar"; state "dondur" scrubbed by the wringing.
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Transform> suKabi;
    platform::Ref<platform::Camera> myCamera;
    platform::Ref<platform::Camera> firstCam;
    platform::Ref<platform::Transform> stage2Cam;
    platform::Ref<platform::Transform> sonCam;

    // Run time.
    MEKANIK mekanik = MEKANIK::NONE;
    platform::Vector3 sungerPos{0, 0, 0};
    // Dip depth: 0 at the start, 1 at the bottom.
    float batirmaVal = 0;
    // The sponge has not yet spent 3 s at the bottom.
    bool batirma = false;
    float batirmaTime = 0;
    bool tap = false;
    // No drip is pending.
    bool once1 = false;
    Color32 sungerFirstColor;
    Color32 suFirstcolor;
    float suYValue = 0;
    float particleTimer = 0;
    float sikmaVal = 0;
    float maxVal = 0;
    // A downward drag came during the current touch.
    bool dragged = false;
    bool oyunbitti = false;
    int StageIndex = 0;
    ESeriHaptic haptic;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void StageStart();
    void StageComplete();
    void Stage1Start();
    void Stage1Complete();
    void Stage2Start();
    void Stage2Complete();
    void OnEnter(platform::PointerEventData& data);
    void OnExit(platform::PointerEventData& data);
    void OnDrag(platform::PointerEventData& data);

private:
    void Dip(float dt);
    void Wring();
    void Drips(bool on);
    platform::Routine Dipping();
    platform::Routine Drip();
    platform::Routine DipEnd();
    platform::Routine Stage1End();
    platform::Routine Finish();

    // Downward drags so far: the wringing is counted, so 2 / step events make exactly 1 (a float sum of the
    // steps falls short of it).
    int wrings_ = 0;
    StageGuard guard_;
    // The sponge's renderer, found at start; the clock's fill image, found when dipping opens.
    platform::Ref<platform::Renderer> sponge_;
    platform::Ref<platform::Image> clockFill_;
    platform::RoutineHandle dipping_;
};
