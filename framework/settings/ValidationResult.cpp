/*
 * Groups messages under their key by linear search; a key keeps its first position, and repeated
 * messages are stored again.
 */
#include "framework/settings/ValidationResult.h"

#include <algorithm>

void ValidationResult::AddError(const std::string& name, const std::string& message) {
    auto it = std::find_if(Errors.begin(), Errors.end(), [&](const auto& e) { return e.first == name; });
    if (it == Errors.end()) {
        Errors.push_back({name, {}});
        it = std::prev(Errors.end());
    }
    it->second.push_back(message);
}
