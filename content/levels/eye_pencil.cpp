/*
 * Checks the level's counts, then builds two sets of objects under one root: the pencil with its
 * sharpener, and the face with the eye line to draw. No play logic runs here; the helpers fill the
 * fields of one shared Eamanager_pencil. Their order matters, since the panels read the drawing
 * pencil that the face step stores. Many objects start inactive or disabled, and the places to
 * move to are bare nodes whose transforms the manager holds.
 */
#include "content/levels/eye_pencil.h"

#include <cmath>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/Eatouch_new.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eatouch_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eyescoloringeam4.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eyeslookat_eam4.h"
#include "game/mechanics/ea_gg_series/eye_pencil/PencilCloned_ea.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Pentipcontroller_ea.h"
#include "platform/data/TextForms.h"
#include "platform/render/Camera.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr int Variants = 3;
constexpr int TouchLayer = 8;
// The eye line lies in the plane z = 0, in front of the face.
const Vector3 EyeAt{0.05f, 1.55f, 0};

// Runs before anything is built, so refused counts leave the root without components or children
// from this level.
void Refuse(const EyePencilCounts& counts) {
    LevelBuildError::Require(EyePencilPrefabName, "the eye line", 1, "segments", counts.segments);
    // The negated comparison refuses NaN as well as 0 and negative times; a plain test for
    // finishTimer <= 0 would let NaN through.
    if (!(counts.finishTimer > 0))
        throw LevelBuildError(EyePencilPrefabName, "the sharpening needs a time above 0 s but the level has " +
                                                       FormatFloat(counts.finishTimer) + " s");
    LevelBuildError::RequireExactly(EyePencilPrefabName, "the sharpener", Variants, "variants", counts.variants);
}

// Places the sharpening set around x = 3, well apart from the face near x = 0; the camera poses
// CameraSharpen (x 3.1) and CameraDraw (x 0.05) belong to one set each.
void BuildSharpening(Transform* level, Eamanager_pencil& manager, int variants) {
    auto* pencil = Node("Pencil", level, {3.6f, 1.2f, 0.2f}, {0, 0, 90});
    pencil->AddComponent<Animator>();
    manager.Pencil = pencil->transform();
    manager.Skinnedpencil = Shape("PencilBody", pencil->transform(), PrimitiveKind::Cylinder, {0.02f, 0.16f, 0.02f},
                                  Vec3::zero, {0.2f, 0.15f, 0.3f, 1});
    auto* nib = Shape("Nib", pencil->transform(), PrimitiveKind::Sphere, {0.02f, 0.03f, 0.02f}, {0, 0.09f, 0},
                      {0.1f, 0.1f, 0.1f, 1});
    nib->SetActive(false);
    manager.Pencilnib = nib;
    manager.Pencil_targetv1 = Node("PencilNear", level, {3.2f, 1.1f, 0}, {0, 0, 90})->transform();
    manager.Pencil_targetposition = Node("PencilIn", level, {3.1f, 1.1f, 0})->transform();
    manager.Penciltarget_v2 = Node("PencilAway", level, {0.3f, 1.3f, -0.05f})->transform();

    auto* sharpener = Node("Sharpener", level, {3.0f, 0.7f, 0});
    for (int i = 0; i < variants; ++i) {
        // Red rises with the index, 0.3, 0.6 and 0.9 for the three variants, which tells them
        // apart; the first alone starts active.
        auto* variant = Shape("Sharpener" + std::to_string(i + 1), sharpener->transform(), PrimitiveKind::Box,
                              {0.06f, 0.04f, 0.04f}, Vec3::zero, {0.3f + 0.3f * static_cast<float>(i), 0.4f, 0.8f, 1});
        variant->SetActive(i == 0);
    }
    manager.Sharpener = sharpener->transform();
    manager.Sharpener_targetposition = Node("SharpenerIn", level, {3.0f, 1.1f, 0})->transform();
    manager.Sharpener_targetposition2 = Node("SharpenerAway", level, {3.0f, 0.6f, 0})->transform();
    manager.Sharpener_targetposition3 = Node("SharpenerSmall", level, {3.0f, 0.6f, 0})->transform();
    // This pose has the same position as SharpenerAway, so the scale of 0.2 is all that sets it
    // apart.
    manager.Sharpener_targetposition3->SetLocalScale(Vector3(0.2f));

    auto* effects =
        Particles(Node("SharpenerEffects", sharpener->transform(), Vec3::zero), {0.8f, 0.6f, 0.4f, 1}, true);
    effects->gameObject()->SetActive(false);
    manager.SharpenerEffects = effects->gameObject();
    auto* sharpening = Node("Sharpening", sharpener->transform(), Vec3::zero);
    auto* animator =
        AnimatorBuild()
            .State("Sharpen", AnimatorBuild::Clip("Sharpen", 0.8f, {{0.2f, "Instclone"}, {0.6f, "Instclone"}}), true)
            .AddTo(sharpening);
    // While the animator is disabled the clip does not advance, so its Instclone events at 0.2 s
    // and 0.6 s wait until something enables it.
    animator->SetEnabled(false);
    manager.Myanim = animator;
    auto* spawner = sharpening->AddComponent<PencilCloned_ea>();
    // The shaving is described by a function that fills a given root, not built here. It captures
    // nothing, so it holds no pointer into this level.
    spawner->Clonemesh = Prefab{EyePencilPrefabName + "Shaving", [](GameObject& root) {
                                    Shape("Shaving", root.transform(), PrimitiveKind::Box, {0.015f, 0.004f, 0.01f},
                                          Vec3::zero, {0.8f, 0.6f, 0.4f, 1});
                                    auto* body = root.AddComponent<Rigidbody>();
                                    body->isKinematic = true;
                                    Box(&root, {0.015f, 0.004f, 0.01f});
                                }};
    spawner->Skinnedmesh = Node("ShavingAt", sharpener->transform(), {0.03f, 0, 0}, {0, 180, 0})->transform();
    // The blast's centre lies beside the world origin, some 4.2 from the sharpener at work.
    spawner->Power = 40;
    // Wide enough to take in the sharpener at that distance of about 4.2; a smaller radius than
    // that would leave the shavings outside the blast.
    spawner->Radius = 8;
    spawner->Upwards = 0.5f;
}

