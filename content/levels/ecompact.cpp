/*
 * Builds the compact repair level: old powder to break, dirt to wipe, and a grid of new pieces to
 * press. BuildECompact checks the counts before it touches the root, then lets three helpers
 * create the compact, the tools and the interface and store them in one EController. The tools
 * start inactive, and most have a marker at the same spot that keeps their starting place. The
 * compact's top face is at y = 0, and the heights of chunks, dirt and tools are measured from it.
 * PieceAt serves both the reach check and the real layout, so the two cannot drift apart.
 */
#include "content/levels/ecompact.h"

#include <memory>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/InReach.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/e_series/SilTestyolt.h"
#include "game/mechanics/e_series/compact_repair/EController.h"
#include "game/mechanics/e_series/compact_repair/parca.h"
#include "game/mechanics/e_series/compact_repair/sa.h"
#include "platform/fracture/DestructionGun.h"
#include "platform/fracture/Fracturable.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/TweenAnimation.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// Both the number of trowels demanded and the size of the colour table in BuildTools; a fourth
// trowel needs a fourth colour.
constexpr int ToolSlots = 3;
constexpr int PiecesToEnd = 151;
// The layer of the pan the drag panel's ray meets.
constexpr int PanLayer = 8;
// The drag targets slide at this height over the pan.
constexpr float ToolY = 0.15f;
constexpr float PressRadius = 2;
// The new pieces lie in a grid of this pitch (in the pieces' own space, scaled 10 to the world).
constexpr float Pitch = 0.01f;
// Also the number of rows for which the grid is centred: 13 * 13 = 169 pieces fill the square, and
// further ones add rows on the +z side.
constexpr int Columns = 13;

// The remainder gives the column and the integer division the row. Half the grid is 12 * 0.01 / 2
// = 0.06, so piece 0 lies at (-0.06, -0.06) in x and z, piece 84 (column 6, row 6) at the centre
// and piece 168 at (0.06, 0.06).
Vector3 PieceAt(int i) {
    float half = (Columns - 1) * Pitch / 2;
    return {static_cast<float>(i % Columns) * Pitch - half, -0.02f, static_cast<float>(i / Columns) * Pitch - half};
}

// Pieces whose world centre the presser's head (half 0.25 wide) can cover within its drag radius.
int PiecesInReach(int pieces) {
    // The factor 10 repeats the scale set on SonParent, and the two must change together. In the
    // full grid the corner pieces are about 0.85 from the centre, measured flat, against a limit
    // of 2.25, so all 169 count; rows added beyond the square could fall outside.
    return InReach(
        pieces, [](int i) { return PieceAt(i) * 10.0f; }, PressRadius + 0.25f);
}

