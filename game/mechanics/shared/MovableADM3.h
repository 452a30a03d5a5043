#pragma once

#include "game/mechanics/shared/MovableItem.h"

// The sponge of ADM3 (into its case).
class MovableADM3 : public MovableItem {};
