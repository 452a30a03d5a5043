/*
 * Builds both ADM8 levels, contact lens and false lash, through one routine. Build puts the drag
 * and the manager on the root, marks which level it is, and passes the manager through the face,
 * table and interface steps, which store the nodes they make in its fields. The mark has to be set
 * before those steps, because they branch on it to pick lens or lash, bottle or comb holder. A
 * comb clip whose length is not above zero is refused before the root is touched.
 */
#include "content/levels/adm8.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm8/GozPos.h"
#include "game/mechanics/a_series/adm8/LensBox.h"
#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"
#include "game/mechanics/shared/MovePlane_AS.h"
#include "game/mechanics/shared/Moveable_AS.h"
#include "game/mechanics/shared/TouchControllerADM9.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// The case and the eye slot are found by their triggers only, never by the finger's ray.
constexpr int SlotLayer = 2;
// She lies face up: the lens slides over the face, held a little above it.
constexpr Vector3 FaceAt{0, -0.09f, 0};
// The item, the eye slot and the finished lash line are placed from this point and move with it.
// The head does not: FaceAt centres a 0.18 wide sphere at -0.09, so its top is at y 0, and the
// 0.003 here is measured from there.
constexpr Vector3 RightEye{-0.03f, 0.003f, 0.03f};

// The lash: its band (child 0) and its fringe (child 1), which the lift clip raises on the pick and which
// carries the glue (its child 1) that the put-back hides.
GameObject* BuildLash(Transform* level, SceneManagerADM8& m) {
    auto* lash = Node("Lash", level, RightEye);
    Shape("Band", lash->transform(), PrimitiveKind::Box, {0.03f, 0.002f, 0.004f}, Vec3::zero, {0.1f, 0.1f, 0.1f, 1});
    auto* fringe = Node("Fringe", lash->transform(), Vec3::zero);
    Shape("Hairs", fringe->transform(), PrimitiveKind::Box, {0.03f, 0.001f, 0.008f}, {0, 0, 0.005f},
          {0.05f, 0.05f, 0.05f, 1});
    Shape("Glue", fringe->transform(), PrimitiveKind::Box, {0.028f, 0.001f, 0.002f}, {0, -0.001f, 0},
          {0.95f, 0.95f, 0.9f, 0.8f});
    // Turns the fringe about X from 0 to -25 degrees in one second. The band is its sibling, not
    // its child, so it stays flat while hairs and glue rise together.
    AddClipPlayer(fringe, "Lift", 1, WrapMode::Once, "", {{ClipProperty::LocalEulerAngles(0), Line(1, 0, -25)}}, false);
    // The lash line the level ends with, its old glue (child 0) shown until the lash goes back on.
    auto* line = Node("LashLine", m.character->transform(), RightEye + Vector3(0, 0.001f, -0.004f));
    Shape("OldGlue", line->transform(), PrimitiveKind::Box, {0.028f, 0.001f, 0.002f}, Vec3::zero,
          {0.95f, 0.95f, 0.9f, 0.8f});
    Shape("Lashes", line->transform(), PrimitiveKind::Box, {0.03f, 0.001f, 0.006f}, {0, 0, 0.004f},
          {0.05f, 0.05f, 0.05f, 1});
    m.kirpikCekilen = line;
    return lash;
}

