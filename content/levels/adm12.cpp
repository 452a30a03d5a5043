/*
 * Builds the level in which a broken box is poured into a pouch, the pouch is emptied into a new
 * box, and a brush then cleans spots off a face. After the counts are checked, the boxes, the
 * face, the brush and the touch interface are built in turn, and the manager passed between these
 * steps collects the references. In the brush stage the finger moves a holder across an unseen
 * panel in front of the face, and a small trigger sphere is told to follow a point that the holder
 * projects onto the skin. The panel, the holder and that point share one depth constant and must
 * stay in agreement.
 */
#include "content/levels/adm12.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ClothSpots.h"
#include "content/shared/InReach.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm12/ADM12TouchLimits.h"
#include "game/mechanics/a_series/adm12/SceneManagerADM12.h"
#include "game/mechanics/shared/CleanObjects.h"
#include "game/mechanics/shared/GozTakip.h"
#include "game/mechanics/shared/Ortu.h"
#include "game/mechanics/shared/TouchControllerADM9.h"

using namespace platform;

namespace content {

namespace {

using namespace scene;

// The face panel the finger drags the holder over: on the layer the brush's own ray skips.
constexpr int PanelLayer = 2;
constexpr Vector3 FaceAt{0, 0.3f, 0};
// The distance from the face to the plane the holder moves in. The holder, the drag centre and the
// touch panel are all placed with it.
constexpr float HolderZ = 0.06f;
constexpr float WiperRadius = 0.012f;
constexpr float SpotSize = 0.012f;
constexpr float SpotPitch = 0.025f;

// Spots lie in rows of four across the face.
Vector3 SpotPosition(int i) {
    // Subtracting 1.5 centres the grid: spot 6 is column 2, row 1, at x = 0.0125 and y = -0.0125.
    // The row index wraps as well, so spot 16 lands exactly on spot 0. The depth of 0.004 puts the
    // 0.002 thick spots just in front of the face, whose surface is at 0.002.
    return {SpotPitch * (static_cast<float>(i % 4) - 1.5f), SpotPitch * (static_cast<float>(i / 4 % 4) - 1.5f), 0.004f};
}

int ReachableSpots(const ADM12Counts& counts) {
    // Adds 0.012 of wiper and 0.006 of half a spot to the drag radius. A corner spot's centre is
    // about 0.053 out, so it takes a dragRadius of roughly 0.035 to reach it.
    return InReach(counts.spots, SpotPosition, counts.dragRadius + WiperRadius + SpotSize / 2, Across::Face);
}

Transform* Clipped(const std::string& name, Transform* parent, Vector3 at, Color color, float length,
                   const std::string& clipName) {
    auto* holder = Node(name, parent, at);
    Shape("Body", holder->transform(), PrimitiveKind::Box, {0.06f, 0.06f, 0.06f}, Vec3::zero, color);
    Shape("Content", holder->transform(), PrimitiveKind::Box, {0.05f, 0.05f, 0.05f}, Vec3::zero, {0.9f, 0.5f, 0.6f, 1});
    // The player is on the holder and names its child, so only the content grows, from a tenth of
    // its height to full, while the body around it keeps its size.
    AddClipPlayer(holder, clipName, length, WrapMode::Once, "Content",
                  {{ClipProperty::LocalScale(1), Line(length, 0.1f, 1)}}, true);
    return holder->transform();
}

Transform* Emitter(const std::string& name, Transform* parent, Vector3 at) {
    auto* go = Node(name, parent, at);
    Particles(go, {0.9f, 0.5f, 0.6f, 1}, false);
    return go->transform();
}

void BuildBoxes(Transform* level, SceneManagerADM12& m, const ADM12Counts& counts) {
    auto* broken = Shape("BrokenBox", level, PrimitiveKind::Box, {0.05f, 0.03f, 0.05f}, {0.2f, 0.05f, 0.15f},
                         {0.8f, 0.6f, 0.5f, 1});
    m.kirikKutu = broken->transform();
    m.kirikKutuKapak = Shape("BrokenLid", level, PrimitiveKind::Box, {0.05f, 0.005f, 0.05f}, {0.25f, 0.03f, 0.15f},
                             {0.75f, 0.55f, 0.45f, 1})
                           ->transform();
    m.kirikKutuDolumPos = Node("BrokenBoxOverPouch", level, {0.02f, 0.12f, 0.15f})->transform();
    // Same place as the anchor above and different only in its tilt, so going from one to the
    // other tips the box on the spot. Moving one means moving both.
    m.kirikKutuDoldururken = Node("BrokenBoxTipped", level, {0.02f, 0.12f, 0.15f}, {0, 0, 120})->transform();
    m.dokumParticle = Emitter("PourParticles", broken->transform(), {0, -0.02f, 0});

    m.dolanPoset = Clipped("Pouch", level, {-0.2f, 0.05f, 0.15f}, {0.9f, 0.9f, 0.95f, 1}, 1.5f, "Pouch");
    m.dolamPosetDolumPos = Node("PouchFilling", level, {0, 0.05f, 0.15f})->transform();
    m.dolanPosetBosaltmaPos = Node("PouchEmptying", level, {0.02f, 0.12f, 0.15f}, {0, 0, -120})->transform();
    m.dolanPosetBosaltmaFinPos = Node("PouchAway", level, {-0.25f, 0.05f, 0.15f})->transform();
    // Reads back the pouch assigned a few lines earlier, so it has to stay after that assignment.
    // As a child of the pouch, the emitter travels and tilts with it.
    m.bosaltmaParticle = Emitter("EmptyParticles", m.dolanPoset.Get(), {0, -0.03f, 0});

    m.yeniKutu = Clipped("NewBox", level, {0.25f, 0.05f, 0.2f}, {0.5f, 0.7f, 0.9f, 1}, counts.newBoxClip, "Fill");
    // The same spot where the pouch is filled, so the two cannot stand there at once. The pouch's
    // emptying anchor is 0.07 above it.
    m.yeniKutuDolumPos = Node("NewBoxFilling", level, {0, 0.05f, 0.15f})->transform();
    auto* lid = Shape("NewBoxLid", level, PrimitiveKind::Box, {0.065f, 0.008f, 0.065f}, {0.05f, 0.2f, 0.15f},
                      {0.45f, 0.65f, 0.85f, 1});
    lid->SetActive(false);
    m.dolanSiseKapak = lid->transform();
    // The height follows from the new box: its centre at 0.05 plus half its 0.06 height gives a
    // rim at 0.08, and half the lid's 0.008 thickness makes 0.084. Resizing the box or the lid
    // changes this number.
    m.dolanSiseKapakKapaliPos = Node("NewBoxLidShut", level, {0, 0.084f, 0.15f})->transform();
}

void BuildFace(Transform* level, SceneManagerADM12& m, const ADM12Counts& counts) {
    auto character = BuildCharacter("Character", level);
    AnimatorBuild().Bool("Fin").State("Idle", nullptr, true).AddTo(character.root);
    m.karakter = character.root->transform();
    // Pushed back by half its 0.18 size, so the front of the head just touches the plane of the
    // face surface.
    Shape("Head", character.root->transform(), PrimitiveKind::Sphere, Vector3(0.18f), FaceAt - Vector3(0, 0, 0.09f),
          {0.95f, 0.8f, 0.7f, 1});
    auto* face =
        Shape("FaceSurface", level, PrimitiveKind::Box, {0.14f, 0.14f, 0.004f}, FaceAt, {0.9f, 0.75f, 0.65f, 1});
    // This collider is not put on PanelLayer, so the drag panel's masked ray passes through it.
    Box(face, {0.14f, 0.14f, 0.004f});
    m.faceObject = face;
    for (int i = 0; i < counts.spots; ++i) {
        auto* spot = Shape("Spot" + std::to_string(i), face->transform(), PrimitiveKind::Box,
                           {SpotSize, SpotSize, 0.002f}, SpotPosition(i), {0.6f, 0.45f, 0.4f, 1});
        Box(spot, {SpotSize, SpotSize, 0.002f});
        spot->AddComponent<CleanObjects>();
    }
    // Both eyes share this single target, 0.2 in front of the face.
    auto* target = Node("EyeTarget", level, FaceAt + Vector3(0, 0, 0.2f));
    for (bool right : {true, false}) {
        auto* eye =
            Shape(right ? "RightEye" : "LeftEye", character.root->transform(), PrimitiveKind::Sphere, Vector3(0.015f),
                  FaceAt + Vector3(right ? -0.03f : 0.03f, 0.04f, 0.005f), {0.2f, 0.3f, 0.5f, 1});
        auto* look = eye->AddComponent<GozTakip>();
        look->isScene12 = true;
        look->isSagGoz = right;
        look->target = target->transform();
    }
}

// The holder the finger drags over the face panel; its up axis points at the face.
GameObject* BuildBrush(Transform* level, SceneManagerADM12& m, const ADM12Counts& counts) {
    const Vector3 holderAt = FaceAt + Vector3(0.03f, -0.03f, HolderZ);
    auto* holder = Node("BrushHolder", level, holderAt, {270, 0, 0});
    holder->SetActive(false);
    m.fircaParent = holder;
    m.fircaIcPos = Node("BrushInHolder", holder->transform(), {0, 0.02f, 0});
    // Turned by 270 degrees, the holder's local y runs towards the face. From a depth of 0.06, an
    // offset of 0.058 ends at 0.002, the front of the 0.004 thick face surface. A change of
    // HolderZ or of the face's thickness has to be carried through here.
    auto* reach = Node("BrushTipTarget", holder->transform(), {0, HolderZ - FaceAt.z - 0.002f, 0});

    auto* brush = Node("Brush", level, {0.15f, 0.2f, 0.2f});
    auto* spin = Shape("Bristles", brush->transform(), PrimitiveKind::Cylinder, {0.01f, 0.05f, 0.01f}, Vec3::zero,
                       {0.3f, 0.2f, 0.1f, 1});
    // The curve ends a full turn from where it began, so the loop repeats without a visible jump.
    AddClipPlayer(spin, "Spin", 2, WrapMode::Loop, "", {{ClipProperty::LocalEulerAngles(1), Line(2, 0, 360)}}, false);
    brush->SetActive(false);
    m.firca = brush;
    m.fircaIcOje = Shape("BrushInner", level, PrimitiveKind::Cylinder, {0.008f, 0.02f, 0.008f}, {0.15f, 0.17f, 0.2f},
                         {0.9f, 0.4f, 0.5f, 1});
    m.camTakipFirca = Node("BrushFollow", level, FaceAt + Vector3(0, 0, 1))->transform();

    // TransformPoint applies the holder's turn to the target's offset. With the level at the
    // origin the wiper starts at (0.03, 0.27, 0.002), right on its target.
    auto* wiper = Node("BrushWiper", level, holder->transform()->TransformPoint(reach->transform()->localPosition()));
    wiper->SetLayer(PanelLayer);
    KinematicBody(wiper);
    // Centred on the skin, the sphere reaches 0.012 outwards and so overlaps the spots, which lie
    // between 0.003 and 0.005 in front of the face's centre.
    Sphere(wiper, WiperRadius, true);
    auto* ortu = wiper->AddComponent<Ortu>();
    ortu->ortuTakipTarget = reach->transform();
    ortu->isADM12 = true;
    ortu->noToBeCleaned = counts.noToBeCleaned;
    wiper->SetActive(false);
    m.ortu = wiper;
    return holder;
}

void BuildInterface(Transform* level, SceneManagerADM12& m, const ADM12Counts& counts, GameObject* holder) {
    // Lies at the same depth as the holder, so a hit point's x and y can be used for the holder
    // directly. The drag is limited to those two axes below.
    auto* plane = Node("FacePanel", level, FaceAt + Vector3(0, 0, HolderZ));
    plane->SetLayer(PanelLayer);
    Box(plane, {0.6f, 0.6f, 0.002f});

    Transform* canvas = LevelCanvas(level, "ADM12Canvas");
    auto* panel = TouchPanel(canvas);
    panel->AddComponent<TouchControllerADM9>();
    auto* limit = panel->AddComponent<ADM12TouchLimits>();
    // The drag component starts disabled, while the TouchControllerADM9 on the same panel is left
    // as it was added. The manager gets a reference to the drag component through its touch field.
    limit->SetEnabled(false);
    limit->centerPoint = Node("BrushCentre", level, FaceAt + Vector3(0, 0, HolderZ))->transform();
    // The same value ReachableSpots uses. A different radius here would make the check in
    // BuildADM12 approve spots the brush cannot reach, or reject ones it can.
    limit->radius = counts.dragRadius;
    limit->maskOffset = 1 << PanelLayer;
    limit->objectToMove = holder;
    limit->movespeed = 15;
    limit->xDir = true;
    limit->yDir = true;
    // A copy of the holder's start under the same parent, which stays put when the holder is
    // dragged.
    limit->initialpositionsForObject =
        Node("BrushHolderStart", level, holder->transform()->localPosition())->transform();
    m.touch = limit;
    LevelFillBar(canvas, {0.9f, 0.5f, 0.6f, 1});
    m.idle.hints = {Ref<GameObject>(HintHand("PourHint", canvas, {0, -100})),
                    Ref<GameObject>(HintHand("EmptyHint", canvas, {0, -100})),
                    Ref<GameObject>(HintHand("BrushHint", canvas, {0, -200}))};
}

} // namespace

void BuildADM12(GameObject& root, const ADM12Counts& counts) {
    // Both checks run before the root is touched, so a rejected level leaves nothing half built.
    RequireClothSpots(ADM12PrefabName, counts.noToBeCleaned, counts.spots, ReachableSpots(counts), "the brush");
    if (counts.newBoxClip <= 0)
        throw LevelBuildError(ADM12PrefabName, "the emptying ends at 0.95 of the new box's clip but it has no length");
    Transform* level = root.transform();
    auto* m = root.AddComponent<SceneManagerADM12>();
    m->myCamera = LevelCamera(level, "ADM12Camera", {0, 0.35f, 0.6f}, {10, 180, 0})->gameObject();
    m->cameraFacePosFirst = Node("CameraFaceFirst", level, {0, 0.32f, 0.65f}, {0, 180, 0})->transform();
    m->cameraDolumPos = Node("CameraPouring", level, {0, 0.22f, 0.6f}, {15, 180, 0})->transform();
    m->cameraBosaltmaPos = Node("CameraEmptying", level, {0, 0.22f, 0.6f}, {15, 180, 0})->transform();
    m->camerafircaAyarPos = Node("CameraBrushSetUp", level, {0.1f, 0.24f, 0.6f}, {5, 180, 0})->transform();
    m->cameraFacePos = Node("CameraFace", level, FaceAt + Vector3(0, 0, 0.5f), {0, 180, 0})->transform();
    m->cameraFinPos = Node("CameraEnd", level, {0, 0.32f, 0.7f}, {0, 180, 0})->transform();
    BuildBoxes(level, *m, counts);
    BuildFace(level, *m, counts);
    // The interface step needs this holder, both as the object to drag and for its start position,
    // so the brush has to be built first.
    GameObject* holder = BuildBrush(level, *m, counts);
    BuildInterface(level, *m, counts, holder);
}

void BuildADM12(GameObject& root) {
    BuildADM12(root, {});
}

} // namespace content
