/*
 * Delays the destruction of its own object by Destroytime, counted from the Mydestroy call.
 */
#include "game/mechanics/ea_gg_series/swipe_maze/particle_destroy_ea.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using namespace platform;

void particle_destroy_ea::Mydestroy() {
    Invoke("Dest", Destroytime, [this] { Destroy(gameObject()); });
}
