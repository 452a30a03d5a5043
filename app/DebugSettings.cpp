#include "app/DebugSettings.h"

#include <iostream>
#include <memory>

#include "framework/core/ZorvFrameworkDebugOptions.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"
#include "game/debug/DebugOptionsStandardSetup.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/DebugPanelError.h"

namespace app {

namespace {

using platform::DebugOption;
using platform::OptionType;

// A stand-in of an option with the same category, name, type, range and writability whose writes and actions do
// nothing, so the panel's own parsing and name lookup check a setting without touching the game.
DebugOption Inert(const DebugOption& o) {
    const auto& c = o.category();
    const auto& n = o.name();
    const bool writable = !o.readOnly();
    switch (o.type()) {
    case OptionType::Bool:
        return DebugOption::Bool(
            c, n, [] { return false; }, writable ? [](bool) {} : std::function<void(bool)>());
    case OptionType::Int:
        return DebugOption::Int(
            c, n, [] { return 0; }, writable ? [](int) {} : std::function<void(int)>(), o.range());
    case OptionType::Float:
        return DebugOption::Float(
            c, n, [] { return 0.0; }, writable ? [](double) {} : std::function<void(double)>(), o.range());
    case OptionType::Text:
        return DebugOption::Text(
            c, n, [] { return std::string(); },
            writable ? [](const std::string&) {} : std::function<void(const std::string&)>());
    case OptionType::Color:
        return DebugOption::ColorValue(
            c, n, [] { return platform::Color(); },
            writable ? [](const platform::Color&) {} : std::function<void(const platform::Color&)>());
    // Actions leave the switch for the return below it, which also gives the function a result on
    // every path.
    case OptionType::Action:
        break;
    }
    return DebugOption::Action(c, n, [] {});
}

// The remote options AddRemoteConfigSettings makes, one per remote key its value type can show.
void AddRemoteOptions(platform::OptionContainer& container, const ZorvFrameworkSettings& loaded) {
    using Ext = ZorvFrameworkSettingsRemoteConfigExtension;
    const std::string category = "RemoteConfigOptions";
    // The type held in the variant picks the kind of option; a value of another type gets none.
    // The getters return fixed placeholders, since only the name and type matter for a check.
    for (const auto& [key, value] : Ext::GetConfigValues(loaded)) {
        if (std::holds_alternative<std::string>(value))
            container.AddOption(DebugOption::Text(
                category, key, [] { return std::string(); }, [](const std::string&) {}));
        else if (std::holds_alternative<bool>(value))
            container.AddOption(DebugOption::Bool(
                category, key, [] { return false; }, [](bool) {}));
        else if (std::holds_alternative<int>(value))
            container.AddOption(DebugOption::Int(
                category, key, [] { return 0; }, [](int) {}));
        else if (std::holds_alternative<float>(value))
            container.AddOption(DebugOption::Float(
                category, key, [] { return 0.0; }, [](double) {}));
    }
}

int Apply(const std::string& setting) {
    try {
        // Only the first equals sign splits, so "A/B=x=y" sets A/B to "x=y". "A/B=" sets an empty
        // value, and "A/B" alone invokes an action.
        auto eq = setting.find('=');
        if (eq == std::string::npos)
            platform::DebugPanel::Invoke(setting);
        else
            platform::DebugPanel::Set(setting.substr(0, eq), setting.substr(eq + 1));
        return 0;
    } catch (const platform::DebugPanelError& e) {
        std::cerr << "beautycare: --debug " << setting << ": " << e.what() << "\n";
        return 2;
    }
}

} // namespace

int CheckDebugSettings(const std::vector<std::string>& settings, const ZorvFrameworkSettings& loaded) {
    // With nothing to check, the panel is not touched.
    if (settings.empty())
        return 0;
    auto options = std::make_shared<platform::OptionContainer>();
    auto remote = std::make_shared<platform::OptionContainer>();
    // Fresh objects rather than the shared instances ApplyDebugSettings uses; they serve only as a
    // source of names, types and ranges.
    const std::vector<std::shared_ptr<platform::OptionContainer>> real{std::make_shared<ZorvFrameworkDebugOptions>(),
                                                                       std::make_shared<DebugOptionsStandardSetup>()};
    for (const auto& container : real)
        for (const auto& o : container->Options()) {
            // These two actions keep an effect, because they decide which names exist for the
            // settings after them. A remote key is accepted when AddRemoteConfigSettings comes
            // earlier in the list and is unknown when it comes later.
            if (o.path() == "RemoteConfig/AddRemoteConfigSettings")
                options->AddOption(
                    DebugOption::Action(o.category(), o.name(), [&] { AddRemoteOptions(*remote, loaded); }));
            else if (o.path() == "RemoteConfig/RemoveRemoteConfigSettings")
                options->AddOption(DebugOption::Action(o.category(), o.name(), [&] { remote->Clear(); }));
            else
                options->AddOption(Inert(o));
        }
    platform::DebugPanel::AddContainer(options);
    platform::DebugPanel::AddContainer(remote);
    int status = 0;
    // Leaves the loop instead of returning, so that the containers are removed after a fault too.
    for (const auto& s : settings)
        if ((status = Apply(s)))
            break;
    platform::DebugPanel::RemoveContainer(options);
    platform::DebugPanel::RemoveContainer(remote);
    return status;
}

int ApplyDebugSettings(const std::vector<std::string>& settings) {
    // The containers are added even when there are no settings, as the debug command lists the
    // panel afterwards.
    platform::DebugPanel::AddContainer(ZorvFrameworkDebugOptions::Instance());
    platform::DebugPanel::AddContainer(DebugOptionsStandardSetup::Instance());
    platform::DebugPanel::AddContainer(DebugOptionsStandardSetup::_remoteConfigContainer);
    // Settings applied before a failing one stay in effect.
    for (const auto& s : settings)
        if (int status = Apply(s))
            return status;
    return 0;
}

} // namespace app
