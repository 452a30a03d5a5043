/*
 * Supplies E levels with a hint manager, a progress bar and camera poses. The bar reuses the
 * shared fill image inside a frame of its own.
 */
#include "content/shared/ELevelBuild.h"

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "platform/ui/Canvas.h"

namespace content::scene {

using namespace platform;
using namespace content::ui;

ETutorialManager* ETutorial(Transform* level, Transform* canvas, const std::vector<ETutorialManager::POS>& entries) {
    auto* hints = GameObject::Create("ETutorial", level)->AddComponent<ETutorialManager>();
    hints->canvas = canvas->gameObject()->GetComponent<Canvas>();
    // Each entry sets only the position and keeps the other stage defaults; the list order is
    // preserved.
    for (auto pos : entries) {
        ETutorialManager::STAGE entry;
        entry.pos = pos;
        hints->stages.push_back(entry);
    }
    return hints;
}

Image* EFillBar(Transform* canvas, const std::string& name, Color fillColor) {
    auto* frame = Panel(name, canvas, {600, 50}, {0, 700});
    Picture(frame, {0, 0, 0, 0.4f});
    auto* fill = BarFill(frame->transform(), fillColor);
    // Only the frame is switched off, so showing it reveals the fill too.
    frame->SetActive(false);
    return fill;
}

Transform* EFillBarFrame(Transform* canvas, const std::string& name, Color fillColor) {
    // Relies on the fill being a direct child of the frame.
    return EFillBar(canvas, name, fillColor)->transform()->parent();
}

Camera* EReferenceCamera(const std::string& name, Transform* level, Vector3 position, Vector3 euler, float fov) {
    auto* camera = Node(name, level, position, euler)->AddComponent<Camera>();
    camera->fieldOfView = fov;
    // Disabled so that it holds a pose and a field of view without drawing.
    camera->SetEnabled(false);
    return camera;
}

} // namespace content::scene
