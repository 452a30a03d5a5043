/*
 * Fills the debug panel's game options and, on request, adds options for the remote-configuration
 * keys. The fixed options look up the running game or the stored preferences each time they are
 * used, and some setters announce their change through PropertyChanged. Enabling the remote
 * options records each key's value in before_; a write then becomes an override in the settings,
 * and ApplyRemoteValues applies the keys again. Disabling clears the overrides and applies once
 * more before it drops the recorded values.
 */
#include "game/debug/DebugOptionsStandardSetup.h"

#include <algorithm>
#include <limits>

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/debugpanel/ColorPicker.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/DebugPanelError.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

using platform::DebugOption;
using platform::OptionRange;
using Ext = ZorvFrameworkSettingsRemoteConfigExtension;
using KUVO::PrefManager;

namespace {

// A function-local static exists from its first use, so the shutdown hook and Instance() can share
// it whatever the order of static initialisation.
std::shared_ptr<DebugOptionsStandardSetup>& Single() {
    static std::shared_ptr<DebugOptionsStandardSetup> instance;
    return instance;
}

// The constant exists for its initialiser: the comma expression registers the hook while statics
// are set up and then yields true. The hook drops the instance and the shared container, so a
// later Instance() builds both anew.
const bool resetRegistered = (platform::Engine::OnShutdown([] {
                                  Single().reset();
                                  DebugOptionsStandardSetup::_remoteConfigContainer.reset();
                              }),
                              true);

constexpr double kIntMax = std::numeric_limits<int>::max();

// Looked up on each call, since the options are registered once but run later, when there may be
// no manager; the panel then gets an error instead of a null dereference.
KUVO_SceneManager& Manager() {
    auto manager = KUVO_SceneManager::_instance;
    if (!manager)
        throw platform::DebugPanelError("the game is not running");
    return *manager;
}

ZorvFrameworkSettings& Settings() {
    auto* settings = ZorvFramework::Settings();
    if (!settings)
        throw platform::DebugPanelError("the framework is not running");
    return *settings;
}

} // namespace

// The instance is stored only after its constructor returns, so calling Instance() from within the
// constructor would recurse.
std::shared_ptr<DebugOptionsStandardSetup> DebugOptionsStandardSetup::Instance() {
    if (!Single())
        Single() = std::make_shared<DebugOptionsStandardSetup>();
    return Single();
}

