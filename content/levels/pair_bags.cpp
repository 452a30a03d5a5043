/*
 * Lays out the pair bags level and wires it to one Eamanager_m6 on the root. Once the counts are
 * checked, items go on a table, a wide trigger below it waits for those that fall off, and the
 * first bag stands at the tray with the others in line beside it. Each item carries a pair index
 * that tells which two belong together. The tray's controller and the manager point at each other,
 * so they are linked after both exist.
 */
#include "content/levels/pair_bags.h"

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eam6_triggercontrol.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eamanager_m6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eaobjectcontrollerm6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int IgnoreRaycast = 2;
constexpr int ItemLayer = 9;
// A seventh pair would take the first colour again, though its Index would still differ.
const Color PairColours[] = {{0.95f, 0.4f, 0.5f, 1}, {0.4f, 0.7f, 0.95f, 1}, {0.5f, 0.85f, 0.45f, 1},
                             {0.95f, 0.8f, 0.3f, 1}, {0.7f, 0.5f, 0.9f, 1},  {0.9f, 0.6f, 0.3f, 1}};

void Refuse(const PairBagsCounts& counts) {
    // Checked on its own, because with 0 pairs asked the two comparisons below would pass.
    // Together the three checks also guarantee that the bag list isn't empty when its front is
    // read.
    if (counts.finish < 1)
        throw LevelBuildError(PairBagsPrefabName,
                              "the level needs at least 1 pair to bag but it asks " + std::to_string(counts.finish));
    LevelBuildError::Require(PairBagsPrefabName, "bagging", counts.finish, "item pairs", counts.pairs);
    LevelBuildError::Require(PairBagsPrefabName, "bagging", counts.finish, "bags", counts.bags);
}

// A bag: child 0 the right half, child 1 the left half, each a panel on a hinge at the bag's centre, shut.
Transform* Bag(Transform* level, int number, Vector3 at) {
    auto* bag = Node("Bag" + std::to_string(number), level, at);
    // The order matters: the builder later reads child 0 as the right half and child 1 as the
    // left. The hinge's turn of -90 degrees about z stands the panel upright, from y 0.02 to 0.32,
    // so both halves meet at the centre.
    for (const char* side : {"Right", "Left"}) {
        auto* hinge = Node(std::string(side) + "Half", bag->transform(), {0, 0.01f, 0}, {0, 0, -90});
        Shape("Panel", hinge->transform(), PrimitiveKind::Box, {0.3f, 0.01f, 0.3f}, {-0.16f, 0, 0},
              {0.85f, 0.75f, 0.6f, 1});
    }
    return bag->transform();
}

void BuildItems(Transform* level, int pairs) {
    const int count = 2 * pairs;
    // With 3 pairs the first row gets the indices 0, 1, 2 and the second 1, 2, 0. The shift only
    // reorders the pairs, so each index turns up exactly twice.
    for (int i = 0; i < count; ++i) {
        // Mixed up along the row: each pair's second item stands apart from its first.
        int pair = i < pairs ? i : (i - pairs + 1) % pairs;
        // Rows of three in front of the tray, all in view.
        Vector3 at{-0.3f + 0.3f * static_cast<float>(i % 3), 0.07f, -0.25f - 0.2f * static_cast<float>(i / 3)};
        auto* item = Shape("Item" + std::to_string(i + 1), level, PrimitiveKind::Box, {0.12f, 0.12f, 0.12f}, at,
                           PairColours[pair % 6]);
        Box(item, {0.12f, 0.12f, 0.12f});
        item->SetLayer(ItemLayer);
        item->AddComponent<Rigidbody>();
        auto* marker = item->AddComponent<Myobject_ea>();
        marker->Index = pair;
        marker->ROT = {0, 20, 0};
    }
}

} // namespace

void BuildPairBags(GameObject& root, const PairBagsCounts& counts) {
    Refuse(counts);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<Eamanager_m6>();
    manager->ShadowDistance = 6;
    manager->Finishvalue = counts.finish;
    manager->TutorialTime = 1;
    manager->Mask = Physics::DefaultRaycastLayers;
    manager->Cam =
        LevelCamera(level, "PairBagsCamera", {0, 2.2f, -2}, {45, 0, 0})->gameObject()->GetComponent<Camera>();
    manager->Camera_target_v1 = Node("CameraPlay", level, {0, 1.7f, -1.3f}, {55, 0, 0})->transform();
    manager->Camera_target_finish = Node("CameraEnd", level, {0, 1.5f, -1.0f}, {50, 0, 0})->transform();

    auto* table = Shape("Table", level, PrimitiveKind::Box, {3, 0.02f, 2}, {0, -0.01f, 0.3f}, {0.9f, 0.85f, 0.8f, 1});
    Box(table, {3, 0.02f, 2});
    auto* catchZone = Node("CatchZone", level, {0, -1, 0.3f});
    Box(catchZone, {8, 0.5f, 8}, Vec3::zero, true);
    KinematicBody(catchZone);
    catchZone->AddComponent<Eam6_triggercontrol>();
    BuildItems(level, counts.pairs);

    // The first bag stands at x 0; the rest wait to the right, at 2.8, 3.6 and so on.
    for (int i = 0; i < counts.bags; ++i)
        manager->Bags.emplace_back(Bag(level, i + 1, {i == 0 ? 0 : 2.0f + 0.8f * static_cast<float>(i), 0, 0.15f}));
    manager->Bagparent = manager->Bags.front();
    manager->Rightbag = manager->Bagparent->GetChild(0);
    manager->Leftbag = manager->Bagparent->GetChild(1);
    // Equal to the first bag's starting place, so a later bag moved here lines up with the tray
    // and its slots.
    manager->Bagdefault_position = Node("BagOnTray", level, {0, 0, 0.15f})->transform();
    manager->Left_bag_target = Node("FilledBags", level, {-2.5f, 0, 0.15f})->transform();
    manager->Bag_target_finish = Node("LastBag", level, {0, 0.1f, 0.3f}, {0, 20, 0})->transform();

    // The tray's trigger lies where rays pass through, so a held item over it is carried into it.
    auto* tray = Node("Tray", level, {0, 0.15f, 0.15f});
    tray->SetLayer(IgnoreRaycast);
    // The trigger reaches from z -0.025 to 0.325 and the nearest items end at -0.19, so none
    // starts inside it. Both slots lie within it, at the 0.07 height the items start from.
    Box(tray, {0.7f, 0.3f, 0.35f}, Vec3::zero, true);
    KinematicBody(tray);
    auto* slots = tray->AddComponent<Eaobjectcontrollerm6>();
    slots->Ea = manager;
    slots->LeftPosition = Node("LeftSlot", level, {-0.16f, 0.07f, 0.15f})->transform();
    slots->RightPosition = Node("RightSlot", level, {0.16f, 0.07f, 0.15f})->transform();
    manager->Objcontroller = slots;

    manager->Tutorial1 = HintHand("PairHint", LevelCanvas(level, "PairBagsCanvas"), {0, -250})->transform();
}

// The defaults ask for 3 pairs and supply 3 pairs and 3 bags, so there is none to spare.
void BuildPairBags(GameObject& root) {
    BuildPairBags(root, {});
}

} // namespace content
