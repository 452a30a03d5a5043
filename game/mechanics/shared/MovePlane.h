#pragma once

#include "game/mechanics/shared/MoveSurface.h"

// A surface AMech2's items follow.
class MovePlane : public MoveSurface {};
