/*
 * Shows one marker per stage of the running level, taking the stage count and index from the scene
 * manager. A reset returns the markers to their upcoming look, shows as many as there are stages
 * and then applies the current progress through SetPanel.
 */
#include "game/ui/StagesBar.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void StagesBar::OnEnable() {
    SetPanelReset();
}

void StagesBar::GetStageInfos() {
    SetPanelReset();
}

void StagesBar::SetPanelReset() {
    auto manager = KUVO_SceneManager::_instance;
    if (!barparent || !manager)
        return;
    int count = barparent->childCount();
    for (int i = 0; i < count; ++i) {
        auto* marker = barparent->GetChild(i);
        SetMarker(marker, 0.5f, false);
        marker->gameObject()->SetActive(false);
    }
    // Stages beyond the number of markers in the scene get none.
    for (int i = 0; i < manager->currentstageCount && i < count; ++i)
        barparent->GetChild(i)->gameObject()->SetActive(true);
    SetPanel();
}

// Later stages are half transparent, the current one is opaque, and earlier ones are opaque with
// the done mark. At index 1 of 3, marker 0 is done, 1 is current and 2 is faded.
void StagesBar::SetPanel() {
    auto manager = KUVO_SceneManager::_instance;
    if (!barparent || !manager)
        return;
    int count = barparent->childCount();
    int current = manager->currentStageIndex;
    for (int i = 0; i < count && i < manager->currentstageCount; ++i) {
        if (i > current)
            SetMarker(barparent->GetChild(i), 0.5f, false);
        else if (i == current)
            SetMarker(barparent->GetChild(i), 1.0f, false);
        else
            SetMarker(barparent->GetChild(i), 1.0f, true);
    }
}

// True from the last stage on: with 3 stages, index 2 gives 3 >= 3.
bool StagesBar::StageCompleted() {
    auto manager = KUVO_SceneManager::_instance;
    return manager->currentStageIndex + 1 >= manager->currentstageCount;
}

// Child 0 is the done mark and child 1 a second image that fades together with the marker.
void StagesBar::SetMarker(platform::Transform* marker, float alpha, bool done) {
    if (auto image = marker->gameObject()->GetComponent<platform::Image>())
        image->color.a = alpha;
    if (marker->childCount() > 1)
        if (auto second = marker->GetChild(1)->gameObject()->GetComponent<platform::Image>())
            second->color.a = alpha;
    if (marker->childCount() > 0)
        marker->GetChild(0)->gameObject()->SetActive(done);
}
