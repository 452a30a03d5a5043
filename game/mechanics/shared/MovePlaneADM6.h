#pragma once

#include "game/mechanics/shared/MoveSurface.h"

// A surface ADM6's items follow.
class MovePlaneADM6 : public MoveSurface {};
