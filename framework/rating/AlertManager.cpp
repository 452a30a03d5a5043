/*
 * Keeps a queue of alerts and shows one at a time, moving on when the current adapter reports a
 * dismissal.
 */
#include "framework/rating/AlertManager.h"

#include <algorithm>

#include "framework/rating/AlertAndroidAdapter.h"
#include "platform/engine/Engine.h"

namespace {
std::unique_ptr<AlertManager>& Slot() {
    static std::unique_ptr<AlertManager> instance;
    // Static initialization registers the shutdown hook just once, on first use.
    static const bool reset = (platform::Engine::OnShutdown([] { Slot().reset(); }), true);
    (void)reset;
    return instance;
}
} // namespace

AlertManager::AlertManager() : AlertFactory([] { return std::make_shared<AlertAndroidAdapter>(); }) {}

AlertManager& AlertManager::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot.reset(new AlertManager());
    return *slot;
}

void AlertManager::Show(std::shared_ptr<Alert> alert) {
    queue.push_back(std::move(alert));
    if (!currentAlert)
        ShowNext();
}

void AlertManager::ShowNext() {
    if (queue.empty())
        return;
    currentAlert = queue.front();
    queue.pop_front();
    // The alert's own adapter takes precedence over the factory's.
    currentAdapter = currentAlert->Adapter ? currentAlert->Adapter : AlertFactory();
    currentAdapter->SetOnDismiss([this] { OnDismiss(); });
    currentAdapter->Show(*currentAlert);
}

void AlertManager::Dismiss(const std::shared_ptr<Alert>& alert) {
    if (alert == currentAlert && currentAdapter) {
        // The alert stays current until the adapter reports back through OnDismiss.
        currentAdapter->Dismiss();
        return;
    }
    std::erase(queue, alert);
}

void AlertManager::OnDismiss() {
    // Both are cleared before the handler runs, so it can call Show itself. With B waiting, a
    // handler that shows C makes B current and leaves C queued; the check below then avoids
    // starting a second alert.
    auto alert = std::move(currentAlert);
    currentAlert = nullptr;
    currentAdapter = nullptr;
    if (alert && alert->OnDismiss)
        alert->OnDismiss();
    if (!currentAlert)
        ShowNext();
}

void AlertManager::HandleEvent(const std::string& name, const std::string& value) {
    // Kept alive here: a dismissal drops it from the manager inside the call.
    auto adapter = currentAdapter;
    if (adapter)
        adapter->HandleEvent(name, value);
}
