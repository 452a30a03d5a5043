/*
 * Turns one pickup into a short show and a single payment. MoneyTaken swaps the money for its
 * pieces and starts Pickup, which drops them, sends each through SetPos to the counter and finally
 * destroys the object. `taken_` guards the start and `onceCall` the payment, since every arriving
 * piece tries to credit.
 */
#include "game/meta/MoneyTriggerScript.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"

using KUVO::PrefManager;

void MoneyTriggerScript::MoneyTaken() {
    if (taken_)
        return;
    taken_ = true;
    if (Money)
        Money->SetActive(false);
    if (pieceParent)
        pieceParent->SetActive(true);
    if (particle)
        particle->SetActive(true);
    if (auto collider = GetComponent<platform::Collider>(); collider && collider->enabled())
        collider->SetEnabled(false);
    StartCoroutine(Pickup());
}

platform::Routine MoneyTriggerScript::Pickup() {
    auto* pieces = pieceParent ? pieceParent->transform() : nullptr;
    int count = pieces ? pieces->childCount() : 0;
    for (int i = 0; i < count; ++i)
        platform::DOLocalMoveY(pieces->GetChild(i), -0.15f, 0.3f).SetEase(curve);
    platform::WaitForSeconds drop{0.3};
    co_await drop;
    // With no pieces there is no arrival to trigger the payment, so it is made here.
    if (count == 0 && onceCall) {
        onceCall = false;
        Credit();
    }
    // Flight times grow by 0.1 seconds per piece, so the pieces land one after another: 0.1, 0.2,
    // 0.3.
    for (int i = 0; i < count; ++i)
        SetPos(pieces->GetChild(i), static_cast<float>(i + 1) * 0.1f);
    platform::WaitForSeconds fly{2};
    co_await fly;
    platform::Destroy(gameObject());
}

void MoneyTriggerScript::SetPos(platform::Transform* movingObject, float time) {
    auto manager = KUVO_SceneManager::_instance;
    auto ui = UIMANAGER_G::_instance;
    // Without a camera or counter the piece's own position is the target; the tween still
    // completes and the money is still paid.
    platform::Vector3 target = movingObject->position();
    if (manager && manager->MainSceneCam && ui && ui->_ingame.flyingMoneyPOS) {
        auto screen = ui->_ingame.flyingMoneyPOS->position();
        target = manager->MainSceneCam->ScreenToWorldPoint({screen.x, screen.y, zFactor});
    }
    // The callback holds references it can test, as the pickup or the piece may be gone when the
    // flight ends.
    platform::Ref<MoneyTriggerScript> self(this);
    platform::Ref<platform::GameObject> piece(movingObject->gameObject());
    platform::DOMove(movingObject, target, time).OnComplete([self, piece] {
        if (piece)
            piece->SetActive(false);
        if (self && self->onceCall) {
            self->onceCall = false;
            self->Credit();
        }
    });
}

// The sum saturates instead of overflowing when the stored money is near its limit.
void MoneyTriggerScript::Credit() {
    // Stored at once and once: only the counter counts up to it, so a payout meanwhile is never overwritten.
    PrefManager::money(KUVO::SaturatingAdd(PrefManager::money(), gainedMoney));
    if (auto ui = UIMANAGER_G::_instance)
        ui->CountMoneyUp(gainedMoney, 0.5f);
}
