#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface elements (images and texts are graphics). A null element throws
// NullReference.
Tween DOColor(Graphic* graphic, const Color& to, float duration);
// The alpha of the colour alone.
Tween DOFade(Graphic* graphic, float to, float duration);
Tween DOFade(CanvasGroup* group, float to, float duration);
Tween DOFillAmount(Image* image, float to, float duration);
Tween DOAnchorPos(RectTransform* rect, const Vector2& to, float duration);
Tween DOAnchorPosX(RectTransform* rect, float to, float duration);
Tween DOAnchorPosY(RectTransform* rect, float to, float duration);

} // namespace platform
