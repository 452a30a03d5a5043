/*
 * Builds a level in two halves: a plate with pieces in a ring round a star, and a tin with a
 * hinged lid for the star to go into. The counts are checked before the root is changed; then the
 * manager receives the parts and the anchors that mark their later places. The plate starts off to
 * the left, away from both of its anchors. The star's collider and controller start switched off,
 * while the pieces have live colliders from the start.
 */
#include "content/levels/candy.h"

#include <cmath>
#include <numbers>

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/candy/Eamanager_squid.h"
#include "game/mechanics/ea_gg_series/candy/Piececoloringea.h"
#include "game/mechanics/ea_gg_series/candy/Starcontroller_ea.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// The last of the 32 layers, 0 to 31. Of the objects made here just the pieces are put on it, so a
// mask for it passes over plate and star.
constexpr int PieceLayer = 31;

void Refuse(const CandyCounts& counts) {
    // Require alone would accept 0 out of any number. Once both checks pass there is at least one
    // piece, and as many as have to be knocked off.
    if (counts.finishIndex < 1)
        throw LevelBuildError(CandyPrefabName, "the plate needs at least 1 piece knocked off but the level asks " +
                                                   std::to_string(counts.finishIndex));
    LevelBuildError::Require(CandyPrefabName, "the plate", counts.finishIndex, "pieces", counts.pieces);
}

void BuildPlate(Transform* level, Eamanager_squid& manager, int pieces) {
    auto* plate =
        Shape("Plate", level, PrimitiveKind::Cylinder, {0.7f, 0.04f, 0.7f}, {-1.6f, 0.02f, 0}, {0.95f, 0.8f, 0.5f, 1});
    Box(plate, {0.7f, 0.04f, 0.7f});
    manager.Obj = plate->transform();
    for (int i = 0; i < pieces; ++i) {
        // Spaces the pieces evenly on a ring of radius 0.24. With 8 pieces, i = 2 gives a quarter
        // turn: position (0, 0.05, 0.24) and a yaw of -90 degrees. The minus sign keeps a piece's
        // X side pointing outward.
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(pieces);
        Vector3 at{0.24f * std::cos(angle), 0.05f, 0.24f * std::sin(angle)};
        auto* piece = Shape("Piece" + std::to_string(i + 1), plate->transform(), PrimitiveKind::Box,
                            {0.1f, 0.06f, 0.1f}, at, {0.9f, 0.55f, 0.3f, 1}, {0, -angle * 57.29578f, 0});
        piece->SetLayer(PieceLayer);
        Box(piece, {0.1f, 0.06f, 0.1f});
        // Gravity has no effect while the body is kinematic; with the flag already set, a piece
        // falls as soon as it is made non-kinematic.
        KinematicBody(piece)->useGravity = true;
        piece->AddComponent<Piececoloringea>();
        manager.Totalpiace.emplace_back(piece->transform());
    }
    auto* star = Shape("Star", plate->transform(), PrimitiveKind::Box, {0.18f, 0.04f, 0.18f}, {0, 0.05f, 0},
                       {1, 0.85f, 0.2f, 1}, {0, 45, 0});
    // The star lies in the middle of the pieces; with its collider off, rays and contacts miss it
    // until the collider is enabled.
    Box(star, {0.18f, 0.04f, 0.18f})->SetEnabled(false);
    star->AddComponent<Starcontroller_ea>()->SetEnabled(false);
    manager.Starobj = star->transform();
    // A child of the level, not of the plate, so it stays over the tin when the plate moves.
    auto* shadow = Shape("StarShadow", level, PrimitiveKind::Cylinder, {0.2f, 0.005f, 0.2f}, {0.5f, 0.16f, 0},
                         {0.2f, 0.2f, 0.2f, 0.5f});
    shadow->SetActive(false);
    manager.Starobj_fakeShadow = shadow->transform();
}

void BuildTin(Transform* level, Eamanager_squid& manager) {
    auto* tin =
        Shape("Tin", level, PrimitiveKind::Cylinder, {0.4f, 0.1f, 0.4f}, {0.5f, 0.05f, 0}, {0.6f, 0.75f, 0.9f, 1});
    Box(tin, {0.4f, 0.1f, 0.4f});
    auto* inside = Node("Star_trigger", tin->transform(), {0, 0.1f, 0});
    // Spans y 0.11 to 0.19 in the level, just above the tin's solid box, which ends at 0.1.
    Box(inside, {0.36f, 0.08f, 0.36f}, Vec3::zero, true);
    manager.Obj_targetposition3 = Node("StarInTin", tin->transform(), {0, 0.07f, 0}, {0, 20, 0})->transform();
    // The lid stands open on its hinge at the tin's back edge, out of the star's way.
    auto* hinge = Node("LidHinge", tin->transform(), {0.2f, 0.05f, 0}, {0, 0, -120});
    // Hung 0.21 to the side of the hinge, so an unturned hinge would bring the lid's centre within
    // 0.01 of the tin's axis, over the opening.
    auto* lid = Shape("Lid", hinge->transform(), PrimitiveKind::Cylinder, {0.42f, 0.03f, 0.42f}, {-0.21f, 0.02f, 0},
                      {0.5f, 0.65f, 0.85f, 1});
    Box(lid, {0.42f, 0.03f, 0.42f});
    manager.Lidobj = hinge->transform();
    manager.Squitcontainer = tin->transform();
    manager.Squitcontainertarget1 = Node("TinAside", level, {1.6f, 0.05f, 0.2f})->transform();
    manager.Squitcontainer_firstposition = Node("TinHome", level, {0.5f, 0.05f, 0})->transform();
}

} // namespace

void BuildCandy(GameObject& root, const CandyCounts& counts) {
    Refuse(counts);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<Eamanager_squid>();
    manager->ShadowDistance = 6;
    manager->FinishIndex = counts.finishIndex;
    manager->Transcolor = {1, 1, 1, 1};
    manager->Cam = LevelCamera(level, "CandyCamera", {0, 2, -1.8f}, {45, 0, 0})->gameObject()->GetComponent<Camera>();
    manager->Cameratarget_start = Node("CameraTapping", level, {0, 1.3f, -0.9f}, {55, 0, 0})->transform();
    manager->Camera_targetposition = Node("CameraStar", level, {0.05f, 1.5f, -1.1f}, {52, 0, 0})->transform();
    manager->Cameratargetposition2 = Node("CameraEnd", level, {0.3f, 1.3f, -0.9f}, {52, 0, 0})->transform();

    auto* table = Shape("Table", level, PrimitiveKind::Box, {5, 0.1f, 3}, {0, -0.05f, 0.5f}, {0.9f, 0.85f, 0.8f, 1});
    Box(table, {5, 0.1f, 3});
    BuildPlate(level, *manager, counts.pieces);
    manager->Obj_targetposition = Node("PlateTapping", level, {0, 0.02f, 0})->transform();
    // The plate's edge then reaches x -0.1 and the tin begins at 0.3, which leaves a gap between
    // them.
    manager->Obj_targetposition2 = Node("PlateStar", level, {-0.45f, 0.02f, 0}, {0, 30, 0})->transform();
    BuildTin(level, *manager);

    Transform* canvas = LevelCanvas(level, "CandyCanvas");
    manager->Tutorial = HintHand("TapHint", canvas, {0, -200})->transform();
    manager->Tutorial2 = HintHand("StarHint", canvas, {200, -200});
}

void BuildCandy(GameObject& root) {
    BuildCandy(root, {});
}

} // namespace content
