/*
 * Builds a sorting scene: coloured items lie on a table and are carried to slots on sliding
 * shelves, one shelf per colour. One colour index from 0 to 2 ties everything together, choosing
 * the shelf's position, the tint, the manager's fields and the myColor of slots and items. The
 * counts are checked before anything is built, so that the number of seated items asked for can be
 * reached.
 */
#include "content/levels/adm6.h"

#include <algorithm>

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/a_series/adm6/PlaceControllerADM6.h"
#include "game/mechanics/a_series/adm6/SceneControllerADM6.h"
#include "game/mechanics/shared/DragDrop.h"
#include "game/mechanics/shared/MovableADM6.h"
#include "game/mechanics/shared/MovePlaneADM6.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// Slots lie on the layer rays skip, so the table under them stays the surface a held item follows.
constexpr int SlotLayer = 2;
// Edge length of the cubes. The seats' height, the seat markers and the items' resting height are
// all derived from it.
constexpr float ItemSize = 0.04f;
constexpr float ShelfX[3] = {-0.16f, 0, 0.16f};
constexpr float ShelfOpenZ = -0.12f;
constexpr float ShelfClosedZ = -0.4f;
constexpr float SlotSpacing = 0.09f;
// The order must match both MyColor enums, because the same index is cast to each of them.
const Color Colours[3] = {{0.9f, 0.2f, 0.2f, 1}, {0.95f, 0.55f, 0.1f, 1}, {0.2f, 0.4f, 0.95f, 1}};

void BuildSlots(Transform* shelf, int colour, int slots) {
    for (int i = 0; i < slots; ++i) {
        // Centres the row on the shelf whatever its length. Two slots lie at −0.045 and 0.045;
        // three would lie at −0.09, 0 and 0.09, close to the shelf's edge at 0.1.
        float z = (static_cast<float>(i) - 0.5f * static_cast<float>(slots - 1)) * SlotSpacing;
        // The seat: an item's centre resting on the shelf.
        auto* slot = Node("Slot" + std::to_string(i + 1), shelf, {0, 0.01f + ItemSize / 2, z});
        slot->SetLayer(SlotLayer);
        // Tall enough to meet an item carried above the shelf.
        Box(slot, {0.07f, 0.3f, 0.07f}, {0, 0.08f, 0}, true);
        Shape("SeatMarker", slot->transform(), PrimitiveKind::Cylinder, {0.06f, 0.002f, 0.06f},
              {0, -ItemSize / 2 + 0.002f, 0}, Colours[colour]);
        // Lerp goes 60 percent of the way to white, so the red (0.9, 0.2, 0.2) becomes (0.96,
        // 0.68, 0.68).
        Shape("IdleMarker", slot->transform(), PrimitiveKind::Cylinder, {0.05f, 0.002f, 0.05f},
              {0, -ItemSize / 2 + 0.002f, 0}, Color::Lerp(Colours[colour], Color::white(), 0.6f));
        slot->AddComponent<PlaceControllerADM6>()->myColor = static_cast<PlaceControllerADM6::MyColor>(colour);
    }
}

// The shelf starts closed, and its slots are its children, so they slide along with it. The open
// and end poses belong to the level and keep their places while the shelf moves.
Transform* BuildShelf(Transform* level, int colour, int slots, SceneControllerADM6& manager) {
    const std::string number = std::to_string(colour + 1);
    auto* shelf = Shape("Raf" + number, level, PrimitiveKind::Box, {0.12f, 0.02f, 0.2f},
                        {ShelfX[colour], 0.01f, ShelfClosedZ}, {0.8f, 0.7f, 0.55f, 1});
    BuildSlots(shelf->transform(), colour, slots);
    auto* open = Node("Raf" + number + "Acik", level, {ShelfX[colour], 0.01f, ShelfOpenZ});
    auto* end = Node("Raf" + number + "End", level, {ShelfX[colour], 0.01f, ShelfClosedZ});
    // Maps the colour to the manager's separately named fields. Colour 1, for example, fills raf2,
    // raf2AcikPos and raf2EndPos. An index outside 0 to 2 would write through a bad pointer.
    Ref<Transform>* poses[3][3] = {{&manager.raf1, &manager.raf1AcikPos, &manager.raf1EndPos},
                                   {&manager.raf2, &manager.raf2AcikPos, &manager.raf2EndPos},
                                   {&manager.raf3, &manager.raf3AcikPos, &manager.raf3EndPos}};
    *poses[colour][0] = shelf->transform();
    *poses[colour][1] = open->transform();
    *poses[colour][2] = end->transform();
    return shelf->transform();
}

