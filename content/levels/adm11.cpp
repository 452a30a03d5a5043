/*
 * Builds the level in which stickers are peeled off a box and its top is then wiped with a cloth.
 * The requested counts are validated first, then the box and what lies on it are made, then the
 * cloth, and last the touch panel, which needs the cloth's handle. Wiping runs through a chain:
 * the panel moves the handle, the handle carries a target node, and the cloth is told to follow
 * that target. The size constants are shared by the geometry and the reach check, so changing one
 * alters both.
 */
#include "content/levels/adm11.h"

#include <memory>

#include "content/shared/ClothSpots.h"
#include "content/shared/InReach.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/a_series/adm11/ADM11TouchLimits.h"
#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "game/mechanics/a_series/adm11/StickerADM11.h"
#include "game/mechanics/shared/CleanObjects.h"
#include "game/mechanics/shared/Ortu.h"
#include "platform/render/Material.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// The layer of the box top the cloth panel's ray meets.
constexpr int TouchLayer = 8;
// Both the number of cloths the level insists on and the size of the cloth colour table.
constexpr int ToolSlots = 3;
// Half of the 0.08 height BuildADM11 gives the box, so in the box's own frame this is its top
// face. Change the two together.
constexpr float BoxTop = 0.04f;
// The panel keeps the cloth's handle inside this circle around the box's centre.
constexpr float DragRadius = 0.14f;
constexpr float WiperRadius = 0.03f;
constexpr float SpotSize = 0.02f;
// The number of distinct places. BuildStickers wraps its index, so a seventh sticker would lie
// exactly on the first.
constexpr int MaxStickers = 6;
constexpr Vector3 StickerAt[MaxStickers] = {{-0.08f, 0, -0.05f}, {0.07f, 0, -0.06f}, {-0.06f, 0, 0.06f},
                                            {0.08f, 0, 0.05f},   {0, 0, -0.07f},     {0, 0, 0.07f}};

// Spots lie in rows of four across the box top, between the stickers.
Vector3 SpotPosition(int i) {
    // The integer division picks the row: spot 5 is column 1, row 1, at x = -0.03 and z = 0. Rows
    // do not wrap, so a larger count keeps moving towards +z until spots fall out of reach.
    return {-0.09f + 0.06f * static_cast<float>(i % 4), BoxTop + 0.001f, -0.03f + 0.03f * static_cast<float>(i / 4)};
}

int ReachableSpots(int spots) {
    // The farthest a spot's centre may lie and still be touched: 0.14 of drag, 0.03 of cloth and
    // 0.01 of half a spot make 0.18. Spot 0, about 0.095 from the centre, is well inside.
    return InReach(spots, SpotPosition, DragRadius + WiperRadius + SpotSize / 2);
}

void BuildStickers(Transform* box, int stickers) {
    const Color colors[3] = {{0.95f, 0.3f, 0.4f, 1}, {0.3f, 0.7f, 0.95f, 1}, {0.95f, 0.85f, 0.3f, 1}};
    for (int i = 0; i < stickers; ++i) {
        auto* sticker =
            Node("Sticker" + std::to_string(i + 1), box, StickerAt[i % MaxStickers] + Vector3(0, BoxTop + 0.003f, 0));
        Box(sticker, {0.05f, 0.004f, 0.05f});
        // The peel lifts the flap from its far edge.
        auto* hinge = Node("Flap", sticker->transform(), {0, 0, -0.025f});
        // The face is shifted by 0.025 to undo the hinge's offset. It lies centred on the sticker
        // when flat, yet turns about its edge when the hinge rotates.
        Shape("Face", hinge->transform(), PrimitiveKind::Box, {0.05f, 0.002f, 0.05f}, {0, 0, 0.025f}, colors[i % 3]);
        auto* peel = AddClipPlayer(sticker, "Peel", 1, WrapMode::Once, "Flap",
                                   {{ClipProperty::LocalEulerAngles(0), Line(1, 0, -150)}}, true);
        sticker->AddComponent<StickerADM11>()->animObje = peel;
    }
}

struct Cloth {
    GameObject* cloth;
    GameObject* handle;
};

// The cloth is a sibling of the handle rather than its child, and starts exactly where the target
// is, 0.006 above the handle, so it has no distance to catch up at first.
Cloth BuildCloth(Transform* level, const ADM11Counts& counts, SceneManagerADM11& manager) {
    const Vector3 handleStart{0.12f, BoxTop, 0.1f};
    auto* handle = Node("ClothHandle", level, handleStart);
    auto* target = Node("ClothTarget", handle->transform(), {0, 0.006f, 0});
    auto* cloth = Node("Cloth", level, handleStart + Vector3(0, 0.006f, 0));
    KinematicBody(cloth);
    Sphere(cloth, WiperRadius, true);
    const Color colors[ToolSlots] = {{0.9f, 0.9f, 0.95f, 1}, {0.5f, 0.8f, 0.6f, 1}, {0.85f, 0.5f, 0.9f, 1}};
    for (int i = 0; i < counts.tools; ++i) {
        auto* variant = Shape("Cloth" + std::to_string(i), cloth->transform(), PrimitiveKind::Box,
                              {0.06f, 0.01f, 0.06f}, Vec3::zero, colors[i % ToolSlots]);
        // The variants are looks only. The collider and the Ortu sit on the shared parent, so
        // swapping the visible variant leaves the wiping unchanged.
        variant->SetActive(i == 0);
        manager.cleanObjects.emplace_back(variant);
    }
    auto* ortu = cloth->AddComponent<Ortu>();
    ortu->ortuTakipTarget = target->transform();
    ortu->isADM11 = true;
    ortu->noToBeCleaned = counts.noToBeCleaned;
    cloth->SetActive(false);
    return {cloth, handle};
}

