#pragma once

#include <climits>

namespace platform {

// Counters and payouts stop at the type's limits instead of wrapping.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

inline int SaturatingMultiply(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
    return product;
}

} // namespace platform
