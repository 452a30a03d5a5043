/*
 * Runs the loading screen as a chain of tasks: Start links the bar to framework progress and
 * launches Run, which waits for initialization before LoadScene brings in the next scene, fades
 * this one and unloads it. The component can be destroyed while a task is suspended, so each task
 * keeps a Ref to it and tests that before touching members again.
 */
#include "framework/ui/LoadingSceneHandler.h"

#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"

// Looked up again whenever the Ref is empty, so callers must still expect null.
platform::CanvasGroup* LoadingSceneHandler::canvasGroup() {
    if (!_canvasGroup)
        _canvasGroup = GetComponent<platform::CanvasGroup>();
    return _canvasGroup.Get();
}

UI::ProgressBar* LoadingSceneHandler::progressBar() {
    if (!_progressBar)
        _progressBar = GetComponentInChildren<UI::ProgressBar>();
    return _progressBar.Get();
}

void LoadingSceneHandler::Start() {
    if (auto* h = ZorvFramework::frameworkHandler.Get())
        listener_ = h->LoadingProgress->ProgressChanged.Add([this](float p) { UpdateZorvFrameworkProgress(p); });
    Run().Forget();
}

void LoadingSceneHandler::OnDestroy() {
    if (auto* h = ZorvFramework::frameworkHandler.Get(); h && h->LoadingProgress)
        h->LoadingProgress->ProgressChanged.Remove(listener_);
}

void LoadingSceneHandler::UpdateZorvFrameworkProgress(float percentage) {
    // Full framework progress fills half the bar; LoadScene continues from there up to 0.8, so a
    // scene progress of 0.5 shows as 0.65.
    if (auto* bar = progressBar())
        bar->UpdateProgress(percentage, 0, 0.5f);
}

platform::Task<> LoadingSceneHandler::Run() {
    platform::Ref<LoadingSceneHandler> self(this);
    // The wait is made before it is awaited: g++ 12 may destroy a temporary made inside a co_await twice.
    auto initialized = platform::WaitUntilAsync([] {
        auto* h = ZorvFramework::frameworkHandler.Get();
        return h && h->IsInitialized;
    });
    co_await initialized;
    if (self)
        co_await LoadScene();
}

platform::Task<> LoadingSceneHandler::LoadScene() {
    platform::Ref<LoadingSceneHandler> self(this);
    auto op = platform::SceneManager::LoadSceneAsync(sceneToLoad, platform::LoadSceneMode::Additive);
    while (!op->isDone) {
        if (auto* bar = progressBar())
            bar->UpdateProgress(op->progress, 0.5f, 0.8f);
        co_await platform::NextFrameAsync();
        if (!self)
            co_return;
    }
    co_await platform::DelayFrame(10);
    // Waits until every scene in the manager reports loaded. The loop uses no members, so the Ref
    // is tested only after it.
    while (true) {
        bool all = true;
        for (int i = 0; i < platform::SceneManager::sceneCount(); ++i)
            all = all && platform::SceneManager::GetSceneAt(i)->isLoaded();
        if (all)
            break;
        co_await platform::NextFrameAsync();
    }
    if (!self)
        co_return;
    co_await Hide();
    if (!self)
        co_return;
    platform::SceneManager::UnloadSceneAsync(gameObject()->scene()->name());
}

platform::Task<> LoadingSceneHandler::Hide() {
    platform::Ref<LoadingSceneHandler> self(this);
    // `self` is tested first because canvasGroup() uses the object. Alpha drops by 2 per second,
    // so a full fade takes about half a second.
    while (self && canvasGroup() && canvasGroup()->alpha > 0) {
        canvasGroup()->alpha -= 2 * static_cast<float>(platform::Time::deltaTime);
        co_await platform::NextFrameAsync();
    }
}
