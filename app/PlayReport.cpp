/*
 * Follows the game through two channels, the stage start event and a look at the scene after each
 * frame, and prints lines from both. A win is noted when the win panel appears but is held as
 * pending, and it is counted when the next stage starts or another level object is loaded,
 * whichever comes first. Both channels raise the same progress counter, whose changes matter
 * rather than its size.
 */
#include "app/PlayReport.h"

#include <cstdio>

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "game/services/UpgradePrefs.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/base/Time.h"

namespace app {

std::string PlayReport::Seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", t);
    return text;
}

PlayReport::~PlayReport() {
    // The listener captures this object, so it must be removed before the object goes.
    if (auto manager = KUVO_SceneManager::_instance; manager && subscribed_)
        manager->stageStart.Remove(handle_);
}

std::string PlayReport::Level() const {
    auto manager = KUVO_SceneManager::_instance;
    auto asset = manager->RunningLevel();
    if (!asset)
        return "level " + KUVO::PrefManager::GetCurrentLevelForAnalytics() + " (?)";
    return std::string(manager->isOnSpecialLevel ? "VIP " : "") + "level " +
           KUVO::PrefManager::GetCurrentLevelForAnalytics() + " \"" + asset->sceneInfo + "\" (" +
           asset->ScenePrefab.name + ")";
}

void PlayReport::Subscribe() {
    auto manager = KUVO_SceneManager::_instance;
    // The constructor tries first and Frame tries again until the manager exists; the flag keeps a
    // second listener from being added.
    if (subscribed_ || !manager)
        return;
    subscribed_ = true;
    handle_ = manager->stageStart.Add([this] { StageStarted(); });
}

void PlayReport::StageStarted() {
    ++progress_;
    // The win comes first so that its line stands above the line of the stage that follows it.
    CountWin();
    // With 3 levels wanted, the third win is counted here as the fourth level starts, and that
    // stage gets no line. Without a wanted number, Done() could hold from the outset, hence the
    // first test.
    if (wantedWins_ > 0 && Done())
        return;
    if (beforeStageLine_)
        beforeStageLine_();
    auto manager = KUVO_SceneManager::_instance;
    out_ << Level() << " stage " << manager->currentStageIndex + 1 << "/" << manager->currentstageCount
         << " started at " << Seconds(platform::Time::time) << " s; coins " << KUVO::PrefManager::money() << "\n";
}

bool PlayReport::Done() const {
    auto manager = KUVO_SceneManager::_instance;
    return wins_ >= wantedWins_ && !winPending_ && !(manager && manager->isOnSpecialLevel);
}

void PlayReport::CountWin() {
    if (!winPending_)
        return;
    winPending_ = false;
    if (!wonVip_)
        ++wins_;
    out_ << wonLevel_ << " won at " << Seconds(wonAt_) << " s; coins " << KUVO::PrefManager::money() << "\n";
}

void PlayReport::Frame() {
    auto manager = KUVO_SceneManager::_instance;
    auto ui = UIMANAGER_G::_instance;
    if (!manager || !ui)
        return;
    Subscribe();
    // 0 stands for no level loaded.
    long level = manager->loadedScenePrefab ? manager->loadedScenePrefab->GetInstanceID() : 0;
    if (level != levelObject_ || manager->currentStageIndex != stageIndex_) {
        levelObject_ = level;
        stageIndex_ = manager->currentStageIndex;
        ++progress_;
    }
    Upgrades();
    // While the won level is still loaded its win stays pending.
    if (winPending_ && level != levelWonLast_)
        CountWin();
    bool winShown = ui->WinPanel && ui->WinPanel->activeSelf();
    // Only the panel's appearance counts, not the frames it stays up. The level's name, kind and
    // time are kept now because the game will be on another level when the line is printed.
    if (winShown && !winShown_ && !winPending_) {
        winPending_ = true;
        wonLevel_ = Level();
        wonVip_ = manager->isOnSpecialLevel;
        wonAt_ = platform::Time::time;
        levelWonLast_ = level;
        ++progress_;
    }
    winShown_ = winShown;
}

void PlayReport::Upgrades() {
    int now[2] = {UpgradePrefs::Upgrade1Value(), UpgradePrefs::Upgrade2Value()};
    for (int i = 0; i < 2; ++i) {
        // The first reading replaces -1 and prints nothing, so upgrades owned from earlier runs
        // are not reported. Values count from 0: a rise from 0 to 1 prints "level 2".
        if (upgrades_[i] >= 0 && now[i] > upgrades_[i])
            out_ << "upgrade " << i + 1 << " bought: level " << now[i] + 1 << " at " << Seconds(platform::Time::time)
                 << " s; coins " << KUVO::PrefManager::money() << "\n";
        upgrades_[i] = now[i];
    }
}

} // namespace app