void BuildItems(Transform* level, int perColour) {
    const int total = 3 * perColour;
    // Within each group of three, i / 3 is constant and i * 2 takes each remainder of 3 once, so
    // each colour appears once per group and perColour times in all. Six items get the colours 0,
    // 2, 1, 1, 0, 2.
    for (int i = 0; i < total; ++i) {
        // Colours mixed along the front of the table.
        int colour = (i * 2 + i / 3) % 3;
        // Centres the row on x 0: six items run from −0.175 to 0.175, with gaps of 0.03 between
        // the cubes.
        float x = (static_cast<float>(i) - 0.5f * static_cast<float>(total - 1)) * 0.07f;
        auto* item = Shape("Item" + std::to_string(i + 1), level, PrimitiveKind::Box, Vector3(ItemSize),
                           {x, ItemSize / 2, 0.14f}, Colours[colour]);
        Box(item, Vector3(ItemSize));
        KinematicBody(item);
        item->AddComponent<MovableADM6>()->myColor = static_cast<MovableADM6::MyColor>(colour);
    }
}

} // namespace

void BuildADM6(GameObject& root, const ADM6Counts& counts) {
    // Needed besides the next check, which a request for zero or fewer items would pass.
    if (counts.yerlesecekSayi < 1)
        throw LevelBuildError(ADM6PrefabName, "the sorting needs at least 1 seated item but the level asks for " +
                                                  std::to_string(counts.yerlesecekSayi));
    // A colour can seat no more than the smaller of its items and its slots. With 3 items and 2
    // slots per colour, the limit is 3 × 2 = 6.
    LevelBuildError::Require(ADM6PrefabName, "the sorting", counts.yerlesecekSayi, "seatable items",
                             3 * std::min(counts.itemsPerColour, counts.slotsPerColour));
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneControllerADM6>();
    root.AddComponent<DragDrop>();
    manager->myCamera =
        LevelCamera(level, "ADM6Camera", {0, 0.6f, 0.45f}, {55, 180, 0})->gameObject()->GetComponent<Camera>();
    manager->cameraGamePlayPos = Node("CameraSorting", level, {0, 0.6f, 0.45f}, {55, 180, 0})->transform();
    manager->cameraFinPos = Node("CameraEnd", level, {0, 0.5f, 0.3f}, {50, 180, 0})->transform();
    manager->yerlesecekSayi = counts.yerlesecekSayi;

    auto* table = Shape("Table", level, PrimitiveKind::Box, {1, 0.02f, 0.9f}, {0, -0.01f, 0}, {0.95f, 0.92f, 0.88f, 1});
    Box(table, {1, 0.02f, 0.9f});
    table->AddComponent<MovePlaneADM6>();
    // The cabinet spans z −0.6 to −0.3 and a closed shelf −0.5 to −0.3, so closed shelves are
    // hidden inside it. Opened, they reach −0.22 to −0.02, wholly clear of its front.
    Shape("Cabinet", level, PrimitiveKind::Box, {0.5f, 0.12f, 0.3f}, {0, 0.06f, -0.45f}, {0.6f, 0.45f, 0.35f, 1});
    for (int colour = 0; colour < 3; ++colour)
        BuildShelf(level, colour, counts.slotsPerColour, *manager);
    BuildItems(level, counts.itemsPerColour);

    manager->idle.hints = {HintHand("SortHint", LevelCanvas(level, "ADM6Canvas"), {0, -200})};
}

// The defaults ask for six seated items, exactly what two items and two slots per colour allow, so
// each item must be placed.
void BuildADM6(GameObject& root) {
    BuildADM6(root, {});
}

} // namespace content
