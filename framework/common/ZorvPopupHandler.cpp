/*
 * Creates popups from templates, keeps the list of open ones and removes each when its close
 * signal arrives. Show lists a popup at once and leaves the animation to a task that may first
 * wait out a delay. Construct must run before Show, because the settings and the factory come from
 * the container.
 */
#include "framework/common/ZorvPopupHandler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskScheduler.h"

platform::Ref<ZorvPopup> ZorvPopupFactory::Create(const PopupTemplate& popupTemplate) {
    auto* go = platform::Instantiate(popupTemplate.prefab, nullptr,
                                     [this](platform::GameObject& g) { platform::InjectGameObject(container_, &g); });
    return go->GetComponent<ZorvPopup>();
}

void ZorvPopupHandler::Construct(platform::DiContainer& c) {
    _signalBus = c.Resolve<platform::SignalBus>();
    _settings = c.Resolve<Settings>();
    _zorvPopupFactory = c.Resolve<ZorvPopupFactory>();
    // One subscription for the handler's life: every close, not only the first, removes its popup.
    subscription_ = _signalBus->Subscribe<ZorvPopupOnCloseSignal>(
        [this](const ZorvPopupOnCloseSignal& s) { OnZorvPopupOnCloseSignal(s); });
}

ZorvPopupHandler::~ZorvPopupHandler() {
    // The subscribed lambda holds this, so a close signal after destruction would call into a dead
    // handler. The bus is null if Construct never ran.
    if (_signalBus)
        _signalBus->Unsubscribe<ZorvPopupOnCloseSignal>(subscription_);
}

void ZorvPopupHandler::MissingTemplate(std::type_index type) {
    platform::Log::Error("[ZorvFramework] Popup " + platform::DiTypeName(type) +
                         " is not in the popup manager's list; add its template there.");
}

void ZorvPopupHandler::Show(const PopupTemplate& popupTemplate, float delay) {
    auto popup = _zorvPopupFactory->Create(popupTemplate);
    if (!popup)
        return;
    popup->transform()->SetParent(_settings->transform.Get(), false);
    // Listed before the delay ends, so Find, Hide and CloseAllPopups also reach a popup that is
    // still waiting.
    activePopups.push_back(popup);
    StartAnimation(popup, delay).Forget();
}

platform::Task<> ZorvPopupHandler::StartAnimation(platform::Ref<ZorvPopup> popup, float delay) {
    // Held here: the handler need not outlive the delay.
    auto settings = _settings;
    if (delay > 0)
        co_await platform::Delay(delay);
    // The popup may have been closed during the delay, which leaves nothing to animate.
    if (!popup)
        co_return;
    popup->gameObject()->SetActive(true);
    popup->transform()->SetParent(settings->transform.Get(), false);
    popup->transform()->SetLocalPosition(platform::Vector3(0));
    popup->Show(0.25f);
}

void ZorvPopupHandler::CloseAllPopups() {
    // Iterates over a copy, because each Close fires the signal whose handler erases from
    // activePopups and could invalidate the iterators. The reverse order closes the newest popup
    // first.
    auto open = activePopups;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it)
            (*it)->Close();
}

void ZorvPopupHandler::OnZorvPopupOnCloseSignal(const ZorvPopupOnCloseSignal& signal) {
    // Also sweeps out empty references, left by popups that went away without a close signal.
    std::erase_if(activePopups, [&](const platform::Ref<ZorvPopup>& p) { return !p || p == signal.ZorvPopup; });
}
