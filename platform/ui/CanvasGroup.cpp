/*
 * Combines the canvas groups that apply to an object by walking from it up through its parents.
 * The three queries differ only in how they fold each group into the result, and a null object or
 * one without groups gives 1 or true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace platform {

namespace {
// Calls fn on each enabled group from the object upward, stopping after one that ignores its parents.
template <class F> void ForGroups(const GameObject* go, F&& fn) {
    for (const GameObject* g = go; g; g = g->parentObject()) {
        bool stop = false;
        for (auto& group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            fn(*group);
            // The object's remaining groups still count; only its parents are cut off. Alphas of
            // 0.5 on child and parent give 0.25, or 0.5 if the child ignores its parents.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop)
            return;
    }
}
} // namespace

float CanvasGroup::Alpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::Interactable(const GameObject* go) {
    bool on = true;
    ForGroups(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool on = true;
    ForGroups(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

} // namespace platform
