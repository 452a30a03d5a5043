/*
 * Provides the camera, canvas, touch area, fill bar and hint hand that levels are assembled from.
 * The bar is built in layers: a bare object, then a bar component on it, then a background and a
 * fill whose images are handed to that component. The fill helper also works alone, for bars with
 * their own frame.
 */
#include "content/shared/LevelBuild.h"

#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace content::scene {

using namespace platform;
using namespace content::ui;

Transform* LevelCamera(Transform* level, const std::string& name, Vector3 position, Vector3 euler) {
    // If a main camera exists, it is returned as it stands and the name and pose arguments go
    // unused.
    if (auto main = Camera::main())
        return main->transform();
    auto* own = Node(name, level, position, euler);
    own->SetTag("MainCamera");
    own->AddComponent<Camera>();
    return own->transform();
}

Transform* LevelCanvas(Transform* level, const std::string& name) {
    auto* canvasObject = GameObject::CreateUI(name, level);
    // Below zero, so canvases with a higher order draw over the level's own.
    canvasObject->AddComponent<Canvas>()->sortingOrder = -1;
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    return canvasObject->transform();
}

GameObject* TouchPanel(Transform* canvas, const std::string& name) {
    auto* panel = FullScreen(name, canvas);
    // Fully transparent, yet the image gives the panel something for pointer events to hit.
    panel->AddComponent<Image>()->color = Color::clear();
    return panel;
}

GameObject* LevelBarObject(Transform* canvas) {
    return Panel("FillBar", canvas, {600, 50}, {0, 540});
}

void WireLevelBar(FillBar& bar, Color fillColor) {
    auto images = AddLevelBarImages(bar.transform(), fillColor);
    bar.fillImageBg = images.background;
    bar.fillImage = images.fill;
}

LevelBarImages AddLevelBarImages(Transform* bar, Color fillColor) {
    // Created before the fill so that it lies behind it.
    auto* background = Picture(Panel("Background", bar, {600, 50}, {0, 0}), {0, 0, 0, 0.4f});
    return {background, BarFill(bar, fillColor)};
}

Image* BarFill(Transform* frame, Color fillColor) {
    // At 590 by 40 inside 600 by 50, it leaves a border of 5 on every side.
    auto* fill = Picture(Panel("Fill", frame, {590, 40}, {0, 0}), fillColor);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    return fill;
}

FillBarAMCH1* LevelFillBar(Transform* canvas, Color fillColor) {
    auto* bar = LevelBarObject(canvas)->AddComponent<FillBarAMCH1>();
    WireLevelBar(*bar, fillColor);
    return bar;
}

GameObject* HintHand(const std::string& name, Transform* parent, Vector2 at) {
    auto* hand = Panel(name, parent, {160, 160}, at);
    Picture(hand, {1, 1, 1, 0.9f});
    hand->SetActive(false);
    return hand;
}

} // namespace content::scene