DebugOptionsStandardSetup::DebugOptionsStandardSetup() {
    // Starts empty, which AddRemoteConfigSettings reads as not enabled yet.
    if (!_remoteConfigContainer)
        _remoteConfigContainer = std::make_shared<platform::OptionContainer>();
    notices_ = PropertyChanged.Add([this](const std::string& name) { OnPropertyChanged(name); });
    auto notify = [this](const std::string& name) { PropertyChanged.Invoke(name); };

    AddOption(DebugOption::Bool(
        "Game", "isTutorialsON", [] { return Manager().isTutorialONforDebugOptions; },
        [notify](bool v) {
            // Written before the notice, because OnPropertyChanged answers it with SetTutorials.
            Manager().isTutorialONforDebugOptions = v;
            notify("isTutorialsON");
        }));
    AddOption(DebugOption::Bool(
        "Game", "ischaracterOverrideIndex", [] { return Manager().ischaracterOverride; },
        [notify](bool v) {
            Manager().ischaracterOverride = v;
            notify("ischaracterOverrideIndex");
        }));
    AddOption(DebugOption::Int(
        "Game", "characterOverrideIndex", [] { return Manager().characterOverrideIndex; },
        [notify](int v) {
            Manager().characterOverrideIndex = v;
            notify("characterOverrideIndex");
        },
        OptionRange{0, 3}));
    // A scale of 0 would stop game time, and with it every timed step of the game.
    AddOption(DebugOption::Float(
        "Game", "TimeScale", [] { return platform::Time::timeScale; }, [](double v) { platform::Time::timeScale = v; },
        OptionRange{0.1, 10}));
    AddOption(DebugOption::Int(
        "Game", "Level", [] { return PrefManager::gameLevel(); },
        [notify](int v) {
            // Only the stored level changes here; the LoadScene option passes it on to the
            // manager.
            PrefManager::gameLevel(v);
            notify("Level");
        },
        OptionRange{1, kIntMax}));
    AddOption(DebugOption::Int("Game", "LevelID", [] { return Manager().GetMySceneLevel(PrefManager::gameLevel()); }));
    AddOption(DebugOption::Text("Game", "LevelInfo", [] { return Manager().GetLevelInfo(PrefManager::gameLevel()); }));
    AddOption(DebugOption::Action("Game", "LoadScene", [] { Manager().LoadGameSceneDebug(PrefManager::gameLevel()); }));
    AddOption(DebugOption::Action("Game", "LevelComplete", [] { Manager().LevelCompleteDebug(); }));

    AddOption(DebugOption::Action("Materials", "OpenColorPicker", [] { Manager().ColorPickerUIOpen(); }));
    AddOption(DebugOption::Action("Materials", "CloseColorPicker", [] { Manager().ColorPickerUIClose(); }));
    // The picker window's slider and colour wheel, as a tester would move them.
    AddOption(DebugOption::Int(
        "Materials", "MaterialIndex", [] { return Manager().GetMaterialIndex(); },
        [](int v) { Manager().ChangedMaterialIndex(v); },
        []() -> std::optional<OptionRange> {
            // The authored entries: a value beyond them is refused rather than moved to the last one.
            auto manager = KUVO_SceneManager::_instance;
            // Without a game there is no range to give, so this answers none where Manager() would
            // throw.
            if (!manager)
                return std::nullopt;
            // With five materials the range is 0 to 4; with none, max keeps it at 0 to 0 rather
            // than 0 to -1.
            return OptionRange{0, static_cast<double>(std::max(0, manager->MaterialCount() - 1))};
        }));
    AddOption(DebugOption::ColorValue(
        "Materials", "PickedColor",
        [] {
            auto picker = Manager()._colorPicker;
            return picker ? picker->color() : platform::Color::white();
        },
        [](const platform::Color& c) {
            auto picker = Manager()._colorPicker;
            if (!picker)
                throw platform::DebugPanelError("the scene has no colour picker");
            float h, s, v;
            // HSV has no alpha, so c.a goes to the picker separately.
            platform::ColorPicker::RGBToHSV(c, h, s, v);
            picker->SetHSV(h, s, v, c.a);
        }));

    AddOption(DebugOption::Int(
        "Currency", "Money", [] { return PrefManager::money(); }, [](int v) { PrefManager::money(v); },
        OptionRange{0, kIntMax}));

    AddOption(DebugOption::Action("Save", "ClearSaves", [notify] {
        // The notice comes after both calls, so that listeners find the preferences already
        // cleared.
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::Save();
        notify("ClearSaves");
        platform::Log::Info("Stored preferences cleared");
    }));

    AddOption(DebugOption::Action("RemoteConfig", "AddRemoteConfigSettings", [this] { AddRemoteConfigSettings(); }));
    AddOption(
        DebugOption::Action("RemoteConfig", "RemoveRemoteConfigSettings", [this] { RemoveRemoteConfigSettings(); }));
    AddOption(
        DebugOption::Action("RemoteRefresh", "RefreshRemoteValues", [] { Manager().RefreshRemoteValuesDebug(); }));
}

DebugOptionsStandardSetup::~DebugOptionsStandardSetup() {
    // The handler captures this and must not outlive the object.
    PropertyChanged.Remove(notices_);
}

void DebugOptionsStandardSetup::OnPropertyChanged(const std::string& name) {
    if (name == "isTutorialsON")
        Manager().SetTutorials();
}

