/*
 * Passes the overlap of a collider tagged "Player" to the level as AkrepDegdi true on enter and
 * false on exit, doing nothing while no level instance exists.
 */
#include "game/mechanics/e_series/press_on_nail/YoltTetikleyici7.h"

#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"
#include "platform/physics/Collider.h"

void YoltTetikleyici7::OnTriggerEnter(platform::Collider& other) {
    if (other.CompareTag("Player") && YoltMech7Controller::instance)
        YoltMech7Controller::instance->AkrepDegdi(true);
}

void YoltTetikleyici7::OnTriggerExit(platform::Collider& other) {
    if (other.CompareTag("Player") && YoltMech7Controller::instance)
        YoltMech7Controller::instance->AkrepDegdi(false);
}
