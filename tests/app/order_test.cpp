#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace {

using app_testing::Beautycare;
using app_testing::Count;
namespace fs = std::filesystem;

class RemoteOrder : public app_testing::ScratchTest {
protected:
    nlohmann::json catalogue = app_testing::ReadJson(
        fs::canonical(fs::path(BEAUTYCARE_BINARY).parent_path() / "content" / "levels" / "catalogue.json"));

    app_testing::Run Play(const std::string& remote, int levels, const std::string& choices = "claim") {
        std::ofstream(dir / "remote.json") << remote;
        return Beautycare("play --fresh --levels " + std::to_string(levels) + " --choices " + choices + " --data " +
                              (dir / "data").string() + " --remote " + (dir / "remote.json").string(),
                          dir);
    }
    // The titles of the won levels, in order.
    static std::vector<std::string> Won(const std::string& out) {
        std::vector<std::string> titles;
        static const std::regex line("^level [0-9]+ \"([^\"]*)\" \\([^)]*\\) won at", std::regex::multiline);
        for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
            titles.push_back((*it)[1]);
        return titles;
    }
    std::string Title(int index) const { return catalogue["levels"][index]["sceneInfo"]; }
    std::string Authored(int position) const { return catalogue["order"][position]; }
};

// The remote order indexes the catalogue's levels as listed, whatever the authored order; entries that are not
// numbers or no level's index are dropped with one warning each and the rest still plays.
TEST_F(RemoteOrder, PicksFromTheWholeCatalogueAndDropsOnlyItsBadEntries) {
    struct Case {
        std::string list;
        std::vector<int> played; // catalogue indexes; empty: the authored order
        int warnings;
    };
    const int last = static_cast<int>(catalogue["levels"].size()) - 1;
    const std::vector<Case> cases{
        {"5,2,9", {5, 2, 9}, 0},
        {std::to_string(last) + ",0", {last, 0, last}, 0},
        {"5,,x,999,-1,2,2", {5, 2, 2}, 4},
        {"x,999", {}, 2},
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("levelOrder \"" + c.list + "\"");
        auto run = Play(R"({"levelOrder": ")" + c.list + R"("})", 3);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i)
            expected.push_back(c.played.empty() ? Authored(i) : Title(c.played[i % c.played.size()]));
        EXPECT_EQ(Won(run.out), expected) << run.out;
        EXPECT_EQ(Count(run.err, "levelOrder: dropped"), c.warnings) << run.err;
    }
}

// The remote VIP order picks the VIP level each authored position offers, bad entries dropped the same way.
TEST_F(RemoteOrder, TheVipOrderPicksWhichVipLevelIsOffered) {
    const std::string second = catalogue["vipLevels"][1]["sceneInfo"];
    auto run = Play(R"({"vipLevelOrder": "1,oops,0"})", 2);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("VIP offer \"" + second + "\" before level 3: refused"), std::string::npos) << run.out;
    EXPECT_EQ(Count(run.err, "vipLevelOrder: dropped"), 1) << run.err;
}

} // namespace
