/*
 * Sets up a packing level: items on a table, a bag with a cover, and a checklist of what belongs
 * in it. The counts are checked before the root is touched; then the manager is added and the
 * builders store their objects in it. Items and checklist are tied by number: the k-th wanted item
 * and the k-th entry take the same colour, and the item carries k as its index. Items have free
 * bodies, so the table holds them up and a trigger below it meets what falls off.
 */
#include "content/levels/bag_packing.h"

#include "content/shared/CharacterBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/ea_gg_series/bag_packing/Ea_ClampTrig.h"
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7_bag.h"
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// The manager has a separate field for each entry, so raising this also needs a new field, a new
// colour and a longer list in BuildChecklist.
constexpr int Entries = 3;
constexpr int IgnoreRaycast = 2;
const Color WantedColours[Entries] = {{0.95f, 0.4f, 0.55f, 1}, {0.4f, 0.65f, 0.95f, 1}, {0.55f, 0.85f, 0.4f, 1}};

// The wanted count must match exactly, while the points may be more than three. The number of
// other items is not checked here and may be 0.
void Refuse(const BagPackingCounts& counts) {
    LevelBuildError::RequireExactly(BagPackingPrefabName, "the checklist", Entries, "wanted items", counts.wanted);
    LevelBuildError::Require(BagPackingPrefabName, "the bag", Entries, "points", counts.bagPoints);
}

void BuildItems(Transform* level, Ea_m7& manager, const BagPackingCounts& counts) {
    int count = counts.wanted + counts.others;
    // The wanted items placed before this one.
    int wantedIndex = 0;
    // With 3 wanted and 2 others the order becomes wanted, other, wanted, other, wanted. When one
    // kind runs out the other takes the remaining places: with 1 other, i = 3 gives 1 >= 1 and is
    // wanted, so the wanted total stays 3.
    for (int i = 0; i < count; ++i) {
        // Wanted and other items alternate along the row.
        bool wanted = i % 2 == 0 ? i / 2 < counts.wanted : (i - 1) / 2 >= counts.others;
        // Rows of three in front of the bag, all in view.
        Vector3 at{-0.3f + 0.3f * static_cast<float>(i % 3), 0.07f, -0.25f - 0.2f * static_cast<float>(i / 3)};
        Color colour = wanted ? WantedColours[wantedIndex % Entries] : Color{0.5f, 0.5f, 0.5f, 1};
        auto* item =
            Shape("Item" + std::to_string(i + 1), level, PrimitiveKind::Box, {0.12f, 0.12f, 0.12f}, at, colour);
        Box(item, {0.12f, 0.12f, 0.12f});
        // Not kinematic: the item starts 0.01 above the table and drops onto it.
        item->AddComponent<Rigidbody>();
        auto* marker = item->AddComponent<Eaobject_m7>();
        marker->Selected = wanted;
        // Counted from 1. Other items carry 1 as well, so the index means something only while
        // Selected is true.
        marker->SelectedIndex = wanted ? wantedIndex + 1 : 1;
        manager.Clears.emplace_back(item);
        if (wanted)
            ++wantedIndex;
    }
}

void BuildBag(Transform* level, Ea_m7& manager, int points) {
    // The opening takes what comes in; rays pass through it to the bag's floor.
    auto* bag = Node("Bag", level, {0, 0, 0.3f});
    // The manager's mask is DefaultRaycastLayers, which leaves out this layer. The floor is a
    // separate object that keeps its own layer, so rays still hit it.
    bag->SetLayer(IgnoreRaycast);
    Box(bag, {0.5f, 0.4f, 0.4f}, {0, 0.2f, 0}, true);
    KinematicBody(bag);
    bag->AddComponent<Ea_m7_bag>();
    auto* floor = Shape("BagFloor", bag->transform(), PrimitiveKind::Box, {0.5f, 0.02f, 0.4f}, {0, 0.01f, 0},
                        {0.75f, 0.55f, 0.4f, 1});
    Box(floor, {0.5f, 0.02f, 0.4f});
    auto* pointParent = Node("BagPoints", bag->transform(), {0, 0.08f, 0});
    for (int i = 0; i < points; ++i)
        Node("Point" + std::to_string(i + 1), pointParent->transform(), {-0.15f + 0.15f * static_cast<float>(i), 0, 0});
    // The hinge is at the back edge, with the panel hung forward over the opening. It starts in
    // the same pose as CoverShut; CoverOpen differs just by the turn of -110 about X.
    auto* cover = Node("Cover", bag->transform(), {0, 0.4f, 0.2f});
    Shape("CoverPanel", cover->transform(), PrimitiveKind::Box, {0.5f, 0.01f, 0.4f}, {0, 0, -0.2f},
          {0.7f, 0.5f, 0.35f, 1});
    manager.Bag = bag->transform();
    manager.Bagpoints = pointParent->transform();
    manager.Bagcover = cover->transform();
    manager.Bagcover_Closed = Node("CoverShut", bag->transform(), {0, 0.4f, 0.2f})->transform();
    manager.Bagcover_Open = Node("CoverOpen", bag->transform(), {0, 0.4f, 0.2f}, {-110, 0, 0})->transform();
    manager.Bag_target = Node("BagEnd", level, {0.6f, 0, 0.6f})->transform();
    manager.Bag_target->SetLocalScale(Vector3(0.8f));
}

