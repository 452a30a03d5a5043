#include "content/levels/adm7.h"

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm7/ADM7Macun.h"
#include "game/mechanics/a_series/adm7/SceneManagerADM7.h"
#include "game/mechanics/shared/ADM7Movable.h"
#include "game/mechanics/shared/ADM7MovePlane.h"
#include "game/mechanics/shared/ADM7TouchController.h"
#include "game/mechanics/shared/DragDrop.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// The squeeze clip; 0.68 of it marks the end of the squeeze.
constexpr float SqueezeLength = 1;
constexpr float TubeHeight = 0.03f;
// The tube slides this far to the world's left once squeezed; the cap waits in front of its new place.
constexpr float Aside = -0.5f;
const Color Paste{0.95f, 0.95f, 1, 1};

// The tube lies along its local x, the mouth at +x; its trigger at the mouth reaches down to the table.
GameObject* BuildTube(Transform* level) {
    auto* tube = Node("Tube", level, {0.7f, TubeHeight, -0.3f}, {0, 20, 0});
    Shape("Body", tube->transform(), PrimitiveKind::Cylinder, {0.05f, 0.16f, 0.05f}, Vec3::zero, {0.3f, 0.6f, 0.9f, 1},
          {0, 0, 90});
    Shape("Nozzle", tube->transform(), PrimitiveKind::Cylinder, {0.02f, 0.02f, 0.02f}, {0.09f, 0, 0}, Paste,
          {0, 0, 90});
    // Squeezed, the body flattens along the tube.
    AddClipPlayer(tube, "Squeeze", SqueezeLength, WrapMode::Once, "Body",
                  {{ClipProperty::LocalScale(0), Line(SqueezeLength, 1, 0.45f)}}, true);
    // On the layer rays skip, so the table under the mouth stays the surface the cap follows.
    tube->SetLayer(2);
    Box(tube, {0.07f, 0.08f, 0.07f}, {0.11f, -0.005f, 0}, true);
    tube->AddComponent<ADM7Macun>();
    return tube;
}

} // namespace

void BuildADM7(GameObject& root) {
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneManagerADM7>();
    root.AddComponent<DragDrop>();
    manager->myCamera = LevelCamera(level, "ADM7Camera", {0, 0.5f, 0.5f}, {45, 180, 0});
    manager->cameraGamePlayPos = Node("CameraSqueeze", level, {0, 0.45f, 0.45f}, {45, 180, 0})->transform();
    manager->cameraKapakPos = Node("CameraCap", level, {Aside, 0.45f, 0.5f}, {45, 180, 0})->transform();
    manager->cameraFinPos = Node("CameraEnd", level, {Aside, 0.35f, 0.35f}, {40, 180, 0})->transform();

    auto* table =
        Shape("Table", level, PrimitiveKind::Box, {1.6f, 0.02f, 1.2f}, {0, -0.01f, 0}, {0.95f, 0.9f, 0.85f, 1});
    Box(table, {1.6f, 0.02f, 1.2f});
    table->AddComponent<ADM7MovePlane>();

    auto* tube = BuildTube(level);
    manager->macun = tube->transform();
    manager->macunStartPos = Node("TubeAtWork", level, {-0.05f, TubeHeight, 0})->transform();
    manager->kapakSonPos = Node("CapSeat", tube->transform(), {0.105f, 0, 0})->transform();
    auto* strand = Shape("Strand", level, PrimitiveKind::Sphere, {0.03f, 0.012f, 0.03f}, {0.7f, 0.006f, -0.2f}, Paste);
    manager->akanKrem = strand->transform();
    manager->akanKremStartPos = Node("StrandAtWork", level, {0.12f, 0.006f, 0})->transform();

    // The cap lies on its side, its up axis along the tube's, in front of where the tube ends up.
    auto* cap = Shape("Cap", level, PrimitiveKind::Cylinder, {0.03f, 0.025f, 0.03f}, {Aside + 0.02f, 0.015f, 0.16f},
                      {0.95f, 0.95f, 0.95f, 1}, {0, 0, -90});
    Box(cap, {0.03f, 0.025f, 0.03f});
    KinematicBody(cap);
    cap->AddComponent<ADM7Movable>();
    manager->kapak = cap->transform();

    auto* canvas = LevelCanvas(level, "ADM7Canvas");
    TouchPanel(canvas)->AddComponent<ADM7TouchController>();
    manager->idle.hints = {HintHand("PressHint", canvas, {0, -200}), HintHand("CapHint", canvas, {0, -100})};
}

} // namespace content
