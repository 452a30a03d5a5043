#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/debugpanel/OptionContainer.h"

class ZorvFrameworkSettings;

// The game's options for the debug options panel: levels, money, saves, the material colour picker and live
// overrides of the remote settings (one option per remote key, in their own container while enabled). Its
// PropertyChanged is raised with an option's name when a value changed.
class DebugOptionsStandardSetup : public platform::OptionContainer {
public:
    static std::shared_ptr<DebugOptionsStandardSetup> Instance();
    // The container of the remote options; an empty one until they are enabled.
    static inline std::shared_ptr<platform::OptionContainer> _remoteConfigContainer;

    DebugOptionsStandardSetup();
    ~DebugOptionsStandardSetup() override;

    void AddRemoteConfigSettings();
    void RemoveRemoteConfigSettings();

private:
    void OnPropertyChanged(const std::string& name);
    // Writes a remote key's value through its override and applies the remote values again; a value the field
    // cannot take is refused (the field keeps its value).
    void WriteRemote(const std::string& key, const std::string& text);
    // Applies every remote key again: its override, else the service's value, else its value before the options.
    // Answers one line per value not applied.
    std::vector<std::string> ApplyRemoteValues();

    // Each remote key's value when the options were enabled.
    std::map<std::string, std::string> before_;
    platform::EventHandle notices_;
};