void BuildChecklist(Transform* canvas, Ea_m7& manager) {
    auto* panel = Panel("Checklist", canvas, {600, 200}, {0, 700});
    Picture(panel, {1, 1, 1, 0.8f});
    // Pointers to the manager's separate fields let one loop fill them in checklist order.
    Ref<Transform>* entries[Entries] = {&manager.Sprite_obj1, &manager.Sprite_obj2, &manager.Sprite_obj3};
    for (int i = 0; i < Entries; ++i) {
        auto* entry = Panel("Entry" + std::to_string(i + 1), panel->transform(), {160, 160},
                            {-200 + 200 * static_cast<float>(i), 0});
        Picture(Panel("Picture", entry->transform(), {140, 140}), WantedColours[i]);
        Picture(Panel("Frame", entry->transform(), {160, 10}, {0, -75}), {0.3f, 0.3f, 0.3f, 1});
        auto* tick = Panel("Tick", entry->transform(), {80, 80}, {50, 50});
        Picture(tick, {0.2f, 0.8f, 0.3f, 1});
        tick->SetActive(false);
        *entries[i] = entry->transform();
    }
    // The ticks are hidden one by one above, so showing the panel does not show them.
    panel->SetActive(false);
    manager.Image_Panel = panel;
}

} // namespace

void BuildBagPacking(GameObject& root, const BagPackingCounts& counts) {
    Refuse(counts);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<Ea_m7>();
    manager->ShadowDistance = 6;
    manager->TutorialTime = 1;
    manager->Raydistance = 10;
    manager->Mask = Physics::DefaultRaycastLayers;
    manager->Cam =
        LevelCamera(level, "BagPackingCamera", {0, 2.2f, -2}, {45, 0, 0})->gameObject()->GetComponent<Camera>();
    manager->Cameratarget_v1 = Node("CameraPlay", level, {0, 1.7f, -1.3f}, {55, 0, 0})->transform();
    manager->Cameratarget_v2 = Node("CameraEnd", level, {0.6f, 1.6f, -0.4f}, {40, 0, 0})->transform();

    auto* table = Shape("Table", level, PrimitiveKind::Box, {3, 0.02f, 2}, {0, -0.01f, 0.3f}, {0.9f, 0.85f, 0.8f, 1});
    Box(table, {3, 0.02f, 2});
    // Spans y -1.25 to -0.75 and 8 by 8, against a table of 3 by 2, so an item that slips over an
    // edge falls into it.
    auto* catchZone = Node("CatchZone", level, {0, -1, 0.3f});
    Box(catchZone, {8, 0.5f, 8}, Vec3::zero, true);
    KinematicBody(catchZone);
    catchZone->AddComponent<Ea_ClampTrig>();
    BuildItems(level, *manager, counts);
    BuildBag(level, *manager, counts.bagPoints);
    manager->Case =
        Shape("ItemCase", level, PrimitiveKind::Box, {0.5f, 0.1f, 0.3f}, {-0.9f, 0.05f, 0.4f}, {0.6f, 0.6f, 0.7f, 1})
            ->transform();
    manager->Case_target = Node("CaseAway", level, {-2.5f, 0.05f, 0.4f})->transform();

    auto character = BuildCharacter("Karakter", level);
    // Stands 1 behind the bag's end place at the same x, turned to face back towards it.
    character.root->transform()->SetLocalPosition({0.6f, 0, 1.6f});
    character.root->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* animator = character.root->AddComponent<Animator>();
    animator->SetEnabled(false);
    manager->GirlsAnim = animator;

    Transform* canvas = LevelCanvas(level, "BagPackingCanvas");
    BuildChecklist(canvas, *manager);
    manager->Tutorial = HintHand("PackHint", canvas, {0, -250});
}

void BuildBagPacking(GameObject& root) {
    BuildBagPacking(root, {});
}

} // namespace content
