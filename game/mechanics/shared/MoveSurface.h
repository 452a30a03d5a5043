#pragma once

#include "platform/engine/Component.h"

// A surface a carried item follows: the family markers (MovePlane, MovePlaneADM3, ...) derive from it.
class MoveSurface : public platform::Component {};