void BuildFace(Transform* level, SceneManagerADM8& m) {
    auto character = BuildCharacter("Character", level);
    auto* eyes = AnimatorBuild()
                     .Bool("GozAc")
                     .Bool("GozKapat")
                     .Bool("GozAc2")
                     .Bool("Finish")
                     .Bool("KirpikFin")
                     .State("Idle", nullptr, true)
                     .AddTo(character.root);
    eyes->SetEnabled(false);
    // Has to be set before BuildLash runs below, which hangs the lash line on this object.
    m.character = character.root;
    Shape("Head", character.root->transform(), PrimitiveKind::Sphere, Vector3(0.18f), FaceAt, {0.95f, 0.8f, 0.7f, 1});
    // A collider with no shape of its own: 0.004 thick and centred at -0.002, so its top lies at y
    // 0, level with the top of the head and 0.003 under the eye point.
    auto* panel = Node("FacePanel", level, {0, -0.002f, 0});
    Box(panel, {0.6f, 0.004f, 0.6f});
    panel->AddComponent<MovePlane_AS>();

    // Tall enough to meet the lens lying on the eye and the lens carried over it.
    auto* slot = Node("EyeSlot", level, RightEye);
    slot->SetLayer(SlotLayer);
    Box(slot, {0.04f, 0.16f, 0.04f}, {0, 0.04f, 0}, true);
    auto* onEye = Node("LensOnEye", slot->transform(), Vec3::zero);
    auto* eye = slot->AddComponent<GozPos>();
    eye->lensPos = onEye->transform();
    m.gozPos = eye;

    // Lens or lash, the item starts at RightEye and gets the same collider, body and drag
    // component. The kinematic body lets the triggers of slot and case notice it without gravity
    // pulling it down.
    GameObject* item = m.isKirpikLevel ? BuildLash(level, m)
                                       : Shape("Lens", level, PrimitiveKind::Cylinder, {0.02f, 0.003f, 0.02f}, RightEye,
                                               {0.6f, 0.85f, 1, 0.6f});
    Sphere(item, 0.012f);
    KinematicBody(item);
    item->AddComponent<Moveable_AS>();
}

void BuildTable(Transform* level, SceneManagerADM8& m) {
    Shape("Table", level, PrimitiveKind::Box, {0.5f, 0.02f, 0.4f}, {0.45f, -0.01f, 0}, {0.9f, 0.85f, 0.8f, 1});
    auto* box =
        Shape("LensCase", level, PrimitiveKind::Box, {0.06f, 0.02f, 0.04f}, {0.45f, 0.01f, 0}, {0.4f, 0.7f, 0.9f, 1});
    box->SetLayer(SlotLayer);
    // The case is 0.02 high, but its trigger spans y -0.01 to 0.15 in the level, so an item
    // carried above the case still enters it.
    Box(box, {0.07f, 0.16f, 0.07f}, {0, 0.06f, 0}, true);
    KinematicBody(box);
    auto* lensBox = box->AddComponent<LensBox>();
    lensBox->lensPos1 = Node("Slot1", box->transform(), {-0.015f, 0.012f, 0})->transform();
    lensBox->lensPos2 = Node("Slot2", box->transform(), {0.015f, 0.012f, 0})->transform();
    m.lensBox = lensBox;
    auto* water = Shape("Water", box->transform(), PrimitiveKind::Box, {0.05f, 0.01f, 0.03f}, {0, 0.006f, 0},
                        {0.7f, 0.9f, 1, 0.5f});
    // Zero scale hides the liquid while its object stays active; it shows as soon as the scale is
    // raised.
    water->transform()->SetLocalScale(Vec3::zero);
    m.lensWater = water->transform();
    m.lensBoxFacePos = Node("CaseAtFace", level, {0.07f, 0.01f, -0.01f})->transform();
    // Not the pose the case is created in, which is at x 0.45. The pouring pose and the combing
    // are both placed for x 0.4 and have to follow when this anchor moves.
    m.lensBoxTablePos = Node("CaseOnTable", level, {0.4f, 0.01f, 0})->transform();

    auto* bottle = m.isKirpikLevel ? Shape("CombHolder", level, PrimitiveKind::Box, {0.03f, 0.08f, 0.03f},
                                           {0.55f, 0.04f, 0}, {0.7f, 0.6f, 0.8f, 1})
                                   : Shape("Solution", level, PrimitiveKind::Cylinder, {0.03f, 0.08f, 0.03f},
                                           {0.55f, 0.04f, 0}, {0.85f, 0.95f, 1, 1});
    // The comb holder fills the same field as the bottle, so the anchors and particles below serve
    // both levels.
    m.solutionBox = bottle->transform();
    m.solutionBoxMasaPos = Node("SolutionOnTable", level, {0.55f, 0.04f, 0})->transform();
    m.solutionBoxDokumPos = Node("SolutionReady", level, {0.45f, 0.1f, 0}, {0, 0, 30})->transform();
    // A turn of 110 degrees about Z tips the bottle past level. Its mouth, 0.04 from the centre,
    // then comes to about x 0.435 - 0.038 = 0.397 and y 0.09 - 0.014 = 0.076, just over the case's
    // table anchor at 0.4.
    m.solutionDokerken = Node("SolutionPouring", level, {0.435f, 0.09f, 0}, {0, 0, 110})->transform();
    auto* particles = Node("SolutionParticles", bottle->transform(), {0, 0.04f, 0});
    Particles(particles, {0.8f, 0.9f, 1, 1}, false);
    m.lensSolutionParticle = particles;
}

