/*
 * Assembles the sorting level from primitives and hands the finished objects to a
 * GlobalMechanicManager_GG on the root, which holds the references for play. The table and the
 * items sit on layers of their own, and the same layer numbers give the manager its masks. Each
 * item carries an ObjectHolder that points at its container, so both containers must exist before
 * the item loop runs. The overload without items passes a fixed set of four to the other one.
 */
#include "content/levels/gggarbage.h"

#include "content/levels/ggbuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/gg/BoxesGarbage.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/ObjectHolder.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int TableLayer = 8;
constexpr int ItemLayer = 9;
constexpr int ContainerLayer = 2;
const Color BinColour{0.3f, 0.6f, 0.3f, 1};
const Color BoxColour{0.7f, 0.5f, 0.3f, 1};

// The sign of `zrot` also picks the side the lid leans to: 60 tilts the hinge by 10 degrees, -60
// by -10. The lid hangs on the hinge node, so turning the hinge swings the lid without moving the
// container.
GameObject* Container(const std::string& name, Transform* level, Vector3 at, Color colour, float zrot) {
    auto* container = Shape(name, level, PrimitiveKind::Box, {0.9f, 0.7f, 0.9f}, at, colour);
    container->SetLayer(ContainerLayer);
    // Tall enough to take an item carried one unit above the table.
    Box(container, {1.1f, 4, 1.1f}, {0, 1.2f, 0}, true);
    auto* box = container->AddComponent<BoxesGarbage>();
    box->zrot = zrot;
    auto* hinge = Node("Kapak", container->transform(), {0, 0.36f, 0}, {0, 0, zrot >= 0 ? 10.0f : -10.0f});
    Shape("Lid", hinge->transform(), PrimitiveKind::Box, {0.9f, 0.03f, 0.9f}, Vec3::zero, colour * 0.8f);
    box->kapak = hinge;
    box->MyPos = Node("MyPos", container->transform(), {0, 0.7f, 0})->transform();
    auto highlight = [&](const std::string& what, Color c) {
        auto* h = Shape(what, container->transform(), PrimitiveKind::Quad, {1, 1, 1}, {0, 0.4f, 0}, c, {90, 0, 0});
        h->SetActive(false);
        return h;
    };
    box->myFalseHightlight = highlight("FalseHighlight", {1, 0.2f, 0.2f, 0.6f});
    box->myRightHighlight = highlight("RightHighlight", {0.2f, 1, 0.2f, 0.6f});
    return container;
}

} // namespace

void BuildGGGarbage(GameObject& root, const GGGarbageItems& items) {
    // Runs before anything is added to `root`, and keeps the division by the item count further
    // down away from zero.
    LevelBuildError::Require(GGGarbagePrefabName, "the table", 1, "items", static_cast<int>(items.targets.size()));
    Transform* level = root.transform();
    auto* gg = root.AddComponent<GlobalMechanicManager_GG>();
    gg->_mymachanics = GlobalMechanicManager_GG::MyMechanics::garbage;
    auto camera = LevelCamera(level, "GGGarbageCamera", {0, 4, -3.2f}, {50, 0, 0})->GetComponent<Camera>();
    gg->camforGarbage = camera;
    gg->myCamforGarbage = camera;
    gg->camposesGarbage = gg::PoseParent(level, "GarbageCamPoses", {{{0, 4.2f, -2.8f}, {55, 0, 0}}});

    auto* table = Shape("Table", level, PrimitiveKind::Box, {4.4f, 0.1f, 3.2f}, {0, -0.05f, 0}, {0.85f, 0.8f, 0.7f, 1});
    table->SetLayer(TableLayer);
    // The hand's surface reaches past the table, so a finger over the far containers still finds it.
    Box(table, {8, 0.1f, 8});
    gg->maskforGarbageBG = 1 << TableLayer;
    gg->maskforGarbageObjects = 1 << ItemLayer;
    gg->cop = Container("Cop", level, {-1.1f, 0.35f, 0.9f}, BinColour, 60);
    gg->kutu = Container("Kutu", level, {1.1f, 0.35f, 0.9f}, BoxColour, -60);
    // The edges keep a margin inside the 4.4 by 3.2 table top: x runs from -1.9 to 1.9 of 2.2, z
    // from -1.3 to 1.4 of 1.6.
    gg->leftedge = Node("LeftEdge", level, {-1.9f, 0, 0})->transform();
    gg->rightedge = Node("RightEdge", level, {1.9f, 0, 0})->transform();
    gg->topedge = Node("TopEdge", level, {0, 0, 1.4f})->transform();
    gg->downedge = Node("DownEdge", level, {0, 0, -1.3f})->transform();

    // Splits a 3.2 wide row into equal slots and puts each item in the middle of its slot. Four
    // items give slots of 0.8 and x at -1.2, -0.4, 0.4 and 1.2.
    const float spread = 3.2f / static_cast<float>(items.targets.size());
    for (std::size_t i = 0; i < items.targets.size(); ++i) {
        const std::string& target = items.targets[i];
        GameObject* container = target == "Cop" ? gg->cop.Get() : target == "Kutu" ? gg->kutu.Get() : nullptr;
        // The names are matched exactly, case included. The table, the containers and the earlier
        // items are already under `root` when this throws, so a caller that catches it holds a
        // partly built level.
        if (!container)
            throw LevelBuildError(GGGarbagePrefabName, "item " + std::to_string(i + 1) + " belongs in \"" + target +
                                                           "\", which is neither the bin nor the box");
        float x = -1.6f + spread * (static_cast<float>(i) + 0.5f);
        Color colour = container == gg->cop.Get() ? BinColour : BoxColour;
        auto* item = Shape("Item" + std::to_string(i + 1), level, PrimitiveKind::Box, {0.25f, 0.25f, 0.25f},
                           {x, 0.13f, -0.7f}, colour * 1.2f);
        item->SetLayer(ItemLayer);
        Box(item, {0.25f, 0.25f, 0.25f});
        KinematicBody(item);
        item->AddComponent<ObjectHolder>()->targetObject = container;
        gg->AllObjects.emplace_back(item);
    }

    gg->tutorialManagerGarbage = gg::Hints(level, LevelCanvas(level, "GGGarbageCanvas"), "GarbageHints", 1);
}

void BuildGGGarbage(GameObject& root) {
    BuildGGGarbage(root, {{"Cop", "Kutu", "Kutu", "Cop"}});
}

} // namespace content
