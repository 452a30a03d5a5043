#pragma once

#include <string>

#include "framework/ui/ProgressBar.h"
#include "platform/engine/Behaviour.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"

// The loading screen: start-up progress on the first half of the bar, then the game scene loaded
// additively, a fade-out, and the start scene unloaded.
class LoadingSceneHandler : public platform::Behaviour {
public:
    std::string sceneToLoad;

    platform::CanvasGroup* canvasGroup();
    UI::ProgressBar* progressBar();

    void Start() override;
    void OnDestroy() override;
    void UpdateZorvFrameworkProgress(float percentage);
    platform::Task<> LoadScene();
    platform::Task<> Hide();

private:
    platform::Task<> Run();
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UI::ProgressBar> _progressBar;
    platform::EventHandle listener_ = 0;
};
