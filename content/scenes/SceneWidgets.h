/*
 * Builds captioned buttons from code: a panel gets a coloured image, a click handler and, when
 * there is text, a label as its child. The button is a template so that a lambda can be passed
 * straight in.
 */
#pragma once

#include <string>

#include "content/shared/UiBuild.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Labels and buttons of the authored canvases.
namespace content::widgets {

platform::Text* Label(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                      platform::Vector2 position, const std::string& text, float fontSize = 48);

template <class F>
platform::GameObject* MakeButton(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                                 platform::Vector2 position, const std::string& text, platform::Color color,
                                 F onClick) {
    auto* go = ui::Panel(name, parent, size, position);
    go->AddComponent<platform::Image>()->color = color;
    go->AddComponent<platform::Button>()->onClick.Add(std::move(onClick));
    // An empty text gives a button with no "Text" child at all.
    if (!text.empty())
        Label("Text", go->transform(), size, {0, 0}, text, 44);
    return go;
}

} // namespace content::widgets
