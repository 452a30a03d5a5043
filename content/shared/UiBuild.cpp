/*
 * Creates interface objects and sets their rectangles through RectOf.
 */
#include "content/shared/UiBuild.h"

namespace content::ui {

using namespace platform;

// The cast is unchecked: the object must have a RectTransform, as those from CreateUI do.
RectTransform* RectOf(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

GameObject* Panel(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    auto* go = GameObject::CreateUI(name, parent);
    RectOf(go)->sizeDelta = size;
    RectOf(go)->anchoredPosition = position;
    return go;
}

GameObject* FullScreen(const std::string& name, Transform* parent) {
    auto* go = GameObject::CreateUI(name, parent);
    RectOf(go)->anchorMin = {0, 0};
    RectOf(go)->anchorMax = {1, 1};
    // With the anchors stretched, sizeDelta is added to the parent's size, so zero keeps the two
    // equal.
    RectOf(go)->sizeDelta = {0, 0};
    return go;
}

Image* Picture(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

} // namespace content::ui
