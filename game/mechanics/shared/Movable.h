#pragma once

#include "game/mechanics/shared/MovableItem.h"

// An item of AMech2 (into the mixer).
class Movable : public MovableItem {};
