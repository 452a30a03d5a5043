#pragma once

#include <string>
#include <vector>

#include "platform/debugpanel/DebugOption.h"
#include "platform/events/Event.h"

namespace platform {

// A group of options the game hands to the panel; options may come and go while it is shown.
// The game raises PropertyChanged with an option's name when a value changed; the panel relays it.
class OptionContainer {
public:
    virtual ~OptionContainer() = default;

    Event<const std::string&> PropertyChanged;

    // An option with the same category and name is replaced in place.
    void AddOption(DebugOption option);
    // Removes every option of this name ("Name" or "Category/Name"); false when there was none.
    bool RemoveOption(const std::string& name);
    void Clear() { options_.clear(); }
    const std::vector<DebugOption>& Options() const { return options_; }

private:
    std::vector<DebugOption> options_;
};

} // namespace platform
