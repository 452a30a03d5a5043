#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"

// One colour box piece, a box or a stick: it blinks while waiting, follows the finger when pressed, snaps into
// the slot of its kind under it on release, and otherwise drifts back to where it started.
class Colorboxea : public platform::Behaviour {
public:
    // Authored.
    bool Isbox = false;
    platform::LayerMask Mask;

    // Run time.
    bool Life = true;
    bool once = false;
    platform::Vector3 Firstposition{0, 0, 0};
    platform::Vector3 Firsteular{0, 0, 0};
    platform::Ref<platform::Transform> Target;
    platform::Color Mycolors{1, 1, 1, 1};
    platform::Color Mycolortest{1, 1, 1, 1};
    bool Iscolor = true;
    bool IColor = true;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // Starts the blink after a random 0.5 to 1.5 s.
    void Delaycoloring();

    // The materials of slot 0 (body) and of the kind's accent (1 for a box, 2 for a stick).
    platform::MaterialRef Body() const;
    platform::MaterialRef Accent() const;

private:
    void Colorchange();
    void RestoreColours();
    void DriftBack();
    void Drag();
    void Place();
};
