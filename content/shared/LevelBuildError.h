#pragma once

#include <stdexcept>
#include <string>

namespace content {

// A level object that could never end, refused by its builder. The message names the level first:
// "ADM1: the cloth needs 20 spots but the level has 19".
struct LevelBuildError : std::runtime_error {
    LevelBuildError(const std::string& level, const std::string& why) : std::runtime_error(level + ": " + why) {}

    // Refuses the level when `who` needs more of `what` than it has.
    static void Require(const std::string& level, const std::string& who, int needed, const std::string& what,
                        int has) {
        if (needed > has)
            throw Counted(level, who, needed, what, has);
    }
    // Refuses the level when `who` needs exactly `needed` of `what` and it has another count.
    static void RequireExactly(const std::string& level, const std::string& who, int needed, const std::string& what,
                               int has) {
        if (needed != has)
            throw Counted(level, who, needed, what, has);
    }

private:
    static LevelBuildError Counted(const std::string& level, const std::string& who, int needed,
                                   const std::string& what, int has) {
        return {level,
                who + " needs " + std::to_string(needed) + " " + what + " but the level has " + std::to_string(has)};
    }
};

} // namespace content