// The combing shown in stage 1 over the case on the table: the comb runs down the lash as its clip plays.
void BuildCombing(Transform* level, SceneManagerADM8& m, float combClip) {
    auto* combing = Node("Combing", level, {0.4f, 0.03f, 0});
    Shape("CombedLash", combing->transform(), PrimitiveKind::Box, {0.03f, 0.002f, 0.01f}, Vec3::zero,
          {0.05f, 0.05f, 0.05f, 1});
    auto* comb = Shape("Comb", combing->transform(), PrimitiveKind::Box, {0.04f, 0.004f, 0.01f}, {0, 0.01f, 0.01f},
                       {0.9f, 0.4f, 0.6f, 1});
    comb->SetActive(false);
    m.kirpikTemizlemeTarak = comb;
    // The clip plays on the parent and finds the comb by the name Comb, so the two names must stay
    // equal. With a clip of 1.5 s the combing ends at 1.2 s, when the comb has gone from z 0.01 to
    // -0.006.
    AddClipPlayer(combing, "Comb", combClip, WrapMode::Once, "Comb",
                  {{ClipProperty::LocalPosition(2), Line(combClip, 0.01f, -0.01f)}}, false);
    m.kirpikAnim = combing;
}

void BuildInterface(Transform* level, SceneManagerADM8& m) {
    Transform* canvas = LevelCanvas(level, "ADM8Canvas");
    // The comb reads the finger's downward drag.
    if (m.isKirpikLevel)
        TouchPanel(canvas)->AddComponent<TouchControllerADM9>();
    auto* parent = LevelBarObject(canvas);
    m.fillBar = AddLevelBarImages(parent->transform(), {0.6f, 0.85f, 1, 1}).fill;
    parent->SetActive(false);
    m.fillBarParent = parent;
    // The hints are kept by position: 0 take, 1 clean, 2 put. Reordering the list changes which
    // hand an index gives.
    m.idle.hints = {Ref<GameObject>(HintHand("TakeHint", canvas, {0, 0})),
                    Ref<GameObject>(HintHand("CleanHint", canvas, {0, -100})),
                    Ref<GameObject>(HintHand("PutHint", canvas, {0, 0}))};
}

void Build(GameObject& root, bool lash, float combClip) {
    Transform* level = root.transform();
    auto* drag = root.AddComponent<DragDrop>();
    auto* m = root.AddComponent<SceneManagerADM8>();
    m->isKirpikLevel = lash;
    m->drag = drag;
    m->myCamera =
        LevelCamera(level, "ADM8Camera", {0, 0.7f, 0.25f}, {70, 180, 0})->gameObject()->GetComponent<Camera>();
    m->cameraFacePosFirst = Node("CameraFaceFirst", level, {0, 0.6f, 0.2f}, {70, 180, 0})->transform();
    m->cameraFacePos = Node("CameraFace", level, {0.02f, 0.45f, 0.15f}, {72, 180, 0})->transform();
    m->cameraTablePos = Node("CameraTable", level, {0.45f, 0.45f, 0.2f}, {65, 180, 0})->transform();
    // Holds the same numbers as the first face pose but is a node of its own, so one can be
    // changed without the other.
    m->cameraEndPos = Node("CameraEnd", level, {0, 0.6f, 0.2f}, {70, 180, 0})->transform();
    BuildFace(level, *m);
    BuildTable(level, *m);
    BuildInterface(level, *m);
    if (lash)
        BuildCombing(level, *m, combClip);
}

} // namespace

void BuildADM8Lens(GameObject& root) {
    Build(root, false, 0);
}

void BuildADM8Lash(GameObject& root, const ADM8LashCounts& counts) {
    // The negated comparison refuses NaN as well as zero and negative lengths; combClip <= 0 would
    // let NaN through.
    if (!(counts.combClip > 0))
        throw LevelBuildError(ADM8LashPrefabName, "the combing ends at 0.8 of the comb's clip but it has no length");
    Build(root, true, counts.combClip);
}

void BuildADM8Lash(GameObject& root) {
    BuildADM8Lash(root, {});
}

} // namespace content
