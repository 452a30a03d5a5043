/*
 * Checks through the command line that the automatic player buys one start-screen upgrade when it
 * has the money, and none when told to skip them.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace {

class PlayChoicesTest : public app_testing::ScratchTest {
protected:
    std::string data = " --fresh --levels 1 --data " + (dir / "data").string();
    // The qualified name reaches the free function; unqualified, the call would find this member
    // instead.
    app_testing::Run Beautycare(const std::string& args) { return app_testing::Beautycare(args, dir); }
};

TEST_F(PlayChoicesTest, TheStartScreensUpgradeIsBoughtWithDebugMoneyAndShownInTheOutput) {
    auto run = Beautycare("play --choices claim --debug Money=500" + data);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nupgrade 1 bought: level 2 at "), std::string::npos) << run.out;
    // The upgrade costs 50: 500 - 50 = 450. The money left shows that the second upgrade was not
    // passed over for lack of coins.
    EXPECT_NE(run.out.find("s; coins 450\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("upgrade 2 bought"), std::string::npos) << "one upgrade on a start screen";
    EXPECT_EQ(run.err.find("upgrade 2 bought"), std::string::npos);

    auto skipped = Beautycare("play --choices claim,upgrades=skip --debug Money=500" + data);
    EXPECT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_EQ(skipped.out.find("bought"), std::string::npos) << skipped.out;
    EXPECT_EQ(skipped.err.find("bought"), std::string::npos) << skipped.err;

    // An unknown word after upgrades= is a usage error.
    EXPECT_EQ(Beautycare("play --choices claim,upgrades=never" + data).status, 2);
}

} // namespace
