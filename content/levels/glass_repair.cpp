/*
 * Assembles the glass repair level as a tree of objects and hands the pieces to one Eamanager
 * component on the root. The public builder checks the counts, makes the cameras, canvas and touch
 * component, and only then runs the stage builders. That order matters: BuildCloth writes into the
 * touch component, and the touch component needs the pane that BuildPane stores in the manager.
 * The tools and their markers start inactive, and nothing here switches them on.
 */
#include "content/levels/glass_repair.h"

#include <cmath>
#include <numbers>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/glass_repair/Cloth_ea.h"
#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/mechanics/ea_gg_series/glass_repair/Glue_ea.h"
#include "game/mechanics/ea_gg_series/glass_repair/Hammer_ea.h"
#include "game/mechanics/ea_gg_series/glass_repair/Newglass_ea.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// 31: what the hammer strikes and the glue takes; the rest are the surfaces the finger's rays meet.
constexpr int StrikeLayer = 31;
constexpr int WipeLayer = 8;
constexpr int FrameLayer = 9;
constexpr int PaneDragLayer = 10;
constexpr float PaneSize = 1;
// The planes the tools move on, in front of the pane (the camera looks along +z).
constexpr float ClothZ = -0.05f;
// Smaller z is nearer the camera, so from front to back come the new pane at -0.1, the cloth at
// -0.05, the glue at -0.03 and the pane itself at 0.
constexpr float GlueZ = -0.03f;
constexpr float NewPaneZ = -0.1f;

// The shard count is measured against the manager's own HitsToFinish, so a change of that constant
// reaches this check too. It runs before anything is built, so refused counts leave the root
// untouched.
void Refuse(const GlassRepairCounts& counts) {
    LevelBuildError::Require(GlassRepairPrefabName, "the hammer", Eamanager::HitsToFinish, "shards", counts.shards);
    LevelBuildError::Require(GlassRepairPrefabName, "the cloth", 1, "dirt markers", counts.clothMarkers);
    LevelBuildError::Require(GlassRepairPrefabName, "the glue", 1, "glue markers", counts.glueMarkers);
}

// A grid of `count` cells over the pane, `side` cells a row.
Vector3 Cell(int i, int count, float span, float z) {
    // The smallest square grid that holds all cells, filled row by row from the upper left. For 9
    // cells over a span of 1 the side is 3 and the pitch 1/3, so cell 0 sits at (-0.333, 0.333).
    // For 12 cells the side is 4 and the last row stays empty.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    float pitch = span / static_cast<float>(side);
    return {-span / 2 + pitch * (static_cast<float>(i % side) + 0.5f),
            span / 2 - pitch * (static_cast<float>(i / side) + 0.5f), z};
}

