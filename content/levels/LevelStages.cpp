/*
 * Keeps each prefab's stage count in one process-wide map, built on first use; declaring a prefab
 * again replaces its count, and an undeclared one yields nullopt.
 */
#include "content/levels/LevelStages.h"

#include <map>

namespace content {

namespace {
std::map<std::string, int>& Declared() {
    static std::map<std::string, int> declared;
    return declared;
}
} // namespace

void LevelStages::Declare(const std::string& prefab, int stages) {
    Declared()[prefab] = stages;
}

std::optional<int> LevelStages::Of(const std::string& prefab) {
    auto it = Declared().find(prefab);
    return it == Declared().end() ? std::nullopt : std::optional<int>(it->second);
}

} // namespace content
