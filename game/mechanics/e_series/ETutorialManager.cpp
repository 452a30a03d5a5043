/*
 * Builds one hidden hint per stage at Awake, then shows and hides them as the level reports its
 * stages. StageStart moves the index on and shows that entry; Update runs one shared timer, first
 * as the lock on a new hint and later as the idle wait before it returns. Presses and releases
 * reach OnTouch and ExitTouch from Update or from a controller. Hide is the common reset: it
 * zeroes the timer, ends the first-show phase and stops the tween, so callers set their own state
 * after it.
 */
#include "game/mechanics/e_series/ETutorialManager.h"

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

using namespace platform;

Ref<ETutorialManager> ETutorialManager::instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { ETutorialManager::instance = nullptr; }), true);

// The first show is locked this long; a hidden hint returns after this long without a finger.
constexpr float FirstShowLock = 2;
constexpr float IdleReshow = 1;
} // namespace

void ETutorialManager::Awake() {
    instance = this;
    Init();
}

void ETutorialManager::Init() {
    // Without a canvas the hints hang under this object.
    Transform* parent = canvas ? canvas->transform() : transform();
    for (auto& entry : stages) {
        GameObject* hint = nullptr;
        if (entry.pos == POS::DRAG) {
            hint = Instantiate(dragPrefab, parent);
        } else {
            hint = GameObject::CreateUI("M_TUTORIAL", parent);
            auto* image = hint->AddComponent<Image>();
            // The hand lies over the play area, so it must not catch the drags meant for the
            // panels below.
            image->raycastTarget = false;
            image->sprite = handSprite;
            if (handSprite)
                image->SetNativeSize();
            hint->transform()->SetLocalScale({1, 1, 1});
            hint->transform()->SetLocalPosition({0, 0, 0});
        }
        entry.tutorial = hint->transform();
        hint->SetActive(false);
    }
}

void ETutorialManager::StageStart() {
    // Hide works on the old index and clears firstStart, so it has to come before the three
    // assignments below.
    Hide();
    firstStart = true;
    stageStarted = true;
    stageIndex += 1;
    Show();
}

void ETutorialManager::StageComplete() {
    // With this off, Update holds the timer at 0 and the hint does not come back.
    stageStarted = false;
    Hide();
}

void ETutorialManager::OnTouch() {
    touched = true;
    // During the lock a press is only remembered. Holding it past the 2 s does not close the hint;
    // that takes another call once the flag is set.
    if (canBeClosed)
        Hide();
}

void ETutorialManager::ExitTouch() {
    touched = false;
}

void ETutorialManager::Show() {
    // Update calls this on each frame once the idle wait is over, so an entry already showing must
    // return here or its gesture would restart every frame.
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size()) || active)
        return;
    active = true;
    canBeClosed = false;
    const auto& entry = stages[static_cast<std::size_t>(stageIndex)];
    entry.tutorial->gameObject()->SetActive(true);
    // The drag prefab gets no tween, scale or position from this class.
    if (entry.pos == POS::DRAG)
        return;
    DOKill(entry.tutorial.Get());
    // An eighth of the screen is the unit for the gestures: a 1080 × 1920 screen gives mesafeX 135
    // and mesafeY 240.
    mesafeY = static_cast<float>(Screen::height / 8);
    mesafeX = static_cast<float>(Screen::width / 8);
    // A click pulse killed midway leaves the hint at up to 1.3 times its size, so the scale is
    // reset before the next gesture.
    entry.tutorial->SetLocalScale({1, 1, 1});
    StartGesture(entry);
}

