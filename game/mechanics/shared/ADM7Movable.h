#pragma once

#include "game/mechanics/shared/MovableItem.h"

// The cap of ADM7 (onto the tube).
class ADM7Movable : public MovableItem {};
