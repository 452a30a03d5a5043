#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/debugpanel/DebugOption.h"
#include "platform/debugpanel/OptionContainer.h"
#include "platform/events/Event.h"

namespace platform {

struct OptionInfo {
    std::string category;
    std::string name;
    OptionType type;
    std::string value; // text form, as Set reads it; empty for actions
    std::optional<OptionRange> range;
    bool readOnly;
};

// The debug options panel: the containers the game added, reachable by option name from the command line.
// A name is "Category/Name", or "Name" alone when only one option carries it. Cleared at engine shutdown.
class DebugPanel {
public:
    // Adding a container twice keeps one entry.
    static void AddContainer(std::shared_ptr<OptionContainer> container);
    static void RemoveContainer(const std::shared_ptr<OptionContainer>& container);

    // Every option of every container, in the order they were added.
    static std::vector<OptionInfo> List();
    // Throws DebugPanelError for an unknown or ambiguous name, an action, a read-only option or a bad value.
    static void Set(const std::string& name, const std::string& text);
    // Throws DebugPanelError for an unknown or ambiguous name, or an option that is not an action.
    static void Invoke(const std::string& name);

    // The containers' property-changed notices, with the option name the game raised.
    static Event<const std::string&>& OptionChanged();
};

} // namespace platform
