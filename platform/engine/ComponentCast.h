#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Component.h"

namespace platform {

// dynamic_cast for component lookups. A cast walks the object's whole type tree comparing type names, and a
// frame asks it thousands of times (every contact's listeners, every UI node under the pointer); where T sits in
// an object of a given most-derived type never changes, so each pair of types is worked out once.
template <class T> T* ComponentCast(Component* c) {
    if (!c)
        return nullptr;
    constexpr std::ptrdiff_t absent = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto [it, fresh] = offsets.try_emplace(&typeid(*c), absent);
    if (fresh)
        if (T* t = dynamic_cast<T*>(c))
            it->second = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
    return it->second == absent ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

} // namespace platform
