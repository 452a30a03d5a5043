#pragma once

#include "game/mechanics/shared/TouchLimitCore.h"

// The E copies' options: the object is moved, locked and limited in its parent's space (against the centre's
// world position), the press offset is world minus world, and the level closes and re-arms the panel. World
// targets land on the local position, so author the moved object under an unrotated parent at the origin.
inline TouchLimitCore::Options ETouchOptions() {
    TouchLimitCore::Options options;
    options.space = TouchLimitCore::Options::Space::Local;
    options.lock = TouchLimitCore::Options::Lock::InitialLocal;
    options.gate = TouchLimitCore::Options::Gate::Rearmable;
    return options;
}