void DebugOptionsStandardSetup::AddRemoteConfigSettings() {
    auto& container = _remoteConfigContainer;
    // Enabling twice must not rebuild the options: before_ would then record overridden values as
    // the ones to go back to.
    if (container && !container->Options().empty()) {
        platform::Log::Info("Remote config options already enabled!");
        return;
    }
    // Fetched before anything changes, so that its exception leaves the container and before_ as
    // they were.
    auto& settings = Settings();
    platform::DebugPanel::RemoveContainer(container);
    container = std::make_shared<platform::OptionContainer>();
    platform::DebugPanel::AddContainer(container);
    before_.clear();
    const std::string category = "RemoteConfigOptions";
    for (auto& [key, value] : Ext::GetConfigValues(settings)) {
        before_[key] = Ext::ToText(value);
        // Reads the live settings at each call. The getters below use std::get for the type found
        // now, so a key's value must keep that type while its option exists.
        auto read = [key] { return Ext::GetConfigValue(Settings(), key).value_or(Ext::Value{}); };
        auto write = [this, key](const std::string& text) { WriteRemote(key, text); };
        // The type held picks the kind of option. An EnumValue matches no branch and gets only the
        // log line, as it is never written from a remote value. For floats the panel's double is
        // cast back first, because Value has no double.
        if (std::holds_alternative<std::string>(value))
            container->AddOption(DebugOption::Text(
                category, key, [read] { return std::get<std::string>(read()); }, write));
        else if (std::holds_alternative<bool>(value))
            container->AddOption(DebugOption::Bool(
                category, key, [read] { return std::get<bool>(read()); }, [write](bool v) { write(Ext::ToText(v)); }));
        else if (std::holds_alternative<int>(value))
            container->AddOption(DebugOption::Int(
                category, key, [read] { return std::get<int>(read()); }, [write](int v) { write(Ext::ToText(v)); }));
        else if (std::holds_alternative<float>(value))
            container->AddOption(DebugOption::Float(
                category, key, [read] { return std::get<float>(read()); },
                [write](double v) { write(Ext::ToText(static_cast<float>(v))); }));
        else
            platform::Log::Info("Creating option for " + key + " has failed!");
    }
    platform::Log::Info("Remote config options enabled!");
}

void DebugOptionsStandardSetup::RemoveRemoteConfigSettings() {
    auto& container = _remoteConfigContainer;
    if (!container)
        return;
    auto& settings = Settings();
    // Overrides go first and before_ last, because ApplyRemoteValues needs the recorded values for
    // keys the service has none for. If a key held 5 and was overridden with 9, this pass writes 5
    // back; with before_ already empty it would stay at 9.
    settings.DebugOverrideValues.clear();
    platform::DebugPanel::RemoveContainer(container);
    ApplyRemoteValues();
    container.reset();
    before_.clear();
    platform::Log::Info("Remote config options disabled!");
}

// Stores the text as an override, applies it, then replaces it by the value the field holds.
// Writing "abc" to an int that holds 5 leaves the field at 5, turns the override into "5" and ends
// in a DebugPanelError.
void DebugOptionsStandardSetup::WriteRemote(const std::string& key, const std::string& text) {
    auto& settings = Settings();
    Ext::AddOverrideToZorvFrameworkSettings(settings, key, text);
    auto problems = ApplyRemoteValues();
    // The value as the field took it, so the override reads back as what the game now uses.
    if (auto now = Ext::GetConfigValue(settings, key))
        Ext::AddOverrideToZorvFrameworkSettings(settings, key, Ext::ToText(*now));
    // Applies the rewritten override; the problems reported below are still those of the first
    // pass, which saw the text as entered.
    ApplyRemoteValues();
    // The pass covers other keys too, so only a problem with this key in quotes counts; the quotes
    // keep "speed" from matching "speed_max". Throwing comes last, after the override has been
    // rewritten and applied.
    for (auto& problem : problems)
        if (problem.find("'" + key + "'") != std::string::npos)
            throw platform::DebugPanelError(problem);
}

// A key's value comes from its override, else from the service, else from what before_ recorded
// when the options were enabled; with none of these the source answers nothing.
std::vector<std::string> DebugOptionsStandardSetup::ApplyRemoteValues() {
    auto& settings = Settings();
    return Ext::SetConfigValuesRemote(
        settings, false, Ext::WithOverrides(settings, [this](const std::string& key) -> std::optional<std::string> {
            if (auto value = Ext::ServiceValue(key))
                return value;
            auto it = before_.find(key);
            if (it == before_.end())
                return std::nullopt;
            return it->second;
        }));
}
