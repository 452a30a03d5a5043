/*
 * Injects an object tree depth first: the injectable components of an object are constructed
 * before those of its children.
 */
#include "platform/di/PrefabFactory.h"

namespace platform {

void InjectGameObject(DiContainer& container, GameObject* root) {
    for (auto& c : root->components())
        if (auto* i = dynamic_cast<Injectable*>(c.get()))
            i->Construct(container);
    for (auto& ch : root->children())
        InjectGameObject(container, ch.get());
}

} // namespace platform
