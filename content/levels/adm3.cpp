/*
 * Assembles a sponge-cutting and packing scene in code: it creates the objects, gives them
 * colliders and components, and stores references to them in the fields of SceneControllerADM3 and
 * Sponge. The material count is checked before the root is touched. The sponge must exist before
 * the case is built, because BuildCase stores the lid's hinge in it. The poses for the camera and
 * the sponge are empty nodes under the level, so they stay put when the sponge moves.
 */
#include "content/levels/adm3.h"

#include <memory>

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm3/PlaceControlADM3.h"
#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"
#include "game/mechanics/a_series/adm3/Sponge.h"
#include "game/mechanics/a_series/adm3/TouchPointsADM3.h"
#include "game/mechanics/shared/MovableADM3.h"
#include "game/mechanics/shared/MovePlaneADM3.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// Both the exact number of materials the level accepts and the size of the colour table in
// BuildADM3, so the two have to change together.
constexpr int ToolSlots = 3;
constexpr Vector3 SpongeSize{0.2f, 0.04f, 0.12f};
constexpr Vector3 CaseAt{0, -0.02f, -0.2f};

// The trigger sits on the point itself and the visible marker on a child, so hiding the marker
// leaves the trigger and TouchPointsADM3 active.
TouchPointsADM3* Point(Transform* sponge, int index, Vector3 at) {
    auto* point = Node("TouchPoint" + std::to_string(index), sponge, at);
    Sphere(point, 0.015f, true);
    auto* marker =
        Shape("Marker", point->transform(), PrimitiveKind::Sphere, Vector3(0.012f), Vec3::zero, {0.2f, 0.4f, 1, 1});
    marker->SetActive(false);
    auto* touch = point->AddComponent<TouchPointsADM3>();
    touch->index = index;
    return touch;
}

LineRenderer* Line(Transform* level, const std::string& name) {
    auto* line = GameObject::Create(name, level)->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->startWidth = line->endWidth = 0.003f;
    line->startColor = line->endColor = {0.1f, 0.1f, 0.1f, 1};
    return line;
}

Sponge* BuildSponge(Transform* level) {
    auto* body = Node("Sponge", level, {0.5f, 0, 0});
    // The box starts disabled. It overlaps the cut points' spheres, which reach from 0.006 to
    // 0.036 in height while the box's top is at 0.02.
    Box(body, SpongeSize)->SetEnabled(false);
    KinematicBody(body);
    body->AddComponent<MovableADM3>();
    auto* sponge = body->AddComponent<Sponge>();
    auto* mesh = GameObject::Create("SpongeMesh", body->transform())->AddComponent<SkinnedMeshRenderer>();
    auto shape = Mesh::Primitive(PrimitiveKind::Box, SpongeSize);
    // SecondCut is added before FirstCut, so code that picks a blend shape by index depends on
    // this order.
    shape->AddBlendShape("SecondCut");
    shape->AddBlendShape("FirstCut");
    mesh->sharedMesh = shape;
    sponge->myMesh = mesh;
    // Half the height plus 0.001 gives 0.021, just above the top face. Points 1 and 2 share z
    // −0.03 and points 3 and 4 share z 0.03, so each pair marks a line along the sponge's length.
    const float top = SpongeSize.y / 2 + 0.001f;
    sponge->tP1 = Point(body->transform(), 1, {-0.08f, top, -0.03f});
    sponge->tP2 = Point(body->transform(), 2, {0.08f, top, -0.03f});
    sponge->tP3 = Point(body->transform(), 3, {-0.08f, top, 0.03f});
    sponge->tP4 = Point(body->transform(), 4, {0.08f, top, 0.03f});
    sponge->firstLine = Line(level, "FirstLine");
    sponge->secLine = Line(level, "SecondLine");
    const Color piece{0.95f, 0.85f, 0.4f, 1};
    // Each piece is 0.03 deep and centred 0.05 from the middle, so it spans 0.035 to 0.065 in z,
    // just outside the line of points at 0.03.
    auto* ip1 = Shape("FirstPiece", body->transform(), PrimitiveKind::Box, {0.2f, 0.04f, 0.03f}, {0, 0, -0.05f}, piece);
    auto* ip2 = Shape("SecondPiece", body->transform(), PrimitiveKind::Box, {0.2f, 0.04f, 0.03f}, {0, 0, 0.05f}, piece);
    ip1->SetActive(false);
    ip2->SetActive(false);
    sponge->ip1 = ip1;
    sponge->ip2 = ip2;
    sponge->sungerActivePos = Node("SpongeCutting", level, Vec3::zero)->transform();
    sponge->sungerSecondPos = Node("SpongeCarrying", level, {0, 0, 0.06f})->transform();
    // The pose is 0.03 above the case's centre, at height 0.01. The sponge's half height of 0.02
    // then puts its underside at −0.01, exactly on the case's top face.
    sponge->sungerYerlesmisPos = Node("SpongeInCase", level, CaseAt + Vector3(0, 0.03f, 0))->transform();
    return sponge;
}

