#pragma once

#include "platform/engine/Transform.h"

// The ea levels' tool variants: the children of one object, only the chosen one shown.
struct EaToolVariant {
    // Hides every child of `variants`, then shows child `index` and returns it; an index outside the children
    // changes nothing and returns null.
    static platform::Transform* ShowOnly(platform::Transform* variants, int index);
};
