/*
 * Assembles the lash and mask peel level and hands its parts to one YoltMech9Controller. The two
 * strips and the mask share a parent that carries a single animator, whose clips find them by
 * child name. Drags on a full panel go to the controller, which holds that animator and the four
 * reference cameras.
 */
#include "content/levels/yoltmech9.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/e_series/lash_mask_peel/YoltMech9Controller.h"
#include "platform/ui/EventTrigger.h"

using namespace platform;
using namespace content::scene;

namespace content {

namespace {

constexpr float FaceY = 1.5f;
constexpr float EyeY = 1.85f;
constexpr float EyeX = 0.6f;
// The front of the face, where the strips and the mask lie.
constexpr float SkinZ = -1.52f;

// The returned node is the pivot that the peel clip turns; the visible lash is a child at its
// origin, so it swings about its own middle.
GameObject* Strip(const std::string& name, Transform* peels, float x) {
    auto* strip = Node(name, peels, {x, EyeY, SkinZ});
    Shape("Lash", strip->transform(), PrimitiveKind::Box, {0.7f, 0.06f, 0.02f}, Vec3::zero, {0.08f, 0.05f, 0.05f, 1});
    return strip;
}

// One clip per peel, each lifting its own object off the skin: 0 on the skin, 1 off.
Animator* PeelAnimator(GameObject* peels) {
    // The paths are relative to the animated parent and must match the child names made in
    // BuildFace, or a clip would have nothing to move. The strips turn in opposite directions,
    // mirroring their places at +0.6 and -0.6; at half time the first is at -35 degrees.
    return AnimatorBuild()
        .State("kirpik1",
               AnimatorBuild::Clip("kirpik1", 1, {}, "Kirpik1", {{ClipProperty::LocalEulerAngles(2), Line(1, 0, -70)}}))
        .State("kirpik2",
               AnimatorBuild::Clip("kirpik2", 1, {}, "Kirpik2", {{ClipProperty::LocalEulerAngles(2), Line(1, 0, 70)}}))
        .State("maske",
               AnimatorBuild::Clip("maske", 1, {}, "Maske", {{ClipProperty::LocalEulerAngles(0), Line(1, 0, -110)}}))
        .AddTo(peels);
}

void BuildFace(Transform* level, YoltMech9Controller& peel) {
    auto character = BuildCharacter("Karakter", level);
    character.body->sharedMesh = Mesh::Primitive(PrimitiveKind::Sphere, {3, 3.5f, 3});
    character.body->transform()->SetLocalPosition({0, FaceY, 0});
    peel.playerAnimator = AnimatorBuild()
                              .State("Idle", nullptr, true)
                              .OnTriggerPlay("sevin", "Sevin", AnimatorBuild::Clip("Sevin", 1))
                              .AddTo(character.root);

    auto* peels = Node("Peels", level, Vec3::zero);
    peel.kirpik1 = Strip("Kirpik1", peels->transform(), EyeX);
    peel.kirpik2 = Strip("Kirpik2", peels->transform(), -EyeX);
    // Hinged at its top edge: it folds up off the face.
    auto* mask = Node("Maske", peels->transform(), {0, FaceY + 0.3f, SkinZ - 0.01f});
    // The sheet is 1.2 tall and hangs 0.6 below its pivot, so its upper edge lies on the hinge at
    // y = 1.8. That is just under the strips, whose lower edge is at 1.85 - 0.03 = 1.82.
    Shape("Sheet", mask->transform(), PrimitiveKind::Box, {1.8f, 1.2f, 0.02f}, {0, -0.6f, 0}, {0.6f, 0.85f, 0.6f, 1});
    peel.maske = mask;
    peel.maskeAnimator = PeelAnimator(peels);
}

void BuildPanel(Transform* level, YoltMech9Controller& peel) {
    Transform* canvas = LevelCanvas(level, "YoltMech9Canvas");
    auto* trigger = TouchPanel(canvas)->AddComponent<EventTrigger>();
    // Drag alone is bound here, so a press without movement does not reach the controller.
    BindDrag(*trigger, peel, &YoltMech9Controller::OnDrag);
    using POS = ETutorialManager::POS;
    ETutorial(level, canvas, {POS::SAG_SOL, POS::SOL_SAG, POS::ASAGI_YUKARI});
}

} // namespace

void BuildYoltMech9(GameObject& root) {
    Transform* level = root.transform();
    auto* peel = root.AddComponent<YoltMech9Controller>();
    peel->myCam =
        LevelCamera(level, "YoltMech9Camera", {0, FaceY, -9}, {0, 0, 0})->gameObject()->GetComponent<Camera>();
    // The side views mirror each other: each stands in front of its own strip and turns 4 degrees,
    // with opposite signs.
    peel->cam1 = EReferenceCamera("Cam1", level, {EyeX, EyeY, -4.5f}, {0, -4, 0}, 40);
    peel->cam2 = EReferenceCamera("Cam2", level, {-EyeX, EyeY, -4.5f}, {0, 4, 0}, 40);
    peel->cam3 = EReferenceCamera("Cam3", level, {0, FaceY, -6}, {0, 0, 0}, 45);
    peel->camSon = EReferenceCamera("CamSon", level, {0, FaceY, -8}, {0, 0, 0}, 55);
    BuildFace(level, *peel);
    BuildPanel(level, *peel);
}

} // namespace content
