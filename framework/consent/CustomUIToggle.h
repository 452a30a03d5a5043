#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

// A switch drawn by two images: the midground shows the on or off sprite, the background's colour moves
// between offBG and onBG.
class CustomUIToggle : public platform::Behaviour {
public:
    std::function<void(bool)> OnValueChanged;
    platform::Ref<platform::Image> midground;
    platform::Ref<platform::Image> background;
    platform::SpriteRef onSprite;
    platform::SpriteRef offSprite;
    platform::Color onBG{0.91764706f, 0.98039216f, 0.90588236f, 1};
    platform::Color offBG{0.9529412f, 0.9529412f, 0.9529412f, 1};
    float ballEndPos = 0;

    void Start() override;
    void Initialize(bool isToggleOn);
    void OnValueChange(bool isToggleOn);
    void SetOn(float duration, float delay);
    void SetOff(float duration, float delay);
    platform::Routine ToAnimation(float from, float to, float duration, float delay);
    void BackgroundColorUpdate(float t);

private:
    platform::Toggle* Control();
    platform::Ref<platform::Toggle> _toggle;
};
