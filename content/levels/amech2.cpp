/*
 * Assembles a level that goes from filling a mixer through pouring and pressing to closing a box,
 * and wires its parts into the components that run it. BuildAMech2 puts the drag handler, the
 * scene controller and the hints on the root, while helpers build the stations under it and store
 * their nodes in component fields. The stations are tied together by position: the mixer and the
 * pourer's start share MixerAt, and the table's top at y 0 is the ground the parts stand on.
 */
#include "content/levels/amech2.h"

#include <memory>

#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/amech2/KumAnim.h"
#include "game/mechanics/a_series/amech2/Mixer.h"
#include "game/mechanics/a_series/amech2/MixerDokum.h"
#include "game/mechanics/a_series/amech2/PressMachine.h"
#include "game/mechanics/a_series/amech2/ScaleIncrease.h"
#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/a_series/amech2/TutorialHandAnim.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/Movable.h"
#include "game/mechanics/shared/MovePlane.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr Vector3 MixerAt{0, 0, -0.08f};
// The filled box and the pourer's two path points are placed from here; the poses under the press
// and at the end are separate numbers and don't follow it.
constexpr Vector3 BoxAt{0.12f, 0, 0.02f};
constexpr float ItemSize = 0.03f;

void BuildItems(Transform* level, int items) {
    const Color colors[3] = {{0.95f, 0.4f, 0.4f, 1}, {0.4f, 0.8f, 0.5f, 1}, {0.4f, 0.5f, 0.95f, 1}};
    for (int i = 0; i < items; ++i) {
        // Items fill rows of three, one colour per column: the authored three share the row at z
        // 0.1, and a fourth would start the next row at x -0.12, z 0.15. Half an item's size as
        // its height rests it on the table.
        float x = -0.12f + 0.12f * static_cast<float>(i % 3);
        float z = 0.1f + 0.05f * static_cast<float>(i / 3);
        auto* item = Shape("Item" + std::to_string(i + 1), level, PrimitiveKind::Box, Vector3(ItemSize),
                           {x, ItemSize / 2, z}, colors[i % 3]);
        Box(item, Vector3(ItemSize));
        auto* body = item->AddComponent<Rigidbody>();
        body->isKinematic = true;
        item->AddComponent<Movable>();
    }
}

Mixer* BuildMixer(Transform* level, int toPut) {
    auto* root = Node("Mixer", level, MixerAt);
    Shape("Bowl", root->transform(), PrimitiveKind::Cylinder, {0.14f, 0.1f, 0.14f}, {0, 0.05f, 0},
          {0.85f, 0.85f, 0.9f, 0.5f});
    // The mixer's own box is a trigger and stops nothing, so the bowl's floor is a separate solid
    // box.
    auto* bottom = Node("BowlBottom", root->transform(), {0, 0.005f, 0});
    Box(bottom, {0.14f, 0.01f, 0.14f});
    // The trigger's top is where a carried item rides over the mixer.
    Box(root, {0.12f, 0.1f, 0.12f}, {0, 0.05f, 0}, true);
    root->AddComponent<MovePlane>();
    auto* mixer = root->AddComponent<Mixer>();
    mixer->numberOfObjectsToPut = toPut;
    // The hinge sits at the bowl's back edge, 0.07 from its axis, and the lid is shifted forward
    // by the same 0.07. Turning the hinge therefore swings the lid about that edge instead of
    // about its own centre.
    auto* hinge = Node("LidHinge", root->transform(), {0, 0.1f, -0.07f});
    Shape("Lid", hinge->transform(), PrimitiveKind::Cylinder, {0.14f, 0.01f, 0.14f}, {0, 0, 0.07f},
          {0.7f, 0.7f, 0.8f, 1});
    mixer->kapak = hinge->transform();
    auto* button = Shape("Button", root->transform(), PrimitiveKind::Cylinder, {0.02f, 0.01f, 0.02f},
                         {0.08f, 0.02f, 0.06f}, {0.9f, 0.2f, 0.2f, 1});
    mixer->button = button->transform();
    mixer->buttonMesh = button->GetComponent<MeshRenderer>();
    auto idle = std::make_shared<Material>("ButtonIdle");
    // The idle colour and the idle pose repeat what the button was made with, so going back to
    // idle restores its first look; the pressed pose is 0.008 lower.
    idle->SetColor({0.9f, 0.2f, 0.2f, 1});
    auto pressed = std::make_shared<Material>("ButtonPressed");
    pressed->SetColor({0.5f, 0.1f, 0.1f, 1});
    mixer->buttonKapaliMat = idle;
    mixer->buttonAcikMat = pressed;
    mixer->buttonKapaliPos = Node("ButtonIdlePose", root->transform(), {0.08f, 0.02f, 0.06f});
    mixer->buttonAcikPos = Node("ButtonPressedPose", root->transform(), {0.08f, 0.012f, 0.06f});
    auto* glow =
        Shape("Glow", root->transform(), PrimitiveKind::Sphere, Vector3(0.16f), {0, 0.05f, 0}, {1, 1, 0.7f, 0.3f});
    glow->SetActive(false);
    mixer->parlama = glow;
    auto* smoke = Node("OpeningSmoke", root->transform(), {0, 0.12f, 0});
    Particles(smoke, {0.9f, 0.9f, 0.9f, 1}, true);
    smoke->SetActive(false);
    mixer->openingSmoke = smoke;
    return mixer;
}