void BuildFace(Transform* level, Eamanager_pencil& manager, int segments) {
    auto character = BuildCharacter("Karakter", level);
    character.root->transform()->SetLocalPosition({0, 0, 0.4f});
    character.root->transform()->SetLocalEulerAngles({0, 180, 0});
    character.root->AddComponent<Animator>()->SetEnabled(false);
    character.root->SetActive(false);
    manager.Girls = character.root->transform();

    auto* right = Node("RightEyeLine", level, EyeAt);
    for (int i = 0; i < segments; ++i) {
        // Spreads the segments evenly over t = 0 to 1. A lone segment gets 0.5, since dividing by
        // segments - 1 would give 0 / 0. With 12 segments the centres lie 0.18 / 11, about 0.0164,
        // apart, so the 0.016 wide boxes almost touch.
        float t = segments > 1 ? static_cast<float>(i) / static_cast<float>(segments - 1) : 0.5f;
        // Half a sine wave lifts the middle of the line: t = 0 gives (-0.09, 0), t = 0.5 gives (0,
        // 0.025) and t = 1 gives (0.09, about 0).
        Vector3 at{-0.09f + 0.18f * t, 0.025f * std::sin(t * 3.14159f), 0};
        auto* segment = Shape("goz_mesh", right->transform(), PrimitiveKind::Box, {0.016f, 0.008f, 0.01f}, at,
                              {0.15f, 0.1f, 0.1f, 1});
        // The collider is deeper than the visible box, 0.04 against 0.01, and the pencil tip's is
        // just as deep, so the two still overlap while less than 0.04 apart in z.
        Box(segment, {0.01f, 0.02f, 0.04f}, Vec3::zero, true);
        segment->AddComponent<Eyescoloringeam4>();
    }
    manager.Fakeeyesright = right;
    manager.Fakeeyesleft = Shape("LeftEyeLine", level, PrimitiveKind::Box, {0.18f, 0.008f, 0.01f},
                                 EyeAt + Vector3(-0.3f, 0, 0), {0.15f, 0.1f, 0.1f, 1});

    auto* pencil = Node("DrawPencil", level, {0.25f, 1.35f, 0});
    // The offset and the 30 degree tilt bring the upper end of the 0.16 long body to the node's
    // origin: half the length, tilted, reaches (-0.04, 0.069), which cancels (0.04, -0.07). The
    // tip sits there, so moving the node moves the drawing point.
    Shape("Body", pencil->transform(), PrimitiveKind::Cylinder, {0.02f, 0.16f, 0.02f}, {0.04f, -0.07f, 0},
          {0.2f, 0.15f, 0.3f, 1}, {0, 0, 30});
    auto* tip = Node("Tip", pencil->transform(), Vec3::zero);
    // Narrower than the gap between neighbouring segment colliders, about 0.0064 with 12 segments,
    // so an upright tip meets one segment at a time.
    Box(tip, {0.004f, 0.004f, 0.04f}, Vec3::zero, true);
    KinematicBody(tip);
    manager.Pentip = tip->AddComponent<Pentipcontroller_ea>();
    pencil->SetActive(false);
    manager.Drawpencil = pencil->transform();

    // Two pairs of eyes share the same places: the pair that targets the pencil starts active, the
    // resting pair hidden. Drawpencil must be set before this runs. The shift of -0.3 matches that
    // of the left eye line.
    auto eye = [&](const std::string& name, float x, bool drawing) {
        auto* ball = Shape(name, level, PrimitiveKind::Sphere, Vector3(0.03f), EyeAt + Vector3(x, -0.03f, 0.03f),
                           {0.2f, 0.4f, 0.6f, 1});
        if (drawing)
            ball->AddComponent<Eyeslookat_eam4>()->Target = manager.Drawpencil;
        ball->SetActive(drawing);
        return ball;
    };
    manager.Rightanimeyes = eye("RightEyeDrawing", 0, true);
    manager.Leftanimeyes = eye("LeftEyeDrawing", -0.3f, true);
    manager.Rightdefaulteyes = eye("RightEye", 0, false);
    manager.Leftdefaulteyes = eye("LeftEye", -0.3f, false);
}

