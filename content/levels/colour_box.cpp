/*
 * Assembles the colour box level from primitive shapes and hands the finished parts to one
 * Eamanagerxx on the root. BuildColourBox has the counts checked first, so a bad set throws while
 * the root is still untouched, and then fills the manager's fields as it creates the camera, case,
 * pieces and bar. Slots and pieces hold no pointers to one another: a layer ties them, which the
 * slots lie on and the pieces' mask names. Positions are literals that fit one another, so moving
 * one part can mean moving its neighbours.
 */
#include "content/levels/colour_box.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/colour_box/Colorboxea.h"
#include "game/mechanics/ea_gg_series/colour_box/Eamanagerxx.h"
#include "platform/data/TextForms.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int SlotLayer = 31;
const Color BoxColour{0.95f, 0.45f, 0.55f, 1};
const Color StickColour{0.4f, 0.6f, 0.95f, 1};

// A slot: its collider is what a piece's downward ray finds; child 0 the seat, child 1 the highlight.
void Slot(Transform* caseBody, const std::string& name, Vector3 at, Vector3 size) {
    auto* slot = Shape(name, caseBody, PrimitiveKind::Box, {size.x, 0.01f, size.z}, at, {0.3f, 0.25f, 0.3f, 1});
    slot->SetLayer(SlotLayer);
    Box(slot, {size.x, 0.04f, size.z}, Vec3::zero, true);
    // The seat must be created before the glow, since creation order gives them child indices 0
    // and 1. Its height is half the slot's size plus 0.01: 0.2 / 2 + 0.01 = 0.11 for a box, 0.08 /
    // 2 + 0.01 = 0.05 for a stick.
    Node("Seat", slot->transform(), {0, size.y / 2 + 0.01f, 0});
    auto* glow = Shape("Glow", slot->transform(), PrimitiveKind::Box, {size.x + 0.02f, 0.005f, size.z + 0.02f},
                       {0, 0.01f, 0}, {1, 1, 0.6f, 1});
    glow->SetActive(false);
}

Colorboxea* Piece(Transform* level, const std::string& name, bool isBox, Vector3 at, Vector3 size, Color colour) {
    auto* piece = Shape(name, level, PrimitiveKind::Box, size, at, colour);
    Box(piece, size);
    auto renderer = piece->GetComponent<Renderer>();
    // Read before the list is replaced below, so the body colour made by Shape stays at index 0,
    // with the box accent at 1 and the stick accent at 2. Both kinds of piece get both accents.
    auto body = renderer->sharedMaterial();
    auto boxAccent = std::make_shared<Material>(name + "BoxAccent");
    boxAccent->SetColor({1, 0.85f, 0.3f, 1});
    auto stickAccent = std::make_shared<Material>(name + "StickAccent");
    stickAccent->SetColor({0.2f, 0.9f, 0.6f, 1});
    renderer->SetSharedMaterials({body, boxAccent, stickAccent});
    auto* marker = piece->AddComponent<Colorboxea>();
    marker->Isbox = isBox;
    // Has to name the same layer as Slot sets; with another bit the mask would leave the slots
    // out.
    marker->Mask = LayerMask(1 << SlotLayer);
    return marker;
}

void Refuse(const ColourBoxCounts& counts) {
    if (counts.stageIndex != 1)
        throw LevelBuildError(ColourBoxPrefabName, "the stage starts only at stage index 1 but the level has " +
                                                       std::to_string(counts.stageIndex));
    // Written as a negation so that NaN, which fails the comparison, is refused together with
    // negative values.
    if (!(counts.placeFinish >= 0))
        throw LevelBuildError(ColourBoxPrefabName,
                              "the case needs at least 0 pieces before the last but the level has " +
                                  FormatFloat(counts.placeFinish));
    // The stage counts whole placements until the count reaches placeFinish, then ends at the next one.
    const double needed = std::ceil(static_cast<double>(counts.placeFinish)) + 1;
    // The minimum is taken for each kind, because a spare box slot cannot make up for a missing
    // stick slot. The authored counts give 3 + 2 = 5 against ceil(4) + 1 = 5 and just pass; with
    // one box slot fewer, 2 + 2 = 4 is refused.
    const int placeable = std::min(counts.boxes, counts.boxSlots) + std::min(counts.sticks, counts.stickSlots);
    if (needed > placeable)
        throw LevelBuildError(ColourBoxPrefabName, "the case needs " + FormatDouble(needed) +
                                                       " pieces with a slot of their kind but the level has " +
                                                       std::to_string(placeable));
}

} // namespace

