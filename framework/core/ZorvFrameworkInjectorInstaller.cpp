/*
 * Binds the settings, a signal and two factories, then uses those factories at once to create the
 * handler and two objects under its transform. Order matters: each factory is bound before it is
 * resolved, and the handler must exist before its transform can serve as parent.
 */
#include "framework/core/ZorvFrameworkInjectorInstaller.h"

#include "framework/common/ZorvPopupOnCloseSignal.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/GameObject.h"

platform::GameObject* ZorvFrameworkInjectorInstaller::PlaceholderFactory::Create(const platform::Prefab& prefab,
                                                                                 platform::Transform* parent) {
    return platform::Instantiate(prefab, parent,
                                 [this](platform::GameObject& g) { platform::InjectGameObject(container_, &g); });
}

void ZorvFrameworkInjectorInstaller::InstallBindings(platform::DiContainer& c) {
    c.BindSignalBus();
    // Settings bound earlier win; Load runs just when the container has none.
    if (!c.HasBinding<ZorvFrameworkSettings>())
        c.BindInstance(std::make_shared<ZorvFrameworkSettings>(ZorvFrameworkSettings::Load()));
    c.DeclareSignal<ZorvPopupOnCloseSignal>();
    c.BindInstance(std::make_shared<Factory>(c, zorvFrameworkPrefab));
    c.BindInstance(std::make_shared<PlaceholderFactory>(c));

    auto handler = c.Resolve<Factory>()->Create();
    auto sdkObjects = c.Resolve<PlaceholderFactory>();
    sdkObjects->Create(gameStatsPrefab, handler->transform());
    sdkObjects->Create(attributionPrefab, handler->transform());
}
