/*
 * Keeps options in the order they were first added, with category and name together as the key, so
 * the same name may appear under several categories.
 */
#include "platform/debugpanel/OptionContainer.h"

#include <algorithm>

namespace platform {

void OptionContainer::AddOption(DebugOption option) {
    for (auto& o : options_) {
        if (o.category() == option.category() && o.name() == option.name()) {
            o = std::move(option);
            return;
        }
    }
    options_.push_back(std::move(option));
}

bool OptionContainer::RemoveOption(const std::string& name) {
    auto n = std::erase_if(options_, [&](const DebugOption& o) { return o.name() == name || o.path() == name; });
    return n > 0;
}

} // namespace platform