MixerDokum* BuildPourer(Transform* level) {
    auto* pourer = Node("Pourer", level, MixerAt + Vector3(0, 0.2f, 0.04f), {60, 0, 0});
    Shape("Jug", pourer->transform(), PrimitiveKind::Cylinder, {0.05f, 0.07f, 0.05f}, Vec3::zero,
          {0.8f, 0.8f, 0.85f, 1});
    auto* dokum = pourer->AddComponent<MixerDokum>();
    // The two points lie 0.04 either side of the box's centre, at x 0.08 and 0.16, and 0.15 above
    // the table. The box spans x 0.07 to 0.17, so the path stays over it.
    dokum->firstGoPos = Node("PourFirst", level, BoxAt + Vector3(-0.04f, 0.15f, 0))->transform();
    dokum->secondGoPos = Node("PourSecond", level, BoxAt + Vector3(0.04f, 0.15f, 0))->transform();
    // These two anchors sit at the level's origin and differ only in rotation. PourRest repeats
    // the pourer's own starting 60 about x, so a change to one belongs in both.
    dokum->activePos = Node("PourTilt", level, Vec3::zero, {30, 90, 0})->transform();
    dokum->passivePos = Node("PourRest", level, Vec3::zero, {60, 0, 0})->transform();
    auto* first = Node("FirstPour", pourer->transform(), {0, -0.04f, 0});
    first->SetActive(false);
    dokum->firstAnim = first;
    auto* particles = Node("PourParticles", pourer->transform(), {0, -0.04f, 0});
    Particles(particles, {0.95f, 0.85f, 0.6f, 1}, false);
    dokum->particles = {Ref<GameObject>(particles)};
    // The bar follows the stream's clip, so the clip is no longer than the pour: at 0.3 a second, each point
    // counted reached 0.05 short of it, the path takes 24 physics steps (0.48 s) of holding.
    constexpr float StreamClip = 0.4f;
    auto* stream = Shape("SandStream", pourer->transform(), PrimitiveKind::Cylinder, {0.01f, 0.12f, 0.01f},
                         {0, -0.1f, 0}, {0.95f, 0.85f, 0.6f, 1});
    stream->GetComponent<MeshRenderer>()->SetEnabled(false);
    // The empty path makes the clip act on the stream itself. Its y scale grows from 0.2 to 1 over
    // 0.4 s, passing 0.6 at 0.2 s.
    AddClipPlayer(stream, "Stream", StreamClip, WrapMode::Once, "",
                  {{ClipProperty::LocalScale(1), Line(StreamClip, 0.2f, 1)}}, false);
    stream->AddComponent<KumAnim>()->speed = 1;
    return dokum;
}

