/*
 * Runs one table of version pairs through CompareVersions, which answers -1, 0 or 1 as the first
 * is lower, equal or higher.
 */
#include <gtest/gtest.h>

#include "framework/core/ZorvVersionUtils.h"

namespace {

TEST(VersionTest, CompareVersionsTable) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers: "1.10" beats "1.9" because 10 exceeds 9, and the missing part in
    // "1.2" counts as 0.
    for (auto c : {Case{"1.2.0", "1.2", 0}, Case{"1.10", "1.9", 1}, Case{"1.2_internal", "1.2", 0}, Case{"", "5", 0},
                   Case{"1.a", "1.0", 0}, Case{"2", "10", -1}, Case{"1.3.1", "1.3.0", 1}, Case{"0.0.0", "1.3.0", -1},
                   Case{" 1 .2", "1.2", 0}, Case{"1,000.1", "1000.1", 0}, Case{"999999999999.1", "1.0", 1},
                   Case{"1.99999999999999999999", "1.99999999999999999998", 1}, Case{"2147483648", "2147483647", 1},
                   Case{"-1", "0", -1}, Case{"007.1", "7.1", 0}})
        EXPECT_EQ(ZorvVersionUtils::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

} // namespace