void BuildInterface(Transform* level, SceneManagerADM11& manager, GameObject* handle) {
    auto* canvas = LevelCanvas(level, "ADM11Canvas");
    auto* panel = TouchPanel(canvas);
    auto* limit = panel->AddComponent<ADM11TouchLimits>();
    limit->SetEnabled(false);
    limit->centerPoint = Node("WipeCentre", level, {0, BoxTop, 0})->transform();
    limit->radius = DragRadius;
    // A mask with just bit 8 set: the ray ignores the stickers and spots, which are not put on
    // that layer here, and meets BoxTopSurface.
    limit->maskOffset = 1 << TouchLayer;
    limit->objectToMove = handle;
    limit->movespeed = 15;
    limit->LOOKATMODE = true;
    limit->xDir = true;
    limit->zDir = true;
    // A separate node keeps the start position after the handle has been dragged away. Both are
    // children of the level, so the local position can be copied as it is.
    limit->initialpositionsForObject =
        Node("ClothHandleStart", level, handle->transform()->localPosition())->transform();
    manager.touch = limit;

    LevelFillBar(canvas, {0.6f, 0.9f, 0.6f, 1});
    manager.idle.hints = {HintHand("PeelHint", canvas, {0, 0}), HintHand("WipeHint", canvas, {0, -100})};
}

} // namespace

void BuildADM11(GameObject& root, const ADM11Counts& counts) {
    // Zero and negative needs get their own test, since they would not exceed the number of
    // stickers and so would pass the next check.
    if (counts.stickerToRemoveNo < 1)
        throw LevelBuildError(ADM11PrefabName, "the peeling needs at least 1 sticker but it asks for " +
                                                   std::to_string(counts.stickerToRemoveNo));
    LevelBuildError::Require(ADM11PrefabName, "the peeling", counts.stickerToRemoveNo, "stickers", counts.stickers);
    RequireClothSpots(ADM11PrefabName, counts.noToBeCleaned, counts.spots, ReachableSpots(counts.spots));
    LevelBuildError::RequireExactly(ADM11PrefabName, "the tool panel", ToolSlots, "cloths", counts.tools);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneManagerADM11>();
    manager->myCamera = LevelCamera(level, "ADM11Camera", {0, 0.5f, 0.5f}, {45, 180, 0});
    manager->cameraStickerPos = Node("CameraStickers", level, {0, 0.5f, 0.5f}, {45, 180, 0})->transform();
    manager->cameraFinPos = Node("CameraEnd", level, {0, 0.55f, 0.45f}, {50, 180, 0})->transform();
    manager->stickerToRemoveNo = counts.stickerToRemoveNo;

    // The box waits off to the side with its lid swung open, and slides in as stage 0 starts.
    auto* box = Shape("Box", level, PrimitiveKind::Box, {0.3f, 0.08f, 0.22f}, {0.6f, 0, -0.2f}, {0.7f, 0.55f, 0.4f, 1},
                      {0, -25, 0});
    // The hinge lies on the box's lower edge, at half its width and half its height. The lid is
    // raised by half its own height, so it turns about its end instead of its middle.
    auto* lidHinge = Node("LidHinge", box->transform(), {-0.15f, -0.04f, 0}, {0, 0, 300});
    Shape("Lid", lidHinge->transform(), PrimitiveKind::Box, {0.01f, 0.08f, 0.22f}, {-0.005f, 0.04f, 0},
          {0.65f, 0.5f, 0.35f, 1});
    manager->kutu = box->transform();
    manager->kutuKapak = lidHinge->transform();
    // With the box at the level's origin and unturned, its top centre coincides with WipeCentre.
    // The reach check relies on this, because it measures the spots in the box's frame.
    manager->kutuBasPos = Node("BoxAtWork", level, Vec3::zero)->transform();
    manager->kutuFinPos = Node("BoxEnd", level, {0, 0, -0.1f}, {0, 15, 0})->transform();
    auto* dirty = Shape("DirtyTop", box->transform(), PrimitiveKind::Box, {0.29f, 0.002f, 0.21f}, {0, BoxTop, 0},
                        {0.45f, 0.38f, 0.3f, 1});
    manager->kutuTemizlenen = dirty;
    auto clean = std::make_shared<Material>("CleanTop");
    clean->SetColor({0.95f, 0.9f, 0.8f, 1});
    manager->temizMaterial = clean;
    // Much wider than the 0.3 by 0.22 box, so a finger past the box's edge still hits it and the
    // drag does not stop short of the 0.14 circle.
    auto* surface = Node("BoxTopSurface", box->transform(), {0, BoxTop, 0});
    surface->SetLayer(TouchLayer);
    Box(surface, {0.6f, 0.002f, 0.6f});
    BuildStickers(box->transform(), counts.stickers);
    for (int i = 0; i < counts.spots; ++i) {
        auto* spot = Shape("Spot" + std::to_string(i), box->transform(), PrimitiveKind::Box,
                           {SpotSize, 0.002f, SpotSize}, SpotPosition(i), {0.35f, 0.3f, 0.25f, 1});
        Box(spot, {SpotSize, 0.002f, SpotSize});
        spot->AddComponent<CleanObjects>();
    }
    auto* sparkle = Node("CleanSparkle", level, {0, 0.1f, 0});
    Particles(sparkle, Color::white(), true);
    sparkle->SetActive(false);
    manager->cleanParticle = sparkle;

    // Must come before BuildInterface, which takes the handle made here as the object to move and
    // copies its start position.
    Cloth cloth = BuildCloth(level, counts, *manager);
    manager->ortu = cloth.cloth;
    BuildInterface(level, *manager, cloth.handle);
}

void BuildADM11(GameObject& root) {
    BuildADM11(root, {});
}

} // namespace content
