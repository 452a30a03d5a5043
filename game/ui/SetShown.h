#pragma once

#include "platform/engine/GameObject.h"

namespace KUVO {

// Shows or hides an object the scene may not have given.
inline void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace KUVO
