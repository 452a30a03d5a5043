/*
 * Poses an animator from a progress value, passed on unclamped.
 */
#include "game/mechanics/e_series/EScrubbedClip.h"

void EScrubbedClip::Show(platform::Animator& animator, const std::string& state, float progress) {
    animator.Scrub(state, 0, progress);
}
