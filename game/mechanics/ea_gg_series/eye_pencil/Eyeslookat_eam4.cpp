/*
 * Turns the object toward its target each frame, if one is set.
 */
#include "game/mechanics/ea_gg_series/eye_pencil/Eyeslookat_eam4.h"

void Eyeslookat_eam4::Update() {
    if (Target)
        transform()->LookAt(*Target);
}
