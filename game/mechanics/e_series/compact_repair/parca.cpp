/*
 * Counts the presser's hits on one powder piece; when the random count runs out, the piece is
 * hidden and EController::Set hears of it.
 */
#include "game/mechanics/e_series/compact_repair/parca.h"

#include "game/mechanics/e_series/compact_repair/EController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collision.h"

void parca::Start() {
    // The upper bound is excluded: 1, 2 or 3.
    aa = platform::Random::Range(1, 4);
}

void parca::OnCollisionEnter(platform::Collision& collision) {
    auto controller = EController::instance;
    // Pieces are crushed only while the pressing runs.
    if (!controller || controller->myType != EController::E_CONTROL_TYPE::BASTIRMA)
        return;
    if (collision.gameObject()->name() != "duzlestirici")
        return;
    aa -= 1;
    if (aa > 0)
        return;
    gameObject()->SetActive(false);
    controller->Set();
}
