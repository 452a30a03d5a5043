#pragma once

#include "game/mechanics/shared/MoveSurface.h"

// A surface ADM3's sponge follows.
class MovePlaneADM3 : public MoveSurface {};
