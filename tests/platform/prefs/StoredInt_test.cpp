/*
 * Checks how a named integer setting behaves when the value PlayerPrefs holds under its key is out
 * of range, of another type or missing. The tests write a raw value through PlayerPrefs, work on
 * it through StoredInt and read it back raw, so a silent correction would show. Check and Read
 * must leave the store alone, while Add writes its sum.
 */
#include "platform/prefs/StoredInt.h"

#include <climits>
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {
namespace {

class StoredIntTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::OpenInMemory(); }
    void TearDown() override { PlayerPrefs::Close(); }
    LogCapture log;
};

TEST_F(StoredIntTest, ANumberOutsideItsRangeReadsAsItsNearestEndOrItsFallbackWithOneWarning) {
    struct Case {
        StoredInt stored;
        int value;
        int read;
        const char* warning; // empty: none
    };
    // After the key come the default, the lower end, the upper end and the fallback. Without a
    // fallback a bad number goes to the nearest end, so 7 in flag reads as 1; slot has fallback 0,
    // so 3 reads as 0 and not as its upper end 2.
    const std::vector<Case> cases{
        {StoredInt{"count"}, INT_MAX, INT_MAX, ""},
        {StoredInt{"count"}, INT_MIN, 0, "stored value -2147483648 of count is below 0; it counts as 0"},
        {StoredInt{"level", 1, 1}, 0, 1, "stored value 0 of level is below 1; it counts as 1"},
        {StoredInt{"flag", 0, 0, 1}, 7, 1, "stored value 7 of flag is above 1; it counts as 1"},
        {StoredInt{"slot", 0, 0, 2, 0}, 3, 0, "stored value 3 of slot is above 2; it counts as 0"},
        {StoredInt{"slot", 0, 0, 2, 0}, -1, 0, "stored value -1 of slot is below 0; it counts as 0"},
        {StoredInt{"slot", 0, 0, 2, 0}, 2, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.key + " = " + std::to_string(c.value));
        PlayerPrefs::SetInt(c.stored.key, c.value);
        // Cleared after SetInt and counted before Read, so the count covers only what Check logs.
        log.Clear();
        c.stored.Check();
        EXPECT_EQ(log.Lines().size(), *c.warning ? 1u : 0u);
        if (*c.warning) {
            EXPECT_EQ(log.Count(c.warning), 1);
        }
        EXPECT_EQ(c.stored.Read(), c.read);
        EXPECT_EQ(PlayerPrefs::GetInt(c.stored.key), c.value) << "left as it was";
    }
}

TEST_F(StoredIntTest, AValueThatIsNotAWholeNumberIsRefusedByKeyAndValueAndLeftAsItWas) {
    const StoredInt count{"count"};
    PlayerPrefs::SetString("count", "abc");
    // The unary plus turns each lambda into a plain function pointer; otherwise the three have
    // different types and the braced list cannot be deduced.
    for (auto read : {+[](const StoredInt& s) { s.Check(); }, +[](const StoredInt& s) { s.Read(); },
                      +[](const StoredInt& s) { s.Add(1); }}) {
        try {
            read(count);
            ADD_FAILURE() << "accepted";
        } catch (const StoredValueError& e) {
            EXPECT_STREQ(e.what(), "stored value \"abc\" of count is not a whole number");
        }
    }
    EXPECT_EQ(PlayerPrefs::GetString("count"), "abc");
    PlayerPrefs::SetFloat("count", 2.5f);
    EXPECT_THROW(count.Check(), StoredValueError);
}

TEST_F(StoredIntTest, AddingStopsAtTheRangesEnds) {
    struct Case {
        StoredInt stored;
        int value;
        int delta;
        int sum;
    };
    // INT_MAX - 1 plus 5 does not fit in an int, so the sum has to be limited without first
    // overflowing.
    const std::vector<Case> cases{
        {StoredInt{"count"}, INT_MAX, 1, INT_MAX},
        {StoredInt{"count"}, INT_MAX - 1, 5, INT_MAX},
        {StoredInt{"count"}, 0, -1, 0},
        {StoredInt{"count", 0, INT_MIN}, INT_MIN, -1, INT_MIN},
        {StoredInt{"flag", 0, 0, 1}, 1, 1, 1},
        {StoredInt{"count"}, 41, 1, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.key + " = " + std::to_string(c.value) + " + " + std::to_string(c.delta));
        PlayerPrefs::SetInt(c.stored.key, c.value);
        EXPECT_EQ(c.stored.Add(c.delta), c.sum);
        EXPECT_EQ(PlayerPrefs::GetInt(c.stored.key), c.sum);
    }
    // The last row left 42 under count; without the delete this Add would return 43.
    PlayerPrefs::DeleteKey("count");
    EXPECT_EQ(StoredInt{"count"}.Add(1), 1) << "from the default";
}

} // namespace
} // namespace platform
