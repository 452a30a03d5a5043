/*
 * Turns the values authored on a component into a running tween and steers it afterwards.
 * CreateTween gets the target and kind from Make, then layers easing, timing, loops and id onto
 * the handle kept in tween_; Start, DOPlay and DORestart create through it. made_ records that
 * creation was tried, while tween_.IsActive() tells whether the tween still lives, and the
 * controls choose between making, resuming and rewinding by these two. The ById calls reach the
 * components of this object, the AllById calls go through Tweens to top-level tweens anywhere.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

// A case that can't find its component breaks out to the warning and returns an empty handle, on
// which later settings and controls do nothing.
Tween TweenAnimation::Make() {
    Transform* t = transform();
    auto graphic = GetComponent<Graphic>();
    switch (animationType) {
    case AnimationType::Move:
        return DOMove(t, endValueV3, duration);
    case AnimationType::LocalMove:
        return DOLocalMove(t, endValueV3, duration);
    case AnimationType::Rotate:
        return DORotate(t, endValueV3, duration, rotateMode);
    case AnimationType::LocalRotate:
        return DOLocalRotate(t, endValueV3, duration, rotateMode);
    case AnimationType::Scale:
        return DOScale(t, endValueV3, duration);
    case AnimationType::Color:
        if (graphic)
            return DOColor(graphic.Get(), endValueColor, duration);
        if (auto renderer = GetComponent<Renderer>())
            return DOColor(renderer->material(), endValueColor, duration);
        break;
    case AnimationType::Fade:
        if (graphic)
            return DOFade(graphic.Get(), endValueFloat, duration);
        if (auto group = GetComponent<CanvasGroup>())
            return DOFade(group.Get(), endValueFloat, duration);
        if (auto renderer = GetComponent<Renderer>())
            return DOFade(renderer->material(), endValueFloat, duration);
        break;
    case AnimationType::FillAmount:
        if (auto image = GetComponent<Image>())
            return DOFillAmount(image.Get(), endValueFloat, duration);
        break;
    case AnimationType::AnchorPos:
        if (auto* rect = t->AsRect())
            return DOAnchorPos(rect, endValueV2, duration);
        break;
    case AnimationType::PunchPosition:
        return DOPunchPosition(t, endValueV3, duration, vibrato, elasticity);
    case AnimationType::PunchRotation:
        return DOPunchRotation(t, endValueV3, duration, vibrato, elasticity);
    case AnimationType::PunchScale:
        return DOPunchScale(t, endValueV3, duration, vibrato, elasticity);
    case AnimationType::ShakePosition:
        // Shakes take the duration ahead of the strength vector, the reverse of the moves and
        // punches above.
        return DOShakePosition(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case AnimationType::ShakeRotation:
        return DOShakeRotation(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case AnimationType::ShakeScale:
        return DOShakeScale(t, duration, endValueV3, vibrato, randomness, fadeOut);
    }
    Log::Warning("TweenAnimation on '" + gameObject()->name() + "' has nothing to tween");
    return {};
}

// The old tween is killed first, or both would go on writing the same property. made_ is set even
// when Make finds nothing, so DOPlay doesn't try again, whereas DORestart does because an empty
// handle isn't active.
void TweenAnimation::CreateTween() {
    tween_.Kill();
    made_ = true;
    tween_ = Make();
    if (useEaseCurve)
        tween_.SetEase(easeCurve);
    else
        tween_.SetEase(easeType);
    tween_.SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative).SetUpdate(isIndependentUpdate);
    tween_.SetAutoKill(autoKill);
    if (!id.empty())
        tween_.SetId(id);
    if (isFrom)
        tween_.From(isRelative);
}

void TweenAnimation::Start() {
    CreateTween();
    if (!autoPlay)
        tween_.Pause();
}

// An enable that comes before the first CreateTween does nothing and leaves the making to Start.
void TweenAnimation::OnEnable() {
    if (restartOnEnable && made_)
        DORestart();
}

// Dropping the handle wouldn't stop the tween, since TweenManager holds its own reference.
void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

// A killed tween isn't made again here, because made_ stays true; DORestart does that.
void TweenAnimation::DOPlay() {
    if (!made_)
        CreateTween();
    tween_.Play();
}

void TweenAnimation::DOPause() {
    tween_.Pause();
}

// With autoKill on, a finished tween is no longer active, so a new one is built from the current
// fields. With it off, the same tween rewinds to the start values it first captured, and fields
// edited since have no effect.
void TweenAnimation::DORestart() {
    if (!tween_.IsActive())
        CreateTween();
    else
        tween_.Restart();
}

void TweenAnimation::DOComplete() {
    tween_.Complete();
}

void TweenAnimation::DOKill() {
    tween_.Kill();
}

void TweenAnimation::DOPlayById(const std::string& tweenId) {
    for (auto& a : gameObject()->GetComponents<TweenAnimation>())
        if (a->id == tweenId)
            a->DOPlay();
}

void TweenAnimation::DORestartById(const std::string& tweenId) {
    for (auto& a : gameObject()->GetComponents<TweenAnimation>())
        if (a->id == tweenId)
            a->DORestart();
}

void TweenAnimation::DOPauseAllById(const std::string& tweenId) {
    Tweens::Pause(tweenId);
}

void TweenAnimation::DOKillAllById(const std::string& tweenId) {
    Tweens::Kill(tweenId);
}

} // namespace platform
