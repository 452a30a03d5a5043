#pragma once

#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

namespace platform {

// An authored tween of its own object, made when the object first runs (playing when autoPlay,
// else paused). An object may carry several. Colour and fade act on the object's graphic (image,
// text), else its canvas group (fade), else its renderer's own material; fill amount on its
// image, anchored position on its rectangle transform; the rest on its transform.
class TweenAnimation : public Behaviour {
public:
    enum class AnimationType {
        Move,
        LocalMove,
        Rotate,
        LocalRotate,
        Scale,
        Color,
        Fade,
        FillAmount,
        AnchorPos,
        PunchPosition,
        PunchRotation,
        PunchScale,
        ShakePosition,
        ShakeRotation,
        ShakeScale
    };

    AnimationType animationType = AnimationType::Move;
    // Moves, rotations (Euler), scale, punch direction, shake strength.
    Vector3 endValueV3{0, 0, 0};
    // Fade, fill amount.
    float endValueFloat = 0;
    Color endValueColor = Color::white();
    // Anchored position.
    Vector2 endValueV2{0, 0};
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::OutQuad;
    bool useEaseCurve = false;
    AnimationCurve easeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool isRelative = false;
    bool isFrom = false;
    bool isIndependentUpdate = false;
    bool autoPlay = true;
    bool autoKill = true;
    // Restart the tween each time the object becomes active again.
    bool restartOnEnable = false;
    RotateMode rotateMode = RotateMode::Fast;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;

    const Tween& tween() const { return tween_; }
    // Makes the tween from the authored values (killing one made before), playing.
    void CreateTween();

    // DOPlay makes the tween when there is none yet; DORestart makes it again once it was killed.
    void DOPlay();
    void DOPause();
    void DORestart();
    void DOComplete();
    void DOKill();
    // The tweens with this id among the authored tweens of this object.
    void DOPlayById(const std::string& tweenId);
    void DORestartById(const std::string& tweenId);
    // Every tween with this id.
    void DOPauseAllById(const std::string& tweenId);
    void DOKillAllById(const std::string& tweenId);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Tween Make();
    bool made_ = false;
    Tween tween_;
};

} // namespace platform