void BuildPane(Transform* level, Eamanager& m, const GlassRepairCounts& counts) {
    // The frame, the dirt and the shards hang under the glass, so they follow it when it moves.
    auto* glass =
        Shape("Glass", level, PrimitiveKind::Box, {PaneSize, PaneSize, 0.01f}, Vec3::zero, {0.75f, 0.85f, 0.9f, 0.6f});
    glass->SetLayer(StrikeLayer);
    m.Glass = glass->transform();
    m.Glasscollider = Box(glass, {PaneSize, PaneSize, 0.01f});
    auto* frame = Shape("Frame", glass->transform(), PrimitiveKind::Box, {PaneSize + 0.1f, PaneSize + 0.1f, 0.01f},
                        {0, 0, 0.01f}, {0.45f, 0.3f, 0.2f, 1});
    frame->SetLayer(FrameLayer);
    Box(frame, {PaneSize + 0.1f, PaneSize + 0.1f, 0.01f});
    auto* dirt = Shape("Dirt", glass->transform(), PrimitiveKind::Box, {PaneSize, PaneSize, 0.002f}, {0, 0, -0.008f},
                       {0.5f, 0.45f, 0.35f, 0.5f});
    // The manager gets the renderer of the dirt sheet here, not that of the glass itself.
    m.Glassrender = dirt->GetComponent<Renderer>();

    m.Pinesroot = Node("Pines", glass->transform(), Vec3::zero)->transform();
    // Has to round the same way as Cell, or the shards would overlap or leave wide gaps. With 9
    // shards a cell is 0.333 wide and a shard 0.317, which leaves a seam of about 0.017.
    float cell = PaneSize / std::ceil(std::sqrt(static_cast<float>(counts.shards)));
    for (int i = 0; i < counts.shards; ++i) {
        auto* shard = Shape("Pine", m.Pinesroot.Get(), PrimitiveKind::Box, {cell * 0.95f, cell * 0.95f, 0.02f},
                            Cell(i, counts.shards, PaneSize, -0.02f), {0.8f, 0.9f, 1, 0.8f});
        shard->SetLayer(StrikeLayer);
        Box(shard, {cell * 0.95f, cell * 0.95f, 0.02f});
        KinematicBody(shard);
    }
    m.Defaultmaterial = std::make_shared<Material>("LooseShard");
    m.Defaultmaterial->SetColor({0.7f, 0.8f, 0.9f, 1});
    m.Glascolor1 = {1, 0.6f, 0.6f, 1};
    m.Glascolor2 = {0.8f, 0.9f, 1, 1};

    // These poses hang under the level and not under the glass, so they stay put while the glass
    // moves. The two shake poses share one position and differ by 25 degrees about z.
    m.Glass_target1 = Node("PaneWork", level, Vec3::zero)->transform();
    m.Glass_target2 = Node("PaneShakeAt", level, {0, 0.1f, 0})->transform();
    m.Glass_target3 = Node("PaneShakeTurn", level, {0, 0.1f, 0}, {0, 0, 25})->transform();
    m.Glass_target4 = Node("PaneDone", level, {0, 0.05f, 0})->transform();
}

