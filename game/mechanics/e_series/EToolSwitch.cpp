/*
 * Switches tool variants by their renderers alone, leaving the objects active.
 */
#include "game/mechanics/e_series/EToolSwitch.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/render/Renderer.h"

void EToolSwitch::ChangeMyTool(const std::vector<platform::Ref<platform::GameObject>>& tools) {
    auto manager = KUVO_SceneManager::_instance;
    // Without a scene manager the first variant is chosen.
    int index = manager ? manager->choosenRWIndex : 0;
    // Tested before anything is hidden, so a bad index keeps the current variant visible.
    if (index < 0 || index >= static_cast<int>(tools.size()))
        return;
    for (const auto& tool : tools)
        if (auto renderer = tool->GetComponent<platform::Renderer>())
            renderer->SetEnabled(false);
    if (auto renderer = tools[static_cast<std::size_t>(index)]->GetComponent<platform::Renderer>())
        renderer->SetEnabled(true);
}
