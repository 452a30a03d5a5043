/*
 * Puts together a box-brushing level in code: shapes, triggers, camera anchors and the touch panel
 * are made as nodes under the root and wired into the scene manager's fields. BuildADM5 builds the
 * boxes, the brush and the interface in that order. The order matters, because the interface reads
 * the brush and the start pose that BuildBrush stores in the manager. The dirt, touch surface,
 * drag circle and start pose all take their height from BoxTop.
 */
#include "content/levels/adm5.h"

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm5/ADM5TouchLimit.h"
#include "game/mechanics/a_series/adm5/FircaADM5.h"
#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"
#include "game/mechanics/a_series/adm5/WallChecker.h"
#include "game/mechanics/shared/ADM5FillBar.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// The layer of the box top the panel's ray meets.
constexpr int TouchLayer = 8;
constexpr int ToolSlots = 3;
// The pieces always left on the box.
constexpr int PiecesLeft = 5;
// Half the dirty box's height of 0.06, since the box is centred on its node; a change to that
// height has to be made here too.
constexpr float BoxTop = 0.03f;
constexpr int PiecesPerRow = 6;

// The dirty box with its dirt pieces, and the clean box that replaces it, all under `kutu`.
Transform* BuildBoxes(Transform* level, int pieces, SceneManagerADM5& manager, Transform*& cleanChecker) {
    auto* kutu = Node("Box", level, Vec3::zero);
    Shape("DirtyBox", kutu->transform(), PrimitiveKind::Box, {0.26f, 0.06f, 0.2f}, Vec3::zero, {0.6f, 0.5f, 0.4f, 1})
        ->AddComponent<WallChecker>();
    auto* paint = Shape("Dirt", kutu->transform(), PrimitiveKind::Box, {0.25f, 0.002f, 0.19f}, {0, BoxTop, 0},
                        {0.4f, 0.32f, 0.25f, 0.8f});
    manager.paintObject = paint;
    auto* checker = Node("DirtPieces", kutu->transform(), Vec3::zero);
    for (int i = 0; i < pieces; ++i) {
        // Six columns run from x -0.1 to 0.1 and five rows from z -0.07 to 0.07: piece 8 is column
        // 2, row 1, at (-0.02, -0.035). The row wraps after five, so a 31st piece would lie
        // exactly on the first.
        float x = -0.1f + 0.04f * static_cast<float>(i % PiecesPerRow);
        float z = -0.07f + 0.035f * static_cast<float>((i / PiecesPerRow) % 5);
        auto* piece = Shape("Piece" + std::to_string(i), checker->transform(), PrimitiveKind::Box,
                            {0.02f, 0.004f, 0.02f}, {x, BoxTop + 0.002f, z}, {0.3f, 0.22f, 0.15f, 1});
        Box(piece, {0.02f, 0.004f, 0.02f});
    }
    cleanChecker = checker->transform();

    auto* clean = Shape("CleanBox", kutu->transform(), PrimitiveKind::Box, {0.26f, 0.06f, 0.2f}, Vec3::zero,
                        {0.95f, 0.8f, 0.85f, 1});
    // The lid's hinge runs along the box's back edge; it shuts by turning to −90 about z.
    auto* hinge = Node("LidHinge", clean->transform(), {-0.13f, BoxTop, 0});
    // With the hinge at 0 the lid stands upright, its centre 0.13 above the edge. At -90 about z
    // that offset turns into +0.13 along x, half the box's width of 0.26, which centres the lid
    // over the box.
    Shape("Lid", hinge->transform(), PrimitiveKind::Box, {0.26f, 0.01f, 0.2f}, {0, 0.13f, 0}, {0.95f, 0.75f, 0.8f, 1},
          {0, 0, -90});
    clean->SetActive(false);
    manager.cleanObject = clean;
    manager.cleanKapak = hinge->transform();
    return kutu->transform();
}

