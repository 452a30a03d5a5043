/*
 * Assembles the dropper and mascara level in code: meshes, clips, camera anchors and touch UI go
 * under one root, and references to them are stored in the SceneManagerADM10 added to that root.
 * The public builder checks the length of the drop clip first, then adds the manager, sets its
 * cameras and passes it by reference to the face and tool steps, which fill in more of its fields.
 * Within the face step the brushes must exist before the eyes, because the eyes take the brushes
 * as their targets.
 */
#include "content/levels/adm10.h"

#include <cstdio>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/a_series/adm10/SceneManagerADM10.h"
#include "game/mechanics/shared/GozTakip.h"
#include "game/mechanics/shared/TouchControllerADM9.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

// These offsets are used in two frames: under the character's root for the eye spheres, and under
// the level for the brushes and eye cameras. The two agree only while the character's root
// coincides with the level's origin.
constexpr Vector3 RightEye{-0.03f, 0.31f, 0.07f};
constexpr Vector3 LeftEye{0.03f, 0.31f, 0.07f};
constexpr float BrushClip = 2;

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

// A brush that sweeps up over the lashes of one eye; its renderers are off until that eye is brushed.
Animation* EyeBrush(Transform* level, const std::string& name, Vector3 eye, Ref<GameObject>& brush) {
    // The clip player sits on the holder and moves its child, so the curve is relative to the eye:
    // the stick goes from 0.02 below the eye's centre to 0.01 above it, whichever eye the holder
    // was placed at.
    auto* holder = Node(name, level, eye + Vector3(0, -0.02f, 0.03f));
    auto* stick = Shape("Brush", holder->transform(), PrimitiveKind::Cylinder, {0.008f, 0.05f, 0.008f}, Vec3::zero,
                        {0.1f, 0.1f, 0.1f, 1}, {0, 0, 90});
    // Only the renderer is switched off, not the object, because BuildFace hands this stick's
    // transform to the eye as the target to look at.
    stick->GetComponent<MeshRenderer>()->SetEnabled(false);
    brush = stick;
    return AddClipPlayer(holder, "Brush", BrushClip, WrapMode::Once, "Brush",
                         {{ClipProperty::LocalPosition(1), Line(BrushClip, 0, 0.03f)}}, true);
}

void BuildFace(Transform* level, SceneManagerADM10& manager) {
    auto character = BuildCharacter("Character", level);
    manager.character = AnimatorBuild().Bool("RimelFin").State("Idle", nullptr, true).AddTo(character.root);
    Shape("Head", character.root->transform(), PrimitiveKind::Sphere, Vector3(0.16f), {0, 0.3f, 0},
          {0.95f, 0.8f, 0.7f, 1});
    manager.sagGozAnimRimel = EyeBrush(level, "RightEyeBrush", RightEye, manager.sagGozRimel);
    manager.solGozAnimRimel = EyeBrush(level, "LeftEyeBrush", LeftEye, manager.solGozRimel);
    // Needs sagGozRimel and solGozRimel, which the two EyeBrush calls above fill through their
    // reference parameter.
    for (bool right : {true, false}) {
        auto* eye = Shape(right ? "RightEye" : "LeftEye", character.root->transform(), PrimitiveKind::Sphere,
                          Vector3(0.02f), right ? RightEye : LeftEye, {0.2f, 0.3f, 0.5f, 1});
        auto* look = eye->AddComponent<GozTakip>();
        look->isSagGoz = right;
        look->target = (right ? manager.sagGozRimel : manager.solGozRimel)->transform();
    }
}

