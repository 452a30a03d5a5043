#pragma once

#include <optional>
#include <string>

namespace content {

// How many stages each level family has, declared by the family's registration under its prefab name; the
// catalogue refuses an entry whose stagesCount differs, since the run would wait for a stage that never comes.
class LevelStages {
public:
    static void Declare(const std::string& prefab, int stages);
    static std::optional<int> Of(const std::string& prefab);
};

} // namespace content
