/*
 * Puts a text component on a fresh panel and sets it to ignore pointer hits, so a caption never
 * takes the taps meant for what lies under it.
 */
#include "content/scenes/SceneWidgets.h"

namespace content::widgets {

platform::Text* Label(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                      platform::Vector2 position, const std::string& text, float fontSize) {
    auto* label = ui::Panel(name, parent, size, position)->AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
}

} // namespace content::widgets
