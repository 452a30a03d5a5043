#pragma once

#include "game/mechanics/shared/MoveSurface.h"

// A surface ADM7's cap follows.
class ADM7MovePlane : public MoveSurface {};