// Must follow BuildFace, which sets the Drawpencil that is dereferenced here.
void BuildPanels(Transform* level, Transform* canvas, Eamanager_pencil& manager, float finishTimer) {
    // Lies just behind the eye line, its near face at z = 0.045, and is large enough to back the
    // whole circle of radius 0.5 given to the drag below.
    auto* plane = Node("TouchPlane", level, {0, 1.5f, 0.05f});
    plane->SetLayer(TouchLayer);
    Box(plane, {3, 3, 0.01f});
    plane->SetActive(false);
    manager.Touchplane = plane;

    GameObject* panel = TouchPanel(canvas);
    auto* hold = panel->AddComponent<Eatouch_pencil>();
    hold->Finishtimer = finishTimer;
    manager.Touch = hold;
    auto* drag = panel->AddComponent<Eatouch_new>();
    drag->kalemtiras = true;
    drag->Zpos = 0;
    drag->objectToMove = manager.Drawpencil->gameObject();
    drag->initialpositionsForObject = manager.Drawpencil;
    drag->centerPoint = Node("EyeCentre", level, EyeAt)->transform();
    // The pencil starts at (0.25, 1.35), about 0.28 from the eye centre, so it begins inside this
    // radius.
    drag->radius = 0.5f;
    drag->xDir = drag->yDir = true;
    drag->movespeed = 20;
    // A mask with one bit, 1 << 8 = 256, so it holds the touch plane's layer and no other.
    drag->maskOffset = LayerMask(1 << TouchLayer);
    // Hold and drag share one panel; disabling the drag leaves the hold as the one enabled at the
    // start.
    drag->SetEnabled(false);
    manager.Touchv2 = drag;
}

} // namespace

void BuildEyePencil(GameObject& root, const EyePencilCounts& counts) {
    Refuse(counts);
    Transform* level = root.transform();
    auto* manager = root.AddComponent<Eamanager_pencil>();
    manager->ShadowDistance = 6;
    manager->Tutorialtimer = 1;
    manager->Eyescolor = {0.9f, 0.3f, 0.5f, 1};
    manager->Cam =
        LevelCamera(level, "EyePencilCamera", {2, 1.6f, -1.5f}, {10, 0, 0})->gameObject()->GetComponent<Camera>();
    manager->Cameratarget_start = Node("CameraSharpen", level, {3.1f, 1.15f, -0.45f})->transform();
    manager->Cameratarget_v2 = Node("CameraDraw", level, {0.05f, 1.5f, -0.5f})->transform();
    manager->Cameratarget_finishv2 = Node("CameraEnd", level, {0, 1.4f, -1.2f})->transform();

    BuildSharpening(level, *manager, counts.variants);
    BuildFace(level, *manager, counts.segments);
    Transform* canvas = LevelCanvas(level, "EyePencilCanvas");
    BuildPanels(level, canvas, *manager, counts.finishTimer);
    Image* fill = EFillBar(canvas, "EyePencilBar", {0.9f, 0.4f, 0.6f, 1});
    manager->Barfill = fill;
    manager->Barparent = fill->transform()->parent()->gameObject();
    manager->Tutorial1 = HintHand("HoldHint", canvas, {0, -200})->transform();
    manager->Tutorial2 = HintHand("DrawHint", canvas, {150, -100});
}

void BuildEyePencil(GameObject& root) {
    // The empty initialiser takes the defaults of EyePencilCounts, 12 segments, 1.5 s and 3
    // variants, which pass Refuse.
    BuildEyePencil(root, {});
}

} // namespace content