void BuildCase(Transform* level, Sponge& sponge) {
    auto* box = Shape("Case", level, PrimitiveKind::Box, {0.24f, 0.02f, 0.16f}, CaseAt, {0.4f, 0.6f, 0.85f, 1});
    auto* hinge = Node("LidHinge", box->transform(), {0, 0.01f, -0.08f}, {0, 0, -90});
    Shape("Lid", hinge->transform(), PrimitiveKind::Box, {0.24f, 0.01f, 0.16f}, {0, 0, 0.08f}, {0.35f, 0.55f, 0.8f, 1});
    // The hinge is stored, not the lid, so turning it swings the lid about the hinge point instead
    // of about the lid's own centre.
    sponge.kapak = hinge->transform();
    // Tall enough to meet the sponge as it is carried over the case.
    auto* slot = Shape("CaseHighlight", box->transform(), PrimitiveKind::Box, {0.25f, 0.005f, 0.17f}, {0, 0.012f, 0},
                       {1, 1, 0.6f, 0.6f});
    Box(slot, {0.26f, 0.2f, 0.24f}, {0, 0.1f, 0}, true);
    // Only the renderer is switched off. The object stays active, so its trigger and
    // PlaceControlADM3 work while the highlight is unseen.
    slot->GetComponent<MeshRenderer>()->SetEnabled(false);
    slot->AddComponent<PlaceControlADM3>();
}

} // namespace

void BuildADM3(GameObject& root, const ADM3Counts& counts) {
    LevelBuildError::RequireExactly(ADM3PrefabName, "the tool panel", ToolSlots, "sponge materials", counts.tools);
    Transform* level = root.transform();
    auto* drag = root.AddComponent<DragDrop>();
    auto* manager = root.AddComponent<SceneControllerADM3>();
    manager->drag = drag;
    manager->myCamera =
        LevelCamera(level, "ADM3Camera", {0, 0.5f, 0.5f}, {45, 180, 0})->gameObject()->GetComponent<Camera>();
    manager->cameraDrawPos = Node("CameraCutting", level, {0, 0.45f, 0.4f}, {48, 180, 0})->transform();
    manager->cameraPlacingPos = Node("CameraCarrying", level, {0, 0.5f, 0.45f}, {48, 180, 0})->transform();
    manager->cameraendPos = Node("CameraEnd", level, {0, 0.4f, 0.1f}, {60, 180, 0})->transform();

    auto* table =
        Shape("Table", level, PrimitiveKind::Box, {1.2f, 0.02f, 1.2f}, {0, -0.03f, 0}, {0.9f, 0.85f, 0.8f, 1});
    // The table's top is at −0.03 + 0.01 = −0.02, which is also the underside of the sponge when
    // its centre is at height 0 in the cutting pose.
    Box(table, {1.2f, 0.02f, 1.2f});
    table->AddComponent<MovePlaneADM3>();

    Sponge* sponge = BuildSponge(level);
    manager->sponge = sponge;
    const Color colors[ToolSlots] = {{0.95f, 0.85f, 0.4f, 1}, {0.5f, 0.85f, 0.6f, 1}, {0.9f, 0.5f, 0.7f, 1}};
    for (int i = 0; i < counts.tools; ++i) {
        auto material = std::make_shared<Material>("Sponge" + std::to_string(i));
        material->SetColor(colors[i % ToolSlots]);
        manager->spongeMaterials.push_back(material);
    }
    // Index 0 exists because the check at the top has already insisted on three materials.
    sponge->myMesh->SetMaterial(manager->spongeMaterials[0]);
    auto* board = Shape("CuttingBoard", level, PrimitiveKind::Box, {0.3f, 0.01f, 0.22f}, {0, -0.025f, 0},
                        {0.75f, 0.6f, 0.45f, 1});
    Box(board, {0.3f, 0.01f, 0.22f});
    sponge->bg = board;
    BuildCase(level, *sponge);

    Transform* canvas = LevelCanvas(level, "ADM3Canvas");
    auto* cutHint = HintHand("CutHint", canvas, {0, -100});
    auto* placeHint = HintHand("PlaceHint", canvas, {150, -100});
    sponge->firstLineTutorial = cutHint;
    manager->placeTutorial = placeHint;
    // The idle list shares the same two hint objects with the sponge and the manager, so a change
    // to a hint's active state shows through both.
    manager->idle.hints = {Ref<GameObject>(cutHint), Ref<GameObject>(placeHint)};
}

void BuildADM3(GameObject& root) {
    BuildADM3(root, {});
}

} // namespace content
