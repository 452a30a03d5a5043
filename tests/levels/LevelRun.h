#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/LevelWin.h"

namespace levels_testing {

// One family's catalogue level through the real core with its real player in a fresh world; the level's first
// playing is the first level of its reports.
struct LevelRun {
    explicit LevelRun(const std::string& family)
        : world(std::make_unique<testing_support::TestWorld>()), asset(Asset(family)), game(*world, asset),
          player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1)) {
        player.Install();
    }

    static std::shared_ptr<SceneScriptable> Asset(const std::string& family) {
        autoplay::LevelFamilies::Register();
        return game_testing::CatalogueEntry(family);
    }
    // The reports of the first level's stages: starts or ends.
    int Reports(bool started) const {
        const auto& reports = game.analytics->reports;
        return static_cast<int>(std::count_if(reports.begin(), reports.end(), [&](const auto& r) {
            return r.level == reports.front().level && r.started == started;
        }));
    }
    bool Won() const { return !game.analytics->reports.empty() && Reports(false) >= asset->stagesCount; }

    // Game time from the level's creation to each stage's start and end report, over a whole winning play; empty
    // when the level is not won in a person's time.
    struct Stage {
        double start, end;
    };
    static std::vector<Stage> StageTimes(const std::string& family) {
        LevelRun run(family);
        const double begin = platform::Time::time;
        std::vector<Stage> stages;
        if (!run.asset || !run.world->RunUntil([&] { return run.Won(); }, 120))
            return stages;
        const auto& reports = run.game.analytics->reports;
        for (const auto& report : reports) {
            if (report.level != reports.front().level)
                continue;
            if (report.started)
                stages.push_back({report.time - begin, 0});
            else if (!stages.empty())
                stages.back().end = report.time - begin;
        }
        return stages;
    }

    std::unique_ptr<testing_support::TestWorld> world;
    std::shared_ptr<SceneScriptable> asset;
    game_testing::LevelGame game;
    autoplay::AutoPlayer player;
};

} // namespace levels_testing