void BuildCompact(Transform* level, EController& compact, int pieces) {
    auto* body = Shape("Compact", level, PrimitiveKind::Box, {3.2f, 0.2f, 3.2f}, {0, -0.1f, 0}, {0.9f, 0.7f, 0.75f, 1});
    compact.dokulmeAnim = AnimatorBuild()
                              .State("Idle", nullptr, true)
                              .OnTriggerPlay("open", "Open", AnimatorBuild::Clip("Open", 0.5f))
                              .OnTriggerPlay("dok", "Dok", AnimatorBuild::Clip("Dok", 0.5f))
                              .OnTriggerPlay("getir", "Getir", AnimatorBuild::Clip("Getir", 0.5f))
                              .OnTriggerPlay("bitti", "Bitti", AnimatorBuild::Clip("Bitti", 0.5f))
                              .AddTo(body);
    auto* pan = Node("Pan", level, Vec3::zero);
    pan->SetLayer(PanLayer);
    // The top of this box is level with the compact's at y = 0, and at 12 by 12 it extends far
    // past it, so the drag ray still hits when the finger leaves the compact.
    Box(pan, {12, 0.01f, 12}, {0, -0.005f, 0});

    // The broken powder: chunks the trowel's gun breaks.
    auto* kir = Node("Kir", level, Vec3::zero);
    auto* parts = Node("KirParts", kir->transform(), Vec3::zero);
    // Created ahead of the chunks and under the same parent, which makes it child 0 and the chunks
    // children 1 to 16.
    compact.kir2Points = Node("Kir2Points", parts->transform(), Vec3::zero)->transform();
    for (int i = 0; i < 16; ++i) {
        // A 4 by 4 grid: chunk 5 is in column 1, row 1, at (-0.3, -0.3). The pitch 0.6 leaves gaps
        // of 0.05 between chunks 0.55 wide, and y = 0.05 rests them on the compact.
        Vector3 at{-0.9f + 0.6f * static_cast<float>(i % 4), 0.05f, -0.9f + 0.6f * static_cast<float>(i / 4)};
        auto* chunk = Shape("Chunk" + std::to_string(i), parts->transform(), PrimitiveKind::Box, {0.55f, 0.1f, 0.55f},
                            at, {0.75f, 0.55f, 0.55f, 1});
        Box(chunk, {0.55f, 0.1f, 0.55f});
        chunk->AddComponent<Fracturable>()->shardCount = 4;
    }
    auto* collider = Node("KirCollider", level, {0, 0.05f, 0});
    // Spans the whole chunk grid, whose outer edge is at 0.9 + 0.275 = 1.175, and starts disabled.
    // The controller is given the transform, not the collider.
    Box(collider, {2.8f, 0.1f, 2.8f})->SetEnabled(false);
    compact.kirCollider = collider->transform();

    // Dirt left once the powder is out, cleared by the wipe.
    auto dirt = [&](const std::string& name, Vector3 at) {
        auto* shape = Shape(name, level, PrimitiveKind::Plane, {1.4f, 0, 1.4f}, at, {0.6f, 0.5f, 0.45f, 1});
        auto renderer = shape->GetComponent<MeshRenderer>();
        // A new texture on every call, so the three patches do not share pixels and can change
        // separately.
        renderer->material()->SetMainTexture(std::make_shared<Texture2D>(8, 8));
        return renderer;
    };
    compact.textre1 = dirt("Dirt1", {-0.7f, 0.002f, 0});
    compact.texture2 = dirt("Dirt2", {0.7f, 0.002f, 0});
    // Overlaps the other two patches, so it lies 0.001 higher to keep them from flickering at the
    // same depth.
    compact.textre3 = dirt("Dirt3", {0, 0.003f, 0.7f});
    auto* sparkle = Node("ClearedParticle", level, {0, 0.3f, 0});
    compact.clearedParticle = Particles(sparkle, Color::white(), true);
    compact.clearedParticle->main.loop = false;
    compact.clearedParticle->main.playOnAwake = false;

    auto* sonParent = Node("SonParent", level, Vec3::zero);
    // The scale sits on this outer node and leaves SonList at 1. A piece 0.009 wide becomes 0.09
    // in the world, with 0.01 between neighbours, and starts at height -0.02 * 10 = -0.2.
    sonParent->transform()->SetLocalScale({10, 10, 10});
    auto* sonList = Node("SonList", sonParent->transform(), Vec3::zero);
    for (int i = 0; i < pieces; ++i) {
        auto* piece = Shape("Parca" + std::to_string(i), sonList->transform(), PrimitiveKind::Box,
                            {0.009f, 0.004f, 0.009f}, PieceAt(i), {0.85f, 0.6f, 0.6f, 1});
        Box(piece, {0.009f, 0.004f, 0.009f});
        piece->AddComponent<parca>();
    }
    compact.sonList = sonList->transform();

    auto* allik = Node("AllikRoot", level, {0, 0.2f, 1.9f});
    // Has to stay the first child, because the reflection below fetches its mirror with
    // GetChild(0).
    Shape("Ayna", allik->transform(), PrimitiveKind::Box, {3, 2, 0.05f}, {0, 1, 0}, {0.8f, 0.85f, 0.9f, 1});
    Shape("Kapak", allik->transform(), PrimitiveKind::Box, {3, 0.1f, 0.1f}, Vec3::zero, {0.9f, 0.7f, 0.75f, 1});
    compact.allikRoot = allik;
    auto* mirror = allik->transform()->GetChild(0);
    auto* reflection = allik->AddComponent<sa>();
    reflection->cubeMap = std::make_shared<Cubemap>(64);
    reflection->cam = Node("ReflectionCam", allik->transform(), {0, 1, -0.1f})->AddComponent<Camera>();
    reflection->cam->SetEnabled(false);
    // The mirror's own material, so that what the reflection sets on curmat shows on that shape.
    reflection->curmat = mirror->GetComponent<MeshRenderer>()->material();
}

