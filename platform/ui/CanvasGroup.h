#pragma once

#include "platform/engine/Behaviour.h"

namespace platform {

class GameObject;

// Alpha, interactability and ray blocking for a whole subtree. Nested groups multiply their alpha and combine
// their switches, up to a group that ignores its parent groups.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the enabled groups on the object and its parents.
    static float Alpha(const GameObject* go);
    static bool Interactable(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);
};

} // namespace platform
