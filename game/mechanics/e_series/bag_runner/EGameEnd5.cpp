/*
 * Reacts to colliders entering the end zone, telling items and the character apart by component
 * and by object name.
 */
#include "game/mechanics/e_series/bag_runner/EGameEnd5.h"

#include "game/mechanics/e_series/bag_runner/EMech5Controller.h"
#include "game/mechanics/e_series/bag_runner/EPoint4.h"

void EGameEnd5::OnTriggerEnter(platform::Collider& other) {
    if (auto item = other.GetComponent<EPoint4>())
        item->FirlatSon();
    // The flag keeps a second entry from starting the end sequence again.
    if (other.gameObject()->name() != "Player" || aa)
        return;
    aa = true;
    if (auto level = EMech5Controller::instance)
        level->SonHareket();
}