void BuildTools(Transform* level, EController& compact, int trowels) {
    auto* holder = Node("MalaObj", level, Vec3::zero);
    const Vector3 trowelAt{1.1f, ToolY, 0.3f};
    auto* trowel = Node("Mala", holder->transform(), trowelAt);
    // Indexed modulo the table's length, so the lookup stays inside it whatever count the loop
    // runs to.
    const Color steel[ToolSlots] = {{0.7f, 0.7f, 0.75f, 1}, {0.85f, 0.7f, 0.3f, 1}, {0.6f, 0.3f, 0.7f, 1}};
    for (int i = 0; i < trowels; ++i) {
        auto* variant = Shape("Mala" + std::to_string(i), trowel->transform(), PrimitiveKind::Box, {0.5f, 0.03f, 0.3f},
                              Vec3::zero, steel[i % ToolSlots]);
        // All variants stay active at the same spot and differ in whether they are drawn, with the
        // first one visible at the start.
        variant->GetComponent<MeshRenderer>()->SetEnabled(i == 0);
        compact.tools.emplace_back(variant);
    }
    // Turned by 90 degrees about x to point straight down. It starts at 0.15 + 0.2 = 0.35, so its
    // range of 0.5 passes through the chunks, which reach from 0 to 0.1.
    auto* gun = Node("Gun", trowel->transform(), {0, 0.2f, 0}, {90, 0, 0});
    auto* shooter = gun->AddComponent<DestructionGun>();
    shooter->range = 0.5f;
    shooter->radius = 0.25f;
    trowel->SetActive(false);
    compact.mala = trowel->transform();
    compact.malaObj = holder;
    compact.gun = gun->transform();
    compact.gunObj = gun;
    compact.malaTempObj = Node("MalaTemp", level, trowelAt);

    const Vector3 clothAt{-1.1f, ToolY, 0.3f};
    auto* cloth = Shape("Bez", level, PrimitiveKind::Box, {0.6f, 0.05f, 0.4f}, clothAt, {0.95f, 0.95f, 1, 1});
    KinematicBody(cloth);
    // A separate child holds the wiping collider, so the cloth can be visible and moving before it
    // starts to wipe.
    auto* wiper = Node("BezCollider", cloth->transform(), Vec3::zero);
    Box(wiper, {0.6f, 0.05f, 0.4f}, Vec3::zero, true);
    wiper->SetActive(false);
    cloth->SetActive(false);
    compact.bez = cloth->transform();
    compact.bezCollider = wiper;
    compact.siliciTempObj = Node("SiliciTemp", level, clothAt);
    auto* set = Shape("Temizleyici", level, PrimitiveKind::Cylinder, {0.3f, 0.5f, 0.3f}, {-2.2f, 0.25f, 1.2f},
                      {0.5f, 0.8f, 0.9f, 1});
    set->SetActive(false);
    compact.temizleyici = set;

    const Vector3 presserAt{1.1f, ToolY, 0.8f};
    auto* presser = Node("Duzeltici", level, presserAt);
    // The head is a child of the dragged presser, so its stroke runs in local space and goes along
    // with the drag.
    auto* head = Shape("duzlestirici", presser->transform(), PrimitiveKind::Box, {0.5f, 0.05f, 0.5f}, {0, 0.2f, 0},
                       {0.4f, 0.4f, 0.45f, 1});
    Box(head, {0.5f, 0.05f, 0.5f});
    auto* body = head->AddComponent<Rigidbody>();
    body->useGravity = false;
    // Without gravity and with every axis frozen, collisions cannot push the head away; it moves
    // through its parent and its tween.
    body->constraints = RigidbodyConstraints::FreezeAll;
    auto* stroke = head->AddComponent<TweenAnimation>();
    stroke->animationType = TweenAnimation::AnimationType::LocalMove;
    stroke->endValueV3 = {0, -0.03f, 0};
    // A little over a quarter second each way: no whole number of frames even at ten times the speed, so the
    // frames (and physics) still find the head at the bottom of its stroke.
    stroke->duration = 0.26f;
    // Repeats without end, down and up in turn: a full cycle takes 0.52 seconds, or 0.052 at ten
    // times the speed. It waits to be started, as autoPlay is off.
    stroke->loops = -1;
    stroke->loopType = LoopType::Yoyo;
    stroke->easeType = Ease::Linear;
    stroke->autoPlay = false;
    Shape("Handle", presser->transform(), PrimitiveKind::Cylinder, {0.1f, 0.6f, 0.1f}, {0, 0.5f, 0},
          {0.3f, 0.3f, 0.3f, 1});
    presser->SetActive(false);
    compact.duzeltici = presser->transform();
    compact.duzelticiTemp = Node("DuzelticiTemp", level, presserAt);
    auto* dust = Node("ParticleDman", level, Vec3::zero);
    Particles(Node("Dust", dust->transform(), Vec3::zero), {0.9f, 0.8f, 0.8f, 1}, true);
    dust->SetActive(false);
    compact.particleDman = dust;
}