void BuildHammers(Transform* level, Eamanager& m) {
    auto* hammer = Node("Hammer", level, {0.7f, -0.7f, -0.4f});
    KinematicBody(hammer);
    auto* swing = hammer->AddComponent<Hammer_ea>();
    // Layer 31 is the sign bit of an int. The shift gives a negative number, but as a mask it
    // still has just that one bit set.
    swing->Stage1Mask = LayerMask(1 << StrikeLayer);
    swing->Hammerparent = hammer->transform();
    swing->DamageSpeed = 8;
    swing->Damgebackspeed = 8;
    swing->Force = 300;
    swing->Radius = 0.5f;
    swing->Upwards = 0.2f;
    const Color heads[] = {{0.6f, 0.6f, 0.65f, 1}, {0.85f, 0.3f, 0.3f, 1}, {0.95f, 0.8f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        auto* variant = Node("Hammer" + std::to_string(i + 1), hammer->transform(), Vec3::zero);
        auto* head =
            Shape("Head", variant->transform(), PrimitiveKind::Box, {0.14f, 0.08f, 0.08f}, Vec3::zero, heads[i]);
        Box(head, {0.14f, 0.08f, 0.08f}, Vec3::zero, true);
        Shape("Handle", variant->transform(), PrimitiveKind::Box, {0.03f, 0.3f, 0.03f}, {0, -0.18f, 0},
              {0.5f, 0.35f, 0.2f, 1});
        variant->SetActive(i == 0);
    }
    hammer->SetActive(false);
    m.Hammer = hammer->transform();
}

void BuildCloth(Transform* level, Eamanager& m, Eatouch_new& touch, const GlassRepairCounts& counts) {
    auto* plane = Node("WipePlane", level, {0, 0, ClothZ});
    plane->SetLayer(WipeLayer);
    Box(plane, {3, 3, 0.001f});
    plane->SetActive(false);
    m.Touchplane = plane;

    Vector3 start{0.7f, -0.7f, ClothZ};
    auto* target = Node("ClothTarget", level, start);
    auto* cloth = Shape("Cloth", level, PrimitiveKind::Box, {0.22f, 0.22f, 0.03f}, start, {0.3f, 0.6f, 0.95f, 1});
    Box(cloth, {0.22f, 0.22f, 0.03f});
    KinematicBody(cloth);
    cloth->AddComponent<Cloth_ea>()->Target = target->transform();
    cloth->SetActive(false);
    m.Cloth = cloth->transform();

    auto* markers = Node("Dirt", level, Vec3::zero);
    for (int i = 0; i < counts.clothMarkers; ++i) {
        // The grid spans 0.8 of the pane, which keeps the boxes inside its edge: with 12 markers
        // the outermost centre is at 0.3 and its box ends at 0.35.
        auto* marker = Node("Trigger", markers->transform(), Cell(i, counts.clothMarkers, PaneSize * 0.8f, -0.02f));
        Box(marker, {0.1f, 0.1f, 0.1f}, Vec3::zero, true);
    }
    markers->SetActive(false);
    m.Clothtriggerparent = markers;

    // The touch component is given the target to move, not the cloth. Cloth_ea holds the same
    // target, which is the link between finger and cloth.
    touch.objectToMove = target;
    touch.initialpositionsForObject = plane->transform();
}

void BuildGlue(Transform* level, Eamanager& m, const GlassRepairCounts& counts) {
    auto* plane = Node("GluePlane", level, {0, 0, GlueZ});
    // Shares the wipe plane's layer, so one touch mask serves both. With both planes active a ray
    // from the camera would meet the wipe plane first, as it lies nearer.
    plane->SetLayer(WipeLayer);
    Box(plane, {3, 3, 0.001f});
    plane->SetActive(false);
    m.Glueplane = plane;

    auto* markers = Node("GlueMarkers", level, Vec3::zero);
    for (int i = 0; i < counts.glueMarkers; ++i) {
        // Spreads the markers evenly on a circle. With 8 of them the step is 45 degrees, so marker
        // 2 sits at (0, 0.28), and neighbours are about 0.21 apart, clear of each other's 0.04
        // radius.
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(counts.glueMarkers);
        auto* marker = Node("GlueTrigger", markers->transform(), {0.28f * std::cos(a), 0.28f * std::sin(a), GlueZ});
        marker->SetLayer(StrikeLayer);
        Sphere(marker, 0.04f, true);
    }
    markers->SetActive(false);
    m.GlueTrigger = markers;

    // Its down vector looks into the frame.
    auto* glue = Shape("Glue", level, PrimitiveKind::Box, {0.05f, 0.12f, 0.05f}, {0.3f, -0.3f, GlueZ},
                       {0.95f, 0.95f, 0.9f, 1}, {-90, 0, 0});
    Box(glue, {0.05f, 0.12f, 0.05f}, Vec3::zero, true)->SetEnabled(false);
    KinematicBody(glue);
    auto* trail =
        Shape("Trail", glue->transform(), PrimitiveKind::Sphere, Vector3(0.03f), Vec3::zero, {1, 1, 0.85f, 1});
    trail->SetActive(false);
    auto* nozzle = glue->AddComponent<Glue_ea>();
    // Only the frame, which lies behind the glass, is in this mask, so the glass and the shards in
    // front of it don't count as hits.
    nozzle->Stage2Mask = LayerMask(1 << FrameLayer);
    nozzle->Trail = trail;
    nozzle->Myanim = AnimatorBuild().Bool("once").State("Idle", nullptr, true).AddTo(glue);
    glue->SetActive(false);
    m.Glue = glue;
    m.Trailobj = trail;
}

void BuildNewPane(Transform* level, Eamanager& m) {
    auto* drag = Node("PaneDragPlane", level, {0, 0, NewPaneZ});
    drag->SetLayer(PaneDragLayer);
    Box(drag, {4, 4, 0.001f});
    // Seated at scale (0.99, 3.1, 0.99), where its mesh matches the frame.
    const Vector3 seated{0.99f, 3.1f, 0.99f};
    auto* pane = Node("Newglass", level, {0.9f, -0.9f, NewPaneZ});
    pane->transform()->SetLocalScale(seated * 0.6f);
    // Dividing by the seated scale cancels it: 3.1 times 1 / 3.1 gives a height of PaneSize once
    // seated. Until then the 0.6 factor shows the pane at 0.6 by 0.6.
    Vector3 mesh{PaneSize / seated.x, PaneSize / seated.y, 0.01f / seated.z};
    Shape("NewPane", pane->transform(), PrimitiveKind::Box, mesh, Vec3::zero, {0.85f, 0.95f, 1, 0.5f});
    Box(pane, {mesh.x, mesh.y, 0.04f});
    pane->AddComponent<Newglass_ea>()->Stage3Mask = LayerMask(1 << PaneDragLayer);
    pane->SetActive(false);
    m.Newglass = pane;
    auto* sparkle = Node("ClearEffects", level, {0, 0, -0.1f});
    Particles(sparkle, {1, 1, 1, 1}, true);
    sparkle->SetActive(false);
    m.Cleareffects = sparkle;
}

} // namespace

