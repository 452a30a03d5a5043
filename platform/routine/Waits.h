#pragma once

#include <functional>
#include <type_traits>

namespace platform {

// What a routine may wait for (co_await one of these inside a Routine).
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// g++ 12 may destroy a temporary made inside a co_await twice. `co_await NextFrame{}` and the timed waits stay
// safe only while destroying them does nothing; WaitUntil and WaitWhile own a callable and are built in a named
// local before they are awaited.
static_assert(std::is_trivially_destructible_v<WaitForSeconds> &&
              std::is_trivially_destructible_v<WaitForSecondsRealtime> && std::is_trivially_destructible_v<NextFrame> &&
              std::is_trivially_destructible_v<WaitForFixedUpdate> &&
              std::is_trivially_destructible_v<WaitForEndOfFrame>);

} // namespace platform