void BuildInterface(Transform* level, EController& compact) {
    Transform* canvas = LevelCanvas(level, "ECompactCanvas");
    auto* panel = TouchPanel(canvas);
    auto* touch = panel->AddComponent<SilTestyolt>();
    touch->centerPoint = Node("DragCentre", level, {0, ToolY, 0})->transform();
    touch->radius = 1.6f;
    // The layer of the Pan node built in BuildCompact; the panel's ray would miss it under any
    // other bit.
    touch->maskOffset = 1 << PanLayer;
    touch->movespeed = 20;
    // The drag runs in x and z, flat over the pan, while the marker below supplies the height
    // ToolY.
    touch->xDir = true;
    touch->zDir = true;
    touch->initialpositionsForObject = Node("DragHeight", level, {0, ToolY, 0})->transform();
    compact.kirmaBar = EFillBarFrame(canvas, "KirmaBar", {0.9f, 0.5f, 0.4f, 1});
    compact.temizlikBar = EFillBarFrame(canvas, "TemizlikBar", {0.4f, 0.8f, 0.9f, 1});
    compact.ezmeBar = EFillBarFrame(canvas, "EzmeBar", {0.9f, 0.6f, 0.7f, 1});
    auto* done = FullScreen("SonPanel", canvas);
    done->SetActive(false);
    compact.sonPanel = done;
    ETutorial(level, canvas,
              {ETutorialManager::POS::SOL_SAG, ETutorialManager::POS::SAG_SOL, ETutorialManager::POS::CLICK});
}

} // namespace

void BuildECompact(GameObject& root, const ECompactCounts& counts) {
    // The total is checked before the reach, so a level with too few pieces is reported as that
    // and not as a matter of reach. The trowel count must match exactly: 2 and 4 are both refused.
    LevelBuildError::Require(ECompactPrefabName, "the pressing", PiecesToEnd, "pieces", counts.pieces);
    LevelBuildError::Require(ECompactPrefabName, "the pressing", PiecesToEnd, "pieces within the presser's reach",
                             PiecesInReach(counts.pieces));
    LevelBuildError::RequireExactly(ECompactPrefabName, "the tool panel", ToolSlots, "trowels", counts.tools);
    Transform* level = root.transform();
    auto* compact = root.AddComponent<EController>();
    auto* camera = LevelCamera(level, "ECompactCamera", {0, 4, -3.5f}, {45, 0, 0});
    compact->myCamera = camera->gameObject()->GetComponent<Camera>();
    compact->cameraDigPos = EReferenceCamera("CameraDigPos", level, {0, 5.2f, -3.3f}, {58, 0, 0}, 50);
    compact->cameraTemizlemePos = EReferenceCamera("CameraTemizlemePos", level, {0, 5.6f, -3.6f}, {57, 0, 0}, 50);
    compact->cameraSon = EReferenceCamera("CameraSon", level, {0, 5.6f, -4.6f}, {48, 0, 0}, 50);
    BuildCompact(level, *compact, counts.pieces);
    BuildTools(level, *compact, counts.tools);
    BuildInterface(level, *compact);
}

// The defaults pass with room to spare: 169 pieces for the 151 needed, so 18 may stay uncrushed.
void BuildECompact(GameObject& root) {
    BuildECompact(root, {});
}

} // namespace content