void BuildBoxes(Transform* level, SceneControllerAMech2& manager) {
    auto* filled = Shape("FilledBox", level, PrimitiveKind::Box, {0.1f, 0.04f, 0.08f}, BoxAt + Vector3(0, 0.02f, 0),
                         {0.95f, 0.9f, 0.8f, 1});
    manager.kutuDolan = filled;
    manager.kutuPressPos = Node("BoxUnderPress", level, {0.3f, 0.02f, 0.02f})->transform();
    manager.kutuFinPos = Node("BoxAtEnd", level, {0.3f, 0.02f, -0.12f})->transform();
    // Both fillings are children of the box, so they travel with it. At full scale the loose one
    // spans y 0.035 to 0.055 and the pressed one 0.035 to 0.045, so swapping them halves the
    // height and keeps the bottom in place.
    auto* loose = Shape("LooseFilling", filled->transform(), PrimitiveKind::Box, {0.09f, 0.02f, 0.07f}, {0, 0.025f, 0},
                        {0.95f, 0.85f, 0.6f, 1});
    loose->AddComponent<ScaleIncrease>();
    auto* pressed = Shape("PressedFilling", filled->transform(), PrimitiveKind::Box, {0.09f, 0.01f, 0.07f},
                          {0, 0.02f, 0}, {0.85f, 0.7f, 0.45f, 1});
    pressed->SetActive(false);

    auto* press = Node("Press", level, {0.3f, 0, 0.02f});
    auto* machine = press->AddComponent<PressMachine>();
    auto* head = Shape("PressHead", press->transform(), PrimitiveKind::Box, {0.09f, 0.02f, 0.07f}, {0, 0.25f, 0},
                       {0.4f, 0.4f, 0.45f, 1});
    machine->pressUc = head->transform();
    machine->pressUcStartPos = Node("PressTop", press->transform(), {0, 0.25f, 0})->transform();
    // Here the head's underside is at 0.05, which is 0.005 into the loose filling and 0.005 above
    // the pressed one; a change to either filling's height affects this stop.
    machine->pressUcLastPos = Node("PressBottom", press->transform(), {0, 0.06f, 0})->transform();
    machine->dolmusKum = loose;
    machine->presliKum = pressed;

    // The box stands where the filled box ends, at x 0.3 and z -0.12. It is 0.02 larger in width
    // and depth, so the filled box fits inside with 0.01 to spare on each side.
    auto* box = Shape("ClosingBox", level, PrimitiveKind::Box, {0.12f, 0.05f, 0.1f}, {0.3f, 0.025f, -0.12f},
                      {0.6f, 0.45f, 0.35f, 1});
    auto* lid = Node("ClosingLid", box->transform(), {-0.06f, 0.025f, 0});
    Shape("Lid", lid->transform(), PrimitiveKind::Box, {0.12f, 0.005f, 0.1f}, {0.06f, 0, 0}, {0.55f, 0.4f, 0.3f, 1});
    manager.kutu = box->transform();
    // The controller gets the hinge node at the box's edge, not the lid's shape, so a turn opens
    // or shuts the lid about that edge.
    manager.kutuKapak = lid->transform();
    manager.kutuSonPos = Node("ClosingBoxAway", level, {0.15f, 0.025f, -0.2f}, {0, 20, 0})->transform();
}

void BuildInterface(Transform* level, GameObject& root) {
    Transform* canvas = LevelCanvas(level, "AMech2Canvas");
    auto* bar = LevelBarObject(canvas)->AddComponent<FillBarMCH2A>();
    WireLevelBar(*bar, {0.95f, 0.85f, 0.6f, 1});
    auto* hints = root.AddComponent<TutorialHandAnim>();
    hints->mixerKoymaTutorial = HintHand("PutHint", canvas, {0, -100});
    hints->mixerMixTutorial = HintHand("MixHint", canvas, {0, -100});
    hints->dokmeTutorial = HintHand("PourHint", canvas, {0, -100});
    hints->pressTutorial = HintHand("PressHint", canvas, {0, -100});
}

} // namespace

void BuildAMech2(GameObject& root, const AMech2Counts& counts) {
    // A count below 1 needs its own check, because the next one refuses a mixer that asks for more
    // items than the table holds: 4 of 3 fails there, 0 of 3 would not. Both run before the root
    // is changed.
    if (counts.numberOfObjectsToPut < 1)
        throw LevelBuildError(AMech2PrefabName, "the mixer needs at least 1 item but it asks for " +
                                                    std::to_string(counts.numberOfObjectsToPut));
    LevelBuildError::Require(AMech2PrefabName, "the mixer", counts.numberOfObjectsToPut, "items", counts.items);
    Transform* level = root.transform();
    auto* drag = root.AddComponent<DragDrop>();
    auto* manager = root.AddComponent<SceneControllerAMech2>();
    manager->drag = drag;
    manager->myCamera = LevelCamera(level, "AMech2Camera", {0, 0.6f, 0.5f}, {50, 180, 0})->gameObject();
    manager->startCamPos = Node("CameraItems", level, {0, 0.55f, 0.45f}, {50, 180, 0})->transform();
    manager->mixCamPos = Node("CameraMix", level, {0, 0.4f, 0.35f}, {40, 180, 0})->transform();
    manager->fillCamPos = Node("CameraPour", level, {0.08f, 0.45f, 0.45f}, {40, 180, 0})->transform();
    manager->pressCamPos = Node("CameraPress", level, {0.3f, 0.4f, 0.5f}, {30, 180, 0})->transform();
    manager->finCamPos = Node("CameraEnd", level, {0.25f, 0.45f, 0.4f}, {45, 180, 0})->transform();

    auto* table =
        Shape("Table", level, PrimitiveKind::Box, {1.4f, 0.02f, 1.2f}, {0.1f, -0.01f, 0}, {0.9f, 0.85f, 0.8f, 1});
    Box(table, {1.4f, 0.02f, 1.2f});
    table->AddComponent<MovePlane>();
    BuildItems(level, counts.items);
    BuildMixer(level, counts.numberOfObjectsToPut);
    manager->mixerDokum = BuildPourer(level);
    BuildBoxes(level, *manager);
    BuildInterface(level, root);
}

void BuildAMech2(GameObject& root) {
    BuildAMech2(root, {});
}

} // namespace content
