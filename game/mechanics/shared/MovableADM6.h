#pragma once

#include "game/mechanics/shared/MovableItem.h"

// A coloured item of ADM6: it seats only on a slot of its own colour, at that slot's seat.
class MovableADM6 : public MovableItem {
public:
    enum class MyColor { Red = 0, Orange = 1, Blue = 2 };

    // Authored.
    MyColor myColor = MyColor::Red;
    // World position of the seat of the slot it last hovered.
    platform::Vector3 targetPos{0, 0, 0};
};
