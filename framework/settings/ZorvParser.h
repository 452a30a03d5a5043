#pragma once

#include <optional>
#include <string>

// Reads a text asset into a T.
template <class T> class ZorvParser {
public:
    virtual ~ZorvParser() = default;
    virtual T Parse(const std::optional<std::string>& asset) = 0;
};
