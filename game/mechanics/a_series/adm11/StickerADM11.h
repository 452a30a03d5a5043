#pragma once

#include "platform/anim/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

// One ADM11 sticker: it peels while the finger that pressed on it keeps moving, and once its clip is nearly
// through it flies off and reports itself peeled.
class StickerADM11 : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Animation> animObje;

    // Run time.
    bool isDragging = false;
    bool isFinPulling = false;
    platform::Vector3 oldPos{0, 0, 0};
    bool canPull = false;

    void Start() override;
    void Update() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};
