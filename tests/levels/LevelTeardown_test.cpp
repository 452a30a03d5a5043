#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "tests/levels/LevelRun.h"

namespace {

// Longer than any tween, delayed call or routine a level leaves running.
constexpr double RunOnSeconds = 4;

class LevelTeardown : public testing::TestWithParam<std::string> {};

// A level torn down while it plays (a restart, the level select and the debug level load all replace it) leaves
// nothing behind that still reaches it: at a stage's start, in its middle, in its finishing moves and between two
// stages. Under the sanitizer build a callback that outlives its level is a use after free.
TEST_P(LevelTeardown, DestroyedAtAnyMomentLeavesNothingRunning) {
    const auto stages = levels_testing::LevelRun::StageTimes(GetParam());
    ASSERT_FALSE(stages.empty()) << "the level is not won";
    std::vector<double> moments;
    for (const auto& [start, end] : stages)
        for (double at : {start - 0.3, start + 0.05, (start + end) / 2, end - 0.5, end - 0.1, end + 0.05, end + 0.4})
            if (at > 0)
                moments.push_back(at);
    // A restart, and the debug level load of the same level.
    const std::vector<std::function<void(KUVO_SceneManager&)>> teardowns = {
        [](KUVO_SceneManager& core) { core.RestartScene(); },
        [](KUVO_SceneManager& core) { core.LoadGameSceneDebug(KUVO::PrefManager::gameLevel()); },
    };
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const double at = moments[i];
        levels_testing::LevelRun run(GetParam());
        run.world->RunFor(at);
        teardowns[i % teardowns.size()](*KUVO_SceneManager::_instance);
        run.world->RunFor(RunOnSeconds);
        const auto& lines = run.world->log.Lines();
        auto error = std::find_if(lines.begin(), lines.end(),
                                  [](const auto& line) { return line.level == platform::LogLevel::Error; });
        EXPECT_EQ(error, lines.end()) << "torn down at " << at << " s: " << error->text;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, LevelTeardown, testing::ValuesIn(levels_testing::FamilyNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
