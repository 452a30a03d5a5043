#pragma once

#include "game/mechanics/shared/MoveSurface.h"

// A surface ADM8's lens or lash follows.
class MovePlane_AS : public MoveSurface {};
