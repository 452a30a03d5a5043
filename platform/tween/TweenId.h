#pragma once

#include <string>
#include <variant>

namespace platform {

// The id a tween is given to be found again: a string or an int (none by default).
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(id) {}
    TweenId(std::string id) : value_(std::move(id)) {}
    TweenId(const char* id) : value_(std::string(id)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string> value_;
};

} // namespace platform
