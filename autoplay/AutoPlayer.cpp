/*
 * Runs at the end of each frame and gives the finger to one driver at a time: a tap under way,
 * then an ad, then the meta screens, then the level's player. The level's player is replaced when
 * the loaded scene's instance id changes, with 0 standing for no level.
 */
#include "autoplay/AutoPlayer.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace autoplay {

AutoPlayer::AutoPlayer(std::shared_ptr<platform::ScriptedInput> input, PlayChoices choices)
    : finger_(std::move(input)), meta_(std::move(choices)) {}

AutoPlayer::~AutoPlayer() {
    // The hook's callback captures this, so it must not outlive the object.
    if (hook_)
        platform::Engine::RemoveHook(hook_);
}

void AutoPlayer::Install() {
    hook_ = platform::Engine::AddHook(platform::FramePhase::EndOfFrame, [this] { Frame(); });
}

void AutoPlayer::FollowLevel() {
    auto manager = KUVO_SceneManager::_instance;
    auto level = manager ? manager->loadedScenePrefab : nullptr;
    long id = level ? level->GetInstanceID() : 0;
    if (id == levelObject_)
        return;
    // Stored before the lookup, so a family without a player is warned about once per loaded
    // level, not every frame.
    levelObject_ = id;
    level_ = nullptr;
    auto asset = manager ? manager->RunningLevel() : nullptr;
    if (!level || !asset)
        return;
    level_ = LevelPlayers::Create(asset->ScenePrefab.name);
    if (!level_)
        platform::Log::Warning("autoplay: no player for the level family " + asset->ScenePrefab.name);
}

void AutoPlayer::Frame() {
    if (finger_.Busy())
        return;
    // The touch screen is the ad's until it closes.
    if (platform::Input::ScreenTaken()) {
        finger_.Lift();
        return;
    }
    FollowLevel();
    if (meta_.Step(finger_))
        return;
    if (level_)
        level_->Step(finger_);
}

} // namespace autoplay