void BuildGlassRepair(GameObject& root, const GlassRepairCounts& counts) {
    Refuse(counts);
    Transform* level = root.transform();
    auto* m = root.AddComponent<Eamanager>();
    m->Shadow_Distance = 6;
    m->TutorialTime = 1;
    m->Cam = LevelCamera(level, "GlassCamera", {0, 0.3f, -3}, {5, 0, 0})->gameObject()->GetComponent<Camera>();
    m->Camera_target1 = Node("CameraHammer", level, {0, 0, -1.8f})->transform();
    m->Cameratarget_v2 = Node("CameraCloth", level, {0, 0, -1.6f})->transform();
    m->Camera_target2 = Node("CameraNewPane", level, {0, -0.2f, -2})->transform();
    m->Camera_target3 = Node("CameraDone", level, {0, 0, -2.2f})->transform();
    m->Camera_target_newfinish = Node("CameraFinal", level, {0.6f, 0.2f, -2.6f}, {0, -10, 0})->transform();

    Transform* canvas = LevelCanvas(level, "GlassCanvas");
    auto* touch = TouchPanel(canvas)->AddComponent<Eatouch_new>();
    touch->func = TouchLimitCore::TouchFunc::offset;
    touch->xDir = true;
    touch->yDir = true;
    touch->maskOffset = LayerMask(1 << WipeLayer);
    touch->movespeed = 20;
    // The pane's half diagonal is about 0.707, so a circle of this radius round its centre takes
    // in the corners.
    touch->radius = 0.8f;
    m->Touch = touch;

    BuildPane(level, *m, counts);
    touch->centerPoint = m->Glass;
    BuildHammers(level, *m);
    BuildCloth(level, *m, *touch, counts);
    BuildGlue(level, *m, counts);
    BuildNewPane(level, *m);

    auto character = BuildCharacter("Character", level);
    character.root->transform()->SetLocalPosition({1.4f, -0.8f, 0.5f});
    auto* animator = AnimatorBuild().State("Idle", nullptr, true).AddTo(character.root);
    animator->SetEnabled(false);
    m->Girlsanimation = animator;

    Image* fill = EFillBar(canvas, "GlassBar", {0.5f, 0.8f, 1, 1});
    m->Bar_fil = fill;
    // EFillBar returns just the fill image; its parent is the object to show or hide for the whole
    // bar.
    m->Barparent = fill->transform()->parent()->gameObject();
    m->Tutorial1 = HintHand("HammerHint", canvas, {0, -100});
    m->Tutorial2 = HintHand("WipeHint", canvas, {150, -150});
    m->Tutorial4 = HintHand("PaneHint", canvas, {250, -350});
}

// The empty braces take the defaults: 9 shards, 12 dirt markers and 8 glue markers.
void BuildGlassRepair(GameObject& root) {
    BuildGlassRepair(root, {});
}

} // namespace content
