#pragma once

#include <string>

namespace platform {

// One test of a parameter that a transition needs.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;

    // A bool that is true, or a trigger that is set (the transition consumes it).
    static AnimatorCondition If(std::string p) { return {Mode::If, std::move(p), 0}; }
    static AnimatorCondition IfNot(std::string p) { return {Mode::IfNot, std::move(p), 0}; }
    static AnimatorCondition Greater(std::string p, float v) { return {Mode::Greater, std::move(p), v}; }
    static AnimatorCondition Less(std::string p, float v) { return {Mode::Less, std::move(p), v}; }
    static AnimatorCondition Equals(std::string p, float v) { return {Mode::Equals, std::move(p), v}; }
    static AnimatorCondition NotEqual(std::string p, float v) { return {Mode::NotEqual, std::move(p), v}; }
};

} // namespace platform
