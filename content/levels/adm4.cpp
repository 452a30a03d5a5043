/*
 * Lays out a board of cells to be popped, together with a box, a brush and the poses they move
 * between, and hands the references to SceneManagerADM4. The cell count is checked before anything
 * is created, because BuildCells indexes a fixed table of positions with it. Moving parts start in
 * their waiting poses, and separate empty nodes mark where they should end.
 */
#include "content/levels/adm4.h"

#include <memory>

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/a_series/adm4/PopADM4.h"
#include "game/mechanics/a_series/adm4/SceneManagerADM4.h"
#include "platform/render/Material.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// The length of CellAt. Changing it means adding or removing positions there and changing the
// default in ADM4Counts.
constexpr int BoardCells = 7;
// Two, three and two cells in staggered rows.
constexpr Vector3 CellAt[BoardCells] = {{-0.04f, 0.02f, -0.07f}, {0.04f, 0.02f, -0.07f}, {-0.08f, 0.02f, 0},
                                        {0, 0.02f, 0},           {0.08f, 0.02f, 0},      {-0.04f, 0.02f, 0.07f},
                                        {0.04f, 0.02f, 0.07f}};
// Neighbours in a row are 0.08 apart, which leaves a gap of 0.02 between cells.
constexpr float CellSize = 0.06f;

// Reads CellAt without a bounds check, so cells must not exceed BoardCells; BuildADM4 ensures this
// before calling.
void BuildCells(Transform* board, int cells) {
    const Color cellColor{0.6f, 0.85f, 0.95f, 1};
    for (int i = 0; i < cells; ++i) {
        const std::string number = std::to_string(i + 1);
        auto* cell =
            Shape("Cell" + number, board, PrimitiveKind::Cylinder, {CellSize, 0.02f, CellSize}, CellAt[i], cellColor);
        // A trigger takes the tap and lets the popped content drop through.
        Box(cell, {CellSize, 0.03f, CellSize}, Vec3::zero, true);
        auto* content =
            Shape("Content", cell->transform(), PrimitiveKind::Sphere, Vector3(0.03f), Vec3::zero, {1, 0.8f, 0.3f, 1});
        // The radius is half the sphere's 0.03 diameter. The collider exists from the start but is
        // disabled while the content sits in its cell.
        Sphere(content, 0.015f)->SetEnabled(false);
        // Popped, the cell is pressed in and turned over.
        auto* popped = Node("Popped" + number, board, CellAt[i] - Vector3(0, 0.012f, 0), {180, 0, 0});
        // The popped pose is a child of the board, not of the cell. It therefore travels with the
        // sliding board but stays still when the cell itself moves towards it.
        cell->AddComponent<PopADM4>()->referancePop = popped->transform();
    }
}

void BuildHint(Transform* level, SceneManagerADM4& manager) {
    manager.tutorial = HintHand("TapHint", LevelCanvas(level, "ADM4Canvas"), {0, -150});
}

} // namespace

void BuildADM4(GameObject& root, const ADM4Counts& counts) {
    LevelBuildError::RequireExactly(ADM4PrefabName, "the board", BoardCells, "cells", counts.cells);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneManagerADM4>();
    manager->myCamera = LevelCamera(level, "ADM4Camera", {0, 0.5f, 0.5f}, {45, 180, 0});
    manager->cameraStartPos = Node("CameraStart", level, {0, 0.5f, 0.5f}, {45, 180, 0})->transform();
    manager->cameraFinPos = Node("CameraEnd", level, {0.2f, 0.45f, 0.45f}, {45, 180, 0})->transform();

    auto* table =
        Shape("Table", level, PrimitiveKind::Box, {1.2f, 0.02f, 1.2f}, {0, -0.06f, 0}, {0.9f, 0.85f, 0.8f, 1});
    // The table's top is at −0.05 and the board's underside, once in place, at −0.01. The 0.04
    // between them leaves room for contents 0.03 across.
    Box(table, {1.2f, 0.02f, 1.2f});

    // The board waits off to the side and slides in when the stage starts.
    auto* board = Shape("Board", level, PrimitiveKind::Box, {0.26f, 0.02f, 0.22f}, {0.7f, 0, -0.1f},
                        {0.95f, 0.6f, 0.75f, 1}, {0, 30, 0});
    BuildCells(board->transform(), counts.cells);
    manager->popObje = board->transform();
    manager->popStartPos = Node("BoardInPlace", level, Vec3::zero)->transform();
    auto popped = std::make_shared<Material>("Popped");
    popped->SetColor({0.35f, 0.55f, 0.7f, 1});
    manager->poppedMaterial = popped;
    // This node hangs under the level, so contents parented to it no longer follow their cell or
    // the board.
    manager->parentTarget = Node("PoppedContents", level, Vec3::zero)->transform();

    auto* box =
        Shape("Box", level, PrimitiveKind::Box, {0.12f, 0.06f, 0.12f}, {0.3f, -0.02f, 0.05f}, {0.85f, 0.7f, 0.5f, 1});
    auto* lid = Shape("Lid", box->transform(), PrimitiveKind::Box, {0.12f, 0.01f, 0.12f}, {0, 0.07f, -0.09f},
                      {0.8f, 0.65f, 0.45f, 1}, {-80, 0, 0});
    manager->kutu = box->transform();
    manager->kutuKapak = lid->transform();
    // Half the box's height plus half the lid's thickness, 0.03 + 0.005, seats the lid flush on
    // the rim. As a child of the box, the pose stays right after the box has moved to its end
    // place.
    manager->kutuKapakKapaliPos = Node("LidShut", box->transform(), {0, 0.035f, 0})->transform();
    manager->kutuLastPos = Node("BoxEnd", level, {0.15f, -0.02f, 0})->transform();
    auto* brush = Shape("Brush", level, PrimitiveKind::Cylinder, {0.015f, 0.16f, 0.015f}, {0.4f, -0.04f, -0.12f},
                        {0.3f, 0.2f, 0.15f, 1}, {0, 0, 90});
    manager->firca = brush->transform();
    // Keeps the 90 degrees about z that lay the brush on its side and adds a turn of 30 about y.
    manager->fircaSonPos = Node("BrushEnd", level, {0.3f, -0.04f, -0.08f}, {0, 30, 90})->transform();
    BuildHint(level, *manager);
}

void BuildADM4(GameObject& root) {
    BuildADM4(root, {});
}

} // namespace content
