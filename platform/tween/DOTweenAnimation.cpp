/*
 * Builds a tween from the component's fields and controls it through one handle. CreateTween asks
 * Make for the bare motion and then applies ease, delay, loops and the other settings; Start,
 * DOPlay and DORestart call it when a tween is needed. made_ records that a creation has taken
 * place, so enabling or playing can tell the first time from later ones.
 */
#include "platform/tween/DOTweenAnimation.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

// Returns the bare tween for animationType. A case whose target component is missing breaks out of
// the switch to the warning and yields an empty Tween.
Tween DOTweenAnimation::Make() {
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
        // A Graphic goes before a Renderer, so an object that has both gets its graphic coloured.
        if (graphic)
            return DOColor(graphic.Get(), endValueColor, duration);
        if (auto renderer = GetComponent<Renderer>())
            return DOColor(renderer->material(), endValueColor, duration);
        break;
    case AnimationType::Fade:
        // Tried in order: graphic, canvas group, renderer material. Only the first one found is
        // faded.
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
        if (auto* rect = dynamic_cast<RectTransform*>(t))
            return DOAnchorPos(rect, endValueV2, duration);
        break;
    case AnimationType::PunchPosition:
        return DOPunchPosition(t, endValueV3, duration, vibrato, elasticity);
    case AnimationType::PunchRotation:
        return DOPunchRotation(t, endValueV3, duration, vibrato, elasticity);
    case AnimationType::PunchScale:
        return DOPunchScale(t, endValueV3, duration, vibrato, elasticity);
    case AnimationType::ShakePosition:
        // The shakes take the duration before the vector, the other way round from the punches
        // above.
        return DOShakePosition(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case AnimationType::ShakeRotation:
        return DOShakeRotation(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case AnimationType::ShakeScale:
        return DOShakeScale(t, duration, endValueV3, vibrato, randomness, fadeOut);
    }
    Log::Warning("DOTweenAnimation on '" + gameObject()->name() + "' has nothing to tween");
    return {};
}

void DOTweenAnimation::CreateTween() {
    // Ends the previous tween first, or two of them would drive the same target after a rebuild.
    tween_.Kill();
    // Set even if Make finds nothing to tween, so DOPlay does not try again on each call.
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

void DOTweenAnimation::Start() {
    CreateTween();
    // The tween is created even without autoPlay and then held, ready for a later DOPlay.
    if (!autoPlay)
        tween_.Pause();
}

void DOTweenAnimation::OnEnable() {
    // While nothing has been made there is nothing to restart, and the first creation is left to
    // other calls such as Start.
    if (restartOnEnable && made_)
        DORestart();
}

void DOTweenAnimation::OnDestroy() {
    // Make passes raw pointers to the transform and components, so the tween must not outlive
    // them.
    tween_.Kill();
}

void DOTweenAnimation::DOPlay() {
    if (!made_)
        CreateTween();
    tween_.Play();
}

void DOTweenAnimation::DOPause() {
    tween_.Pause();
}

void DOTweenAnimation::DORestart() {
    // An inactive tween is rebuilt from the current field values. autoPlay is looked at only in
    // Start, so the rebuilt tween is not paused here.
    if (!tween_.IsActive())
        CreateTween();
    else
        tween_.Restart();
}

void DOTweenAnimation::DOComplete() {
    tween_.Complete();
}

void DOTweenAnimation::DOKill() {
    tween_.Kill();
}

void DOTweenAnimation::DOPlayById(const std::string& tweenId) {
    // Ids need not be unique: each component on this object with a matching id is played.
    for (auto& a : gameObject()->GetComponents<DOTweenAnimation>())
        if (a->id == tweenId)
            a->DOPlay();
}

void DOTweenAnimation::DORestartById(const std::string& tweenId) {
    for (auto& a : gameObject()->GetComponents<DOTweenAnimation>())
        if (a->id == tweenId)
            a->DORestart();
}

void DOTweenAnimation::DOPauseAllById(const std::string& tweenId) {
    // Hands the id to DOTween instead of looping over this object's components.
    DOTween::Pause(tweenId);
}

void DOTweenAnimation::DOKillAllById(const std::string& tweenId) {
    DOTween::Kill(tweenId);
}

} // namespace platform