FircaADM5* BuildBrush(Transform* level, int tools, SceneManagerADM5& manager) {
    // The brush's origin is its bristles' tip; its trigger sweeps the box top.
    auto* brush = Node("Brush", level, {0.35f, 0.15f, 0.1f}, {0, 0, 20});
    KinematicBody(brush);
    // At the working height of 0.034 this radius spans y 0.009 to 0.059, so the dirt, lying from
    // 0.03 to 0.034, is within its reach.
    Sphere(brush, 0.025f, true);
    const Color handles[ToolSlots] = {{0.55f, 0.35f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.9f, 0.75f, 0.2f, 1}};
    for (int i = 0; i < tools; ++i) {
        auto* tool = Node("Brush" + std::to_string(i), brush->transform(), Vec3::zero);
        Shape("Bristles", tool->transform(), PrimitiveKind::Box, {0.05f, 0.02f, 0.03f}, {0, 0.01f, 0},
              {0.95f, 0.95f, 0.9f, 1});
        Shape("Handle", tool->transform(), PrimitiveKind::Cylinder, {0.02f, 0.12f, 0.02f}, {0, 0.08f, 0},
              handles[i % ToolSlots]);
        // Brushing: the bristles sway from side to side.
        AddClipPlayer(
            tool, "Brushing" + std::to_string(i), 0.4f, WrapMode::Loop, "Bristles",
            {{ClipProperty::LocalEulerAngles(2), AnimationCurve{{0, -12, 0, 0}, {0.2f, 12, 0, 0}, {0.4f, -12, 0, 0}}}},
            true);
        tool->SetActive(i == 0);
        manager.tools.emplace_back(tool);
    }
    auto* dust = Node("Dust", brush->transform(), Vec3::zero);
    Particles(dust, {0.5f, 0.4f, 0.3f, 1}, false);
    auto* firca = brush->AddComponent<FircaADM5>();
    firca->particleToz = dust;
    manager.firca = brush->transform();
    // Beside the dirt (its pieces reach x 0.11, the trigger 0.025 around the tip): the brush takes no piece before
    // the finger moves it.
    manager.fircaGamePos = Node("BrushAtWork", level, {0.15f, BoxTop + 0.004f, 0})->transform();
    return firca;
}

void BuildInterface(Transform* level, SceneManagerADM5& manager, FircaADM5& brush) {
    auto* canvas = LevelCanvas(level, "ADM5Canvas");
    auto* panel = TouchPanel(canvas);
    auto* limit = panel->AddComponent<ADM5TouchLimit>();
    limit->SetEnabled(false);
    limit->centerPoint = Node("BrushingCentre", level, {0, BoxTop + 0.004f, 0})->transform();
    // The circle has to hold the brush's start pose, 0.15 from the centre, and the dirt's
    // outermost corner at (0.11, 0.08), about 0.136 away.
    limit->radius = 0.16f;
    // A mask has one bit per layer, so layer 8 becomes 256; the plain number 8 would select layer
    // 3.
    limit->maskOffset = 1 << TouchLayer;
    limit->objectToMove = brush.gameObject();
    limit->movespeed = 15;
    limit->xDir = true;
    limit->zDir = true;
    limit->initialpositionsForObject = manager.fircaGamePos;
    manager.tchPanel = panel;

    auto* barObject = LevelBarObject(canvas);
    auto* fill = AddLevelBarImages(barObject->transform(), {0.5f, 0.8f, 1, 1}).fill;
    barObject->AddComponent<ADM5FillBar>()->fillBar = fill;

    manager.tutorial = HintHand("BrushHint", canvas, {0, -100});
}

} // namespace

void BuildADM5(GameObject& root, const ADM5Counts& counts) {
    // At least one piece must be left to brush: 5 pieces are refused, 6 leave one, and the
    // authored 30 leave 25. Both checks come before the first AddComponent, so a refused level
    // leaves the root as it was.
    if (counts.pieces <= PiecesLeft)
        throw LevelBuildError(ADM5PrefabName, "the brush leaves " + std::to_string(PiecesLeft) +
                                                  " dirt pieces, so the box needs more, but the level has " +
                                                  std::to_string(counts.pieces));
    LevelBuildError::RequireExactly(ADM5PrefabName, "the tool panel", ToolSlots, "brushes", counts.tools);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneManagerADM5>();
    manager->myCamera = LevelCamera(level, "ADM5Camera", {0, 0.5f, 0.5f}, {45, 180, 0});
    manager->cameraFirstPos = Node("CameraBrushing", level, {0, 0.5f, 0.5f}, {45, 180, 0})->transform();
    manager->cameraFinPos = Node("CameraEnd", level, {-0.1f, 0.45f, 0.55f}, {40, 180, 0})->transform();

    auto* surface = Node("BoxTopSurface", level, {0, BoxTop, 0});
    surface->SetLayer(TouchLayer);
    // The plate has a collider but no mesh. It reaches 0.5 from the centre, so a ray still meets
    // it across the whole drag circle, whose radius of 0.16 runs past the box's edge at 0.13.
    Box(surface, {1, 0.002f, 1});

    Transform* cleanChecker = nullptr;
    manager->kutu = BuildBoxes(level, counts.pieces, *manager, cleanChecker);
    manager->kutuLastPos = Node("BoxEnd", level, {-0.1f, 0, 0.05f}, {0, 20, 0})->transform();
    auto* sparkle = Node("CleanSparkle", level, {0, 0.1f, 0});
    Particles(sparkle, Color::white(), true);
    sparkle->SetActive(false);
    manager->cleanSparkle = sparkle;

    auto* brush = BuildBrush(level, counts.tools, *manager);
    brush->cleanChecker = cleanChecker;
    BuildInterface(level, *manager, *brush);
}

void BuildADM5(GameObject& root) {
    BuildADM5(root, {});
}

} // namespace content