void BuildColourBox(GameObject& root, const ColourBoxCounts& counts) {
    Refuse(counts);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<Eamanagerxx>();
    manager->Shadow_Distance = 6;
    manager->Tutorialtimer = 1;
    manager->StageIndex = counts.stageIndex;
    manager->Placefinishvalue = counts.placeFinish;
    manager->Transcolor = {1, 1, 1, 1};
    manager->Cam =
        LevelCamera(level, "ColourBoxCamera", {0, 2.4f, -2.2f}, {45, 0, 0})->gameObject()->GetComponent<Camera>();
    manager->Cameratargetv1 = Node("CameraWork", level, {0, 1.9f, -1.2f}, {58, 0, 0})->transform();
    manager->Cameratargetfinish = Node("CameraEnd", level, {0, 1.6f, -1.0f}, {50, 0, 0})->transform();

    auto* table = Shape("Table", level, PrimitiveKind::Box, {4, 0.1f, 3}, {0, -0.05f, 0}, {0.9f, 0.85f, 0.8f, 1});
    Box(table, {4, 0.1f, 3});

    auto* caseBody =
        Shape("Case", level, PrimitiveKind::Box, {1.4f, 0.1f, 0.8f}, {0, 0.05f, 0.45f}, {0.85f, 0.75f, 0.9f, 1});
    Box(caseBody, {1.4f, 0.1f, 0.8f});
    for (int i = 0; i < counts.boxSlots; ++i)
        Slot(caseBody->transform(), "Box", {-0.45f + 0.3f * static_cast<float>(i), 0.06f, 0.15f}, {0.22f, 0.2f, 0.22f});
    for (int i = 0; i < counts.stickSlots; ++i)
        Slot(caseBody->transform(), "BoxCubuk", {-0.35f + 0.4f * static_cast<float>(i), 0.06f, -0.2f},
             {0.34f, 0.08f, 0.1f});
    // The hinge sits on the case's rear edge (half of the depth 0.8) and the lid hangs 0.4 in
    // front of it, so turning the hinge swings the lid about that edge.
    auto* hinge = Node("LidHinge", caseBody->transform(), {0, 0.05f, 0.4f});
    Shape("Lid", hinge->transform(), PrimitiveKind::Box, {1.4f, 0.04f, 0.8f}, {0, 0.02f, -0.4f},
          {0.8f, 0.65f, 0.85f, 1});
    manager->Lid = hinge->transform();
    // Both lid poses share the hinge's own position and differ in rotation alone; the shut pose
    // equals the one the hinge starts in.
    manager->Lid_Targetrotation = Node("LidOpen", caseBody->transform(), {0, 0.05f, 0.4f}, {-110, 0, 0})->transform();
    manager->Lid_targetrotation2 = Node("LidShut", caseBody->transform(), {0, 0.05f, 0.4f})->transform();

    // Boxes enter the list before sticks, so the authored level has boxes at 0 to 2 and sticks at
    // 3 and 4. A piece's y is half its height, which rests it on the table top at y = 0.
    for (int i = 0; i < counts.boxes; ++i)
        manager->Boxscolor.emplace_back(Piece(level, "BoxPiece" + std::to_string(i + 1), true,
                                              {-0.35f + 0.35f * static_cast<float>(i), 0.1f, -0.5f}, {0.2f, 0.2f, 0.2f},
                                              BoxColour));
    for (int i = 0; i < counts.sticks; ++i)
        manager->Boxscolor.emplace_back(Piece(level, "StickPiece" + std::to_string(i + 1), false,
                                              {-0.2f + 0.4f * static_cast<float>(i), 0.04f, -0.2f},
                                              {0.32f, 0.08f, 0.08f}, StickColour));

    Transform* canvas = LevelCanvas(level, "ColourBoxCanvas");
    Image* fill = EFillBar(canvas, "ColourBoxBar", {0.95f, 0.5f, 0.7f, 1});
    manager->Bar_field = fill;
    // The parent of the fill image, so that hiding it takes the whole bar away and not just the
    // coloured part.
    manager->Barparent = fill->transform()->parent()->gameObject();
    manager->Tutorial1 = HintHand("CarryHint", canvas, {0, -250});
}

void BuildColourBox(GameObject& root) {
    BuildColourBox(root, {});
}

} // namespace content
