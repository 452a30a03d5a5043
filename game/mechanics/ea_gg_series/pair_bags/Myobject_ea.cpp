/*
 * Records the item's layer at start and its home pose 0.2 s later; until then that pose is zero.
 */
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"

#include "platform/engine/GameObject.h"

void Myobject_ea::Start() {
    Firstlayer = gameObject()->layer();
    Invoke("Temppos", 0.2, [this] {
        Firstposition = transform()->position();
        Firsteular = transform()->eulerAngles();
    });
}
