/*
 * Drives one blend shape with an endless tween that lives from OnEnable to OnDisable; each step
 * stores its number in value and copies it to the mesh.
 */
#include "game/mechanics/ea_gg_series/gg/jelatinStartAnim.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void jelatinStartAnim::OnEnable() {
    Ref<jelatinStartAnim> self(this);
    // The getter supplies the swing's starting point. Both lambdas test self, as the tween may run
    // once more after the component has gone.
    jelatinanim = Tweens::To<float>([self] { return self ? self->value : 0.0f; },
                                    [self](float v) {
                                        if (!self)
                                            return;
                                        self->value = v;
                                        self->GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(5, v);
                                    },
                                    15.0f, 0.5f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetTarget(this);
}

void jelatinStartAnim::OnDisable() {
    // The endless loop has to be killed before the weight is reset, or its next step would
    // overwrite the 0.
    jelatinanim.Kill();
    if (auto skin = GetComponent<SkinnedMeshRenderer>())
        skin->SetBlendShapeWeight(5, 0);
}
