/*
 * Builds a level with two bottles and a bowl for mixing and a brush and a nail for painting, all
 * handed to one YoltMech2Controller on the root. Besides the objects, the controller gets empty
 * nodes that serve as poses. The painting parts are placed round the shared point NailAt.
 * BuildBrush and BuildPanels fill the controller's fields directly, while MakeBottle returns its
 * parts, so that the same code serves both bottles.
 */
#include "content/levels/yoltmech2.h"

#include <memory>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/e_series/polish_mix/YoltMech2Controller.h"
#include "platform/paint/PaintableSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/EventTrigger.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// The nail's centre. The brush, its end pose, a camera and the hand are offsets from it, so
// changing it moves the whole painting spot together.
const Vector3 NailAt{1.5f, 0.8f, -1};

// Plain pointers into the scene. The two looks are children of the bottle and move with it.
struct Bottle {
    Transform* bottle;
    GameObject* resting;
    GameObject* pouring;
};

// Authored one unit below its resting place: the level lifts it there as it starts.
Bottle MakeBottle(const std::string& name, Transform* level, float x, Color polish) {
    auto* bottle = Node(name, level, {x, 0.6f, 0});
    KinematicBody(bottle);
    Box(bottle, {0.4f, 0.8f, 0.4f});
    auto* resting =
        Shape("Closed", bottle->transform(), PrimitiveKind::Cylinder, {0.35f, 0.7f, 0.35f}, Vec3::zero, polish);
    // Takes the same place as the closed look, so only one of the two should be active at a time.
    auto* pouring =
        Shape("Open", bottle->transform(), PrimitiveKind::Cylinder, {0.35f, 0.6f, 0.35f}, Vec3::zero, polish);
    pouring->SetActive(false);
    return {bottle->transform(), resting, pouring};
}

void BuildBrush(Transform* level, YoltMech2Controller& mix) {
    // The nail reaches 0.275 from its centre along z. The brush starts 0.35 before that centre and
    // ojeSonPos lies 0.3 past it, so both poses are clear of the nail's ends.
    auto* brush = Node("OjeKapak", level, NailAt + Vector3(0, 0.06f, -0.35f), {20, 0, 0});
    auto* bristles = Node("Bristles", brush->transform(), Vec3::zero);
    // A blend shape needs a skinned renderer, which is why the bristles aren't made with Shape.
    auto* skin = bristles->AddComponent<SkinnedMeshRenderer>();
    auto mesh = Mesh::Primitive(PrimitiveKind::Capsule, {0.06f, 0.16f, 0.06f});
    mesh->AddBlendShape("Open");
    skin->sharedMesh = mesh;
    skin->SetSharedMaterial(std::make_shared<Material>("Bristles"));
    PunchScale(bristles, "aa", {0.2f, 0, 0.2f}, 0.3f);
    PunchScale(bristles, "ss", {-0.1f, 0, -0.1f}, 0.3f);
    Shape("Cap", brush->transform(), PrimitiveKind::Cylinder, {0.1f, 0.4f, 0.1f}, {0, 0.25f, 0}, {0.1f, 0.1f, 0.1f, 1});
    auto* painter = bristles->AddComponent<SpherePainter>();
    // The bristles' centre starts 0.05 above the height of the nail's top. At that height a sphere
    // of 0.12 cuts the surface in a circle of about 0.11 radius, narrower than the nail's width of
    // 0.3.
    painter->radius = 0.12f;
    mix.ojeKapak = brush->transform();
    mix.paintObject = painter;
    mix.ojeSonPos = Node("OjeSonPos", level, NailAt + Vector3(0, 0.06f, 0.3f), {-10, 0, 0})->transform();

    auto* nail = Shape("Nail", level, PrimitiveKind::Box, {0.3f, 0.02f, 0.55f}, NailAt, {0.95f, 0.85f, 0.8f, 1});
    Box(nail, {0.3f, 0.02f, 0.55f});
    // Close to the nail's proportions of 0.3 by 0.55, which makes a cell nearly square, about
    // 0.019 by 0.017.
    nail->AddComponent<PaintableSurface>()->SetResolution(16, 32);
}

void BuildPanels(Transform* level, YoltMech2Controller& mix) {
    Transform* canvas = LevelCanvas(level, "YoltMech2Canvas");
    auto* pourPanel = FullScreen("PourPanel", canvas);
    Picture(pourPanel, Color::clear());
    pourPanel->SetActive(false);
    mix.myPanel = pourPanel;
    auto* brushPanel = TouchPanel(canvas, "BrushPanel");
    auto* trigger = brushPanel->AddComponent<EventTrigger>();
    BindPointer(*trigger, mix, &YoltMech2Controller::OnTap, &YoltMech2Controller::OnExit,
                &YoltMech2Controller::OnDragg);
    mix.bar = EFillBar(canvas, "MixBar", {0.6f, 0.2f, 0.6f, 1});
    // The bar shows through the pouring.
    mix.bar->transform()->parent()->gameObject()->SetActive(true);
    mix.tutorial = HintHand("PourHint", canvas, {0, 200})->transform();
    ETutorial(level, canvas, {ETutorialManager::POS::YUKARI_ASAGI});
}

} // namespace