void BuildTools(Transform* level, SceneManagerADM10& manager, const ADM10Counts& counts) {
    auto* dropper = Node("Dropper", level, {-0.08f, 0.1f, 0.2f});
    Shape("Pipette", dropper->transform(), PrimitiveKind::Cylinder, {0.015f, 0.06f, 0.015f}, Vec3::zero,
          {0.9f, 0.9f, 1, 0.8f});
    Shape("Drop", dropper->transform(), PrimitiveKind::Sphere, Vector3(0.006f), {0, -0.035f, 0}, {0.3f, 0.3f, 0.9f, 1});
    // The fall is spread over the whole clip, so a longer dropClip also slows the drop. The start
    // value repeats the Drop shape's own y of -0.035, which keeps the drop from jumping when the
    // clip begins.
    AddClipPlayer(dropper, "Drops", counts.dropClip, WrapMode::Once, "Drop",
                  {{ClipProperty::LocalPosition(1), Line(counts.dropClip, -0.035f, -0.09f)}}, true);
    dropper->SetActive(false);
    manager.damla = dropper;

    auto* tube = Node("Mascara", level, {0.08f, 0.08f, 0.2f});
    manager.rimel = tube;
    auto* body = Shape("Tube", tube->transform(), PrimitiveKind::Cylinder, {0.02f, 0.08f, 0.02f}, Vec3::zero,
                       {0.2f, 0.1f, 0.3f, 1});
    // The empty path makes the clip turn the tube's body itself. The brush tip and its anchors
    // hang from the tube node instead, so the shaking does not tilt them.
    manager.rimelCalkalayici = AddClipPlayer(body, "Shake", 0.4f, WrapMode::Loop, "",
                                             {{ClipProperty::LocalEulerAngles(2), Line(0.4f, -15, 15)}}, true);
    auto* tip = Shape("BrushTip", tube->transform(), PrimitiveKind::Cylinder, {0.008f, 0.05f, 0.008f}, {0, 0.04f, 0},
                      {0.1f, 0.1f, 0.1f, 1});
    manager.rimelUc = tip->transform();
    // The three tip anchors are children of the tube and move along with it; the closed one equals
    // the tip's starting height of 0.04. The shaking anchor below is a child of the level, since
    // an anchor for the tube itself must not move with the tube.
    manager.rimelUcFirstAcikPos = Node("TipFirstOpen", tube->transform(), {0, 0.07f, 0})->transform();
    manager.rimelUcFirstKapaliPos = Node("TipFirstClosed", tube->transform(), {0, 0.04f, 0})->transform();
    manager.rimelUcCikPos = Node("TipOut", tube->transform(), {0, 0.1f, 0})->transform();
    manager.rimelCalkalamaPos = Node("TubeShaking", level, {0, 0.1f, 0.2f}, {0, 0, 20})->transform();
}

} // namespace

void BuildADM10(GameObject& root, const ADM10Counts& counts) {
    // Checked before anything is added, so a throw leaves the root as it was. A clip of exactly
    // DropEnd is accepted, and the default of 2.5 s passes.
    if (counts.dropClip < SceneManagerADM10::DropEnd)
        throw LevelBuildError(ADM10PrefabName, "the drops end at " + Seconds(SceneManagerADM10::DropEnd) +
                                                   " of their clip but it lasts " + Seconds(counts.dropClip));
    Transform* level = root.transform();
    auto* manager = root.AddComponent<SceneManagerADM10>();
    manager->myCamera = LevelCamera(level, "ADM10Camera", {0, 0.3f, 0.6f}, {10, 180, 0});
    manager->cameraMasaPos = Node("CameraTable", level, {0, 0.3f, 0.65f}, {20, 180, 0})->transform();
    manager->cameraShakePos = Node("CameraShake", level, {0, 0.12f, 0.6f}, {0, 180, 0})->transform();
    manager->cameraSagPos = Node("CameraRightEye", level, RightEye + Vector3(0, 0, 0.45f), {0, 180, 0})->transform();
    manager->cameraSolPos = Node("CameraLeftEye", level, LeftEye + Vector3(0, 0, 0.45f), {0, 180, 0})->transform();
    manager->cameraFinPos = Node("CameraEnd", level, {0, 0.3f, 0.7f}, {0, 180, 0})->transform();
    BuildFace(level, *manager);
    BuildTools(level, *manager, counts);

    Transform* canvas = LevelCanvas(level, "ADM10Canvas");
    TouchPanel(canvas)->AddComponent<TouchControllerADM9>();
    LevelFillBar(canvas, {0.5f, 0.3f, 0.6f, 1});
    manager->idle.hints = {Ref<GameObject>(HintHand("DropHint", canvas, {0, -100})),
                           Ref<GameObject>(HintHand("ShakeHint", canvas, {0, -100})),
                           Ref<GameObject>(HintHand("BrushHint", canvas, {0, -200}))};
}

void BuildADM10(GameObject& root) {
    BuildADM10(root, {});
}

} // namespace content
