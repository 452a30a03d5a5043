#pragma once

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"

// Base of every framework dialog: scales its content in, fades its background in, closes with a signal.
class ZorvPopup : public platform::Behaviour, public platform::Injectable {
public:
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::GameObject> popupContent;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    virtual void Init() = 0;

    void Show(float animationDuration);
    void Close();
    void OnFadeUpdate(float alpha);

    static float EaseOutBack(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);

private:
    platform::Routine ScaleAnimation(platform::Vector3 from, platform::Vector3 to, float duration);
    platform::Routine FadeAnimation(float from, float to, float duration);
    // The background's authored alpha, kept before the first frame hides it, so a delayed show fades back to it.
    float backgroundAlpha_ = 1;
};