void BuildYoltMech2(GameObject& root) {
    Transform* level = root.transform();
    auto* mix = root.AddComponent<YoltMech2Controller>();
    mix->myCam = LevelCamera(level, "YoltMech2Camera", {0, 3.2f, -6}, {20, 0, 0})->gameObject();
    mix->gamecam = Node("GameCam", level, {0, 3.4f, -4.4f}, {28, 0, 0});
    mix->sonCam = EReferenceCamera("SonCam", level, NailAt + Vector3(0, 1.4f, -1.4f), {45, 0, 0}, 40);
    mix->ensonCam = EReferenceCamera("EnsonCam", level, {0.8f, 3, -5}, {25, 0, 0}, 55);

    auto* bowl =
        Shape("Bowl", level, PrimitiveKind::Cylinder, {1.2f, 0.5f, 1.2f}, {0, 0.3f, 0}, {0.9f, 0.9f, 0.95f, 1});
    // Fits just inside the bowl: 1.1 wide against 1.2, with its top 0.245 above the bowl's centre
    // and the rim at 0.25.
    auto* polish = Shape("Polish", bowl->transform(), PrimitiveKind::Cylinder, {1.1f, 0.05f, 1.1f}, {0, 0.22f, 0},
                         {0.95f, 0.95f, 0.95f, 1});
    mix->renderer = polish->GetComponent<MeshRenderer>();
    auto* stirrer = Node("Stirrer", level, {0, 0.6f, 0});
    Shape("Stick", stirrer->transform(), PrimitiveKind::Cylinder, {0.05f, 0.6f, 0.05f}, {0.3f, 0, 0},
          {0.8f, 0.7f, 0.5f, 1});
    // The stick stands 0.3 off the stirrer's axis, so the turn of 720 degrees about y in 1 second
    // takes it twice round the bowl.
    mix->myAnimator =
        AnimatorBuild()
            .State("Take 001",
                   AnimatorBuild::Clip("Take 001", 1, {}, "", {{ClipProperty::LocalEulerAngles(1), Line(1, 0, 720)}}))
            .AddTo(stirrer);

    // The colours are read from the controller's own fields, so a bottle can't differ from the
    // colour set there.
    auto red = MakeBottle("Kirmizi", level, -0.9f, mix->kirmizi);
    auto blue = MakeBottle("Mavi", level, 0.9f, mix->mavi);
    mix->kirmiziObj = red.bottle;
    mix->tempKirmizi = red.resting;
    mix->kirmiziObjOrj = red.pouring;
    mix->maviObj = blue.bottle;
    mix->tempMavi = blue.resting;
    mix->maviObjOrj = blue.pouring;
    // The two end poses mirror each other. A tilt of 115 degrees goes past the horizontal, so each
    // bottle's top points down and towards the middle of the bowl.
    mix->kirmiziSonPos = Node("KirmiziSonPos", level, {-0.4f, 1.3f, 0}, {0, 0, -115})->transform();
    mix->maviSonPos = Node("MaviSonPos", level, {0.4f, 1.3f, 0}, {0, 0, 115})->transform();

    auto* streamParent = Node("StreamParent", level, {0, 1, 0});
    auto* stream = Node("Stream", streamParent->transform(), Vec3::zero);
    stream->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Stream"));
    mix->dokulmeParticle = Particles(stream, Color::white(), false);
    mix->particleParent = streamParent->transform();

    auto* backdrop = Node("TransparanBG", level, {0, 1, 1});
    backdrop->SetActive(false);
    mix->transparanBG = backdrop;

    auto character = BuildCharacter("Karakter", level);
    character.root->transform()->SetLocalPosition({2.5f, 0, 1});
    // The two trigger clips are given only a name and a length of 1 second, with no curves, so
    // they take time but move nothing.
    mix->playerAnimator = AnimatorBuild()
                              .State("Idle", nullptr, true)
                              .OnTriggerPlay("kaldir", "Kaldir", AnimatorBuild::Clip("Kaldir", 1))
                              .OnTriggerPlay("sevin", "Sevin", AnimatorBuild::Clip("Sevin", 1))
                              .AddTo(character.root);
    auto* hand = Node("Hand", level, NailAt + Vector3(0, -0.05f, 0.2f));
    mix->animatorSon = AnimatorBuild().State("Hold", nullptr, true).AddTo(hand);
    mix->animatorSon->SetEnabled(false);

    BuildBrush(level, *mix);
    BuildPanels(level, *mix);
}

} // namespace content
