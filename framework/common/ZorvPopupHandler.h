#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/common/ZorvPopup.h"
#include "framework/common/ZorvPopupOnCloseSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/PrefabFactory.h"
#include "platform/engine/Prefab.h"
#include "platform/tasks/Task.h"

// A popup template: the prefab and the exact popup type it carries.
struct PopupTemplate {
    std::type_index type = typeid(void);
    platform::Prefab prefab;
    bool empty() const { return type == typeid(void); }
    template <class T> static PopupTemplate Of(platform::Prefab prefab) { return {typeid(T), std::move(prefab)}; }
};

// Creates a popup from a template through the container, injected before it wakes.
class ZorvPopupFactory {
public:
    explicit ZorvPopupFactory(platform::DiContainer& container) : container_(container) {}
    platform::Ref<ZorvPopup> Create(const PopupTemplate& popupTemplate);

private:
    platform::DiContainer& container_;
};

// Shows popups by exact type from its template list and keeps the list of open ones.
class ZorvPopupHandler : public platform::Injectable {
public:
    struct Settings {
        platform::Ref<platform::Transform> transform;
        std::vector<PopupTemplate> popupTemplates;
    };

    std::vector<platform::Ref<ZorvPopup>> activePopups;

    void Construct(platform::DiContainer& container) override;
    ~ZorvPopupHandler() override;

    template <class T> void Show(float delay) {
        for (auto& t : _settings->popupTemplates)
            if (!t.empty() && t.type == typeid(T)) {
                Show(t, delay);
                return;
            }
        MissingTemplate(typeid(T));
    }
    void Show(const PopupTemplate& popupTemplate, float delay);
    // The first open popup whose type is exactly T, or none.
    template <class T> platform::Ref<ZorvPopup> Find() const {
        for (auto& p : activePopups)
            if (p && typeid(*p.Get()) == typeid(T))
                return p;
        return {};
    }
    template <class T> bool Hide() {
        auto popup = Find<T>();
        if (!popup)
            return false;
        popup->Close();
        return true;
    }
    void CloseAllPopups();
    void OnZorvPopupOnCloseSignal(const ZorvPopupOnCloseSignal& signal);

private:
    platform::Task<> StartAnimation(platform::Ref<ZorvPopup> popup, float delay);
    void MissingTemplate(std::type_index type);
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<Settings> _settings;
    std::shared_ptr<ZorvPopupFactory> _zorvPopupFactory;
    platform::EventHandle subscription_ = 0;
};
