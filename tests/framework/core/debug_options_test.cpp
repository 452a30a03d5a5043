/*
 * Checks that the debug panel and the ZorvFramework facade share their tester switches: a value
 * set in the panel shows up in the facade, and the reverse.
 */
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkDebugOptions.h"
#include "platform/debugpanel/DebugPanel.h"
#include "tests/support/TestWorld.h"

namespace {

class DebugOptionsTest : public testing_support::WorldTest {};

TEST_F(DebugOptionsTest, TesterSwitchesReadAndWriteTheFacade) {
    platform::DebugPanel::AddContainer(ZorvFrameworkDebugOptions::Instance());
    platform::DebugPanel::Set("IsRewardedSkipped", "true");
    EXPECT_TRUE(ZorvFramework::IsRewardedSkipped);
    ZorvFramework::IsInterstitialSkipped = true;
    bool found = false;
    for (auto& o : platform::DebugPanel::List())
        if (o.name == "IsInterstitialSkipped") {
            found = true;
            EXPECT_EQ(o.category, "Ads");
            EXPECT_EQ(o.value, "true");
        }
    // Without this flag the loop would pass silently if the option were missing.
    EXPECT_TRUE(found);
    // Before start-up the ad actions reach no service and do nothing.
    platform::DebugPanel::Invoke("ShowRewarded");
    // Pins the number of options, so adding or removing one means updating this count.
    EXPECT_EQ(platform::DebugPanel::List().size(), 8u);
}

} // namespace