void ETutorialManager::StartGesture(const STAGE& entry) {
    auto* t = entry.tutorial.Get();
    const float x = mesafeX;
    const float y = mesafeY;
    // Diagonal sweep between two local positions, jumping back to the start on each loop.
    auto corner = [&](Vector3 from, Vector3 to) {
        t->SetLocalPosition(from);
        DOLocalMove(t, to, duration).SetLoops(-1, LoopType::Restart);
    };
    switch (entry.pos) {
    case POS::TARGET:
        // The ends are read once in world space, so a target that moves while the hint shows is
        // picked up only at the next show.
        t->SetPosition(entry.from->position());
        DOMove(t, entry.to->position(), duration).SetLoops(-1, entry.loopType);
        break;
    case POS::CLICK:
        t->SetLocalPosition({0, -y, 0});
        DOScale(t, 1.3f, duration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        break;
    case POS::DRAG:
        break;
    case POS::ASAGI_YUKARI:
        // With mesafeY 240 the hand climbs from y -480 to 0.
        t->SetLocalPosition({0, -2 * y, 0});
        DOLocalMoveY(t, 0, duration).SetLoops(-1, LoopType::Restart);
        break;
    case POS::YUKARI_ASAGI:
        t->SetLocalPosition({0, 0, 0});
        DOLocalMoveY(t, -2 * y, duration).SetLoops(-1, LoopType::Restart);
        break;
    case POS::SOL_SAG:
        t->SetLocalPosition({-x, -y, 0});
        DOLocalMoveX(t, x, duration).SetLoops(-1, LoopType::Restart);
        break;
    case POS::SAG_SOL:
        t->SetLocalPosition({x, -y, 0});
        DOLocalMoveX(t, -x, duration).SetLoops(-1, LoopType::Restart);
        break;
    case POS::ALTSAGKOSE_USTSOLKOSE:
        // With mesafeX 135 and mesafeY 240 this runs from (162, -288) to (-162, 288).
        corner({1.2f * x, -1.2f * y, 0}, {-1.2f * x, 1.2f * y, 0});
        break;
    case POS::ALTSOLKOSE_USTSAGKOSE:
        corner({-1.2f * x, -1.2f * y, 0}, {1.2f * x, 1.2f * y, 0});
        break;
    case POS::USTSOLKOSE_ALTSAGKOSE:
        corner({-1.2f * x, 1.2f * y, 0}, {1.2f * x, -1.2f * y, 0});
        break;
    case POS::USTSAGKOSE_ALTSOLKOSE:
        corner({1.2f * x, 1.2f * y, 0}, {-1.2f * x, -1.2f * y, 0});
        break;
    }
}

void ETutorialManager::Hide() {
    if (stages.empty() || stageIndex < 0)
        return;
    timer = 0;
    firstStart = false;
    active = false;
    // StageStart can step past the last entry, where Show does nothing. With 3 stages an index of
    // 3 becomes 2 here, which keeps the lookup below in range.
    if (stageIndex >= static_cast<int>(stages.size()))
        stageIndex = static_cast<int>(stages.size()) - 1;
    const auto& entry = stages[static_cast<std::size_t>(stageIndex)];
    DOKill(entry.tutorial.Get());
    entry.tutorial->gameObject()->SetActive(false);
}

void ETutorialManager::Update() {
    float dt = static_cast<float>(Time::deltaTime);
    // After the first hide the timer counts time without a finger; a held finger or a stopped
    // stage keeps it at 0.
    if (!firstStart) {
        if (!stageStarted || touched) {
            timer = 0;
        } else if (timer < IdleReshow) {
            timer += dt;
        } else {
            Show();
            // Show clears this flag, so it is set afterwards: a returning hint can be closed at
            // once, without the 2 s lock.
            canBeClosed = true;
        }
    }
    // Hide left the timer at 0 before this show, so the lock counts from the moment the hint
    // appeared.
    if (firstStart && active) {
        if (timer < FirstShowLock) {
            timer += dt;
            canBeClosed = false;
        } else {
            canBeClosed = true;
        }
    }
    // Read after the timers, so a press in the frame that lifts the lock already closes the hint.
    if (Input::GetMouseButtonDown(0))
        OnTouch();
    if (Input::GetMouseButtonUp(0))
        ExitTouch();
}
