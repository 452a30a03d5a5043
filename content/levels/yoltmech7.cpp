/*
 * Assembles a nail salon level out of plain shapes, animators and touch components, and hands each
 * part to one controller on the root, which then holds the references for play. The counts are
 * checked before anything is added, so a refused level leaves the root as it was. The nail comes
 * first because the later steps read what it stored: the charms and the finish hang parts under
 * the nail's animator, and the interface gives the scraper to the drag panel. Parts for later
 * stages are built switched off. Heights, layers and the drag radius are shared constants, because
 * colliders, masks and the reach check must agree on them.
 */
#include "content/levels/yoltmech7.h"

#include <memory>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/InReach.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/e_series/YoltTouch7.h"
#include "game/mechanics/e_series/press_on_nail/ECimbiz7.h"
#include "game/mechanics/e_series/press_on_nail/EKazici7.h"
#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"
#include "game/mechanics/e_series/press_on_nail/YoltTetikleyici7.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Scrollbar.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

constexpr int ToolSlots = 3;
// The default 80 pieces leave nine to spare, so a player need not find every last one.
constexpr int PiecesToEnd = 71;
// Each layer number is used twice, once on an object and once shifted into a mask: 8 becomes 256,
// 9 becomes 512 and 10 becomes 1024. Change a number here rather than at one of its uses, or the
// mask stops matching its object.
constexpr int SlideLayer = 8;
constexpr int NailLayer = 9;
constexpr int CharmLayer = 10;
// The nail's top; the drag targets slide on it.
constexpr float NailTop = 0.02f;
// Common height of the loose charms, the target trigger and the tweezer tip, so that moving across
// the nail is enough to bring them together.
constexpr float CharmY = 0.05f;
constexpr float Pitch = 0.035f;
constexpr int Columns = 8;
// Used both by the drag panel and by the reach check, so the check follows the panel when the
// circle is resized.
constexpr float TouchRadius = 0.3f;
const Vector3 CharmAt{-0.1f, CharmY, 0.18f};

// Lays the pieces out in a grid centred on the nail. Piece 11 is column 3, row 1, so x = (3 - 3.5)
// * 0.035 = -0.0175 and z = (1 - 4.5) * 0.035 = -0.1225. The row wraps after ten, so piece 80
// lands exactly on piece 0; more than 80 pieces stack up instead of widening the coating.
Vector3 PieceAt(int i) {
    int rows = 10;
    float x = (static_cast<float>(i % Columns) - (Columns - 1) / 2.0f) * Pitch;
    float z = (static_cast<float>((i / Columns) % rows) - (rows - 1) / 2.0f) * Pitch;
    return {x, NailTop + 0.005f, z};
}

// Pieces the scraper's trigger can meet with the scraper inside its drag circle.
int PiecesInReach(int pieces) {
    // The added 0.03 is the radius of the scraper's trigger sphere, which reaches past the circle
    // that holds its centre. The distance is taken from the level's middle, so it holds as long as
    // the drag centre stays at x = 0, z = 0. The farthest corner piece is about 0.2 away, well
    // inside 0.33.
    return InReach(pieces, PieceAt, TouchRadius + 0.03f);
}

// Makes an animator that rests in Idle. Each entry of `states` gets a one-second clip with a
// single curve, and no transition leads there, so such a state must be played by name. Each
// trigger moves to a state with its own name plus "State", so "cikar" plays "cikarState".
Animator* Scrubbed(GameObject* go, std::initializer_list<std::pair<const char*, Curve>> states,
                   std::initializer_list<const char*> triggers = {}) {
    AnimatorBuild build;
    build.State("Idle", nullptr, true);
    for (const auto& [name, curve] : states)
        build.State(name, AnimatorBuild::Clip(name, 1, {}, "", {curve}));
    for (const char* trigger : triggers)
        build.OnTriggerPlay(trigger, std::string(trigger) + "State", AnimatorBuild::Clip(trigger, 0.5f));
    return build.AddTo(go);
}

void BuildNail(Transform* level, YoltMech7Controller& nail, int pieces) {
    auto* tirnak =
        Shape("Tirnak", level, PrimitiveKind::Box, {0.3f, 0.02f, 0.4f}, {0, 0.01f, 0}, {0.95f, 0.8f, 0.8f, 1});
    nail.tirnakAnimator =
        Scrubbed(tirnak, {{"tak", {ClipProperty::LocalPosition(1), Line(1, 0.01f, 0.04f)}}}, {"cikar"});
    // Hangs from the level rather than the nail, so it stays in place when the nail's clips lift
    // the nail. Its top is at 0.01 + 0.01 = 0.02, the height of NailTop, and it is 0.02 wider than
    // the nail on each side.
    auto* surface = Node("NailSurface", level, {0, 0.01f, 0});
    surface->SetLayer(NailLayer);
    Box(surface, {0.34f, 0.02f, 0.44f});
    auto* line = Node("TirnakIzi", tirnak->transform(), {0, 0.011f, 0.15f});
    nail.tirnakIzi = line->AddComponent<SpriteRenderer>();

    auto* coating = Node("Kaplama", level, Vec3::zero);
    for (int i = 0; i < pieces; ++i) {
        auto* piece = Shape("Parca" + std::to_string(i), coating->transform(), PrimitiveKind::Box,
                            {0.03f, 0.01f, 0.03f}, PieceAt(i), {0.8f, 0.2f, 0.4f, 1});
        piece->SetTag("Finish");
        KinematicBody(piece);
        Box(piece, {0.03f, 0.01f, 0.03f});
    }
    nail.parentObj = coating->transform();
    nail.poolParent = Node("Bursts", level, Vec3::zero)->transform();
    // The lambda captures nothing, so it can run long after this function has returned. Looping
    // and play on awake are both off, so a burst waits to be played and then ends by itself.
    nail.patlamaParticle = Prefab{"YoltMech7Burst", [](GameObject& root) {
                                      auto* burst = Particles(&root, {1, 0.8f, 0.9f, 1}, true);
                                      burst->main.loop = false;
                                      burst->main.playOnAwake = false;
                                  }};

    auto* clipper = Node("Nester", level, {0.17f, 0.04f, 0.15f});
    Shape("Blades", clipper->transform(), PrimitiveKind::Box, {0.06f, 0.02f, 0.12f}, Vec3::zero,
          {0.7f, 0.7f, 0.75f, 1});
    // Drawn across the nail by the slider, then sent up off it.
    nail.nesterAnimator =
        AnimatorBuild()
            .State("Idle", nullptr, true)
            .State("nesterDondur", AnimatorBuild::Clip("nesterDondur", 1, {}, "",
                                                       {{ClipProperty::LocalPosition(0), Line(1, 0.17f, -0.17f)}}))
            .OnTriggerPlay("gonder", "gonderState",
                           AnimatorBuild::Clip("gonder", 0.5f, {}, "",
                                               {{ClipProperty::LocalPosition(1), Line(0.5f, 0.04f, 0.6f)}}))
            .AddTo(clipper);
    clipper->SetActive(false);

    // The scraper under the level root: the panel puts world targets on its local position.
    auto* scraper = Shape("Kazici", level, PrimitiveKind::Box, {0.05f, 0.01f, 0.03f}, {0.12f, NailTop, -0.2f},
                          {0.3f, 0.6f, 0.8f, 1});
    KinematicBody(scraper);
    scraper->AddComponent<EKazici7>()->mask = 1 << NailLayer;
    auto* blade = Node("KaziciCollider", scraper->transform(), Vec3::zero);
    Sphere(blade, 0.03f, true);
    // The scraper and its collider are switched separately: showing the scraper does not yet let
    // it touch the coating.
    scraper->SetActive(false);
    blade->SetActive(false);
    nail.kazici = scraper;
    nail.kaziciCollider = blade;
}

// Fills three lists in step: index i is the same charm as outline, as loose piece and as the copy
// fixed on the nail. Needs the nail's animator to be set already.
void BuildCharms(Transform* level, YoltMech7Controller& nail, int charms) {
    auto* carried = Node("AkrepParent", level, Vec3::zero);
    auto* shapes = Node("SiluetParent", level, Vec3::zero);
    auto* fixedParent = nail.tirnakAnimator->transform();
    const Color colors[ToolSlots] = {{0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.8f, 0.9f, 1}, {0.9f, 0.4f, 0.7f, 1}};
    for (int i = 0; i < charms; ++i) {
        Color c = colors[i % ToolSlots];
        auto* outline = Shape("Siluet" + std::to_string(i), shapes->transform(), PrimitiveKind::Cylinder,
                              {0.05f, 0.002f, 0.05f}, {0, NailTop + 0.002f, 0}, Color::white());
        // The first variant is on by itself but stays hidden until its parent, switched off below,
        // is shown. The fixed copies all start off.
        outline->SetActive(i == 0);
        nail.siluetMeshes.emplace_back(outline);
        auto* charm = Shape("Akrep" + std::to_string(i), carried->transform(), PrimitiveKind::Sphere,
                            {0.03f, 0.03f, 0.03f}, CharmAt, c);
        charm->SetTag("Player");
        charm->SetLayer(CharmLayer);
        Sphere(charm, 0.015f);
        KinematicBody(charm)->useGravity = false;
        charm->SetActive(i == 0);
        nail.tasinanMeshes.emplace_back(charm);
        // Parented to the nail, so a placed charm follows the nail when it moves.
        auto* fixed = Shape("Son" + std::to_string(i), fixedParent, PrimitiveKind::Sphere, {0.03f, 0.015f, 0.03f},
                            {0, 0.01f, 0}, c);
        fixed->SetActive(false);
        nail.sonMeshes.emplace_back(fixed);
    }
    carried->SetActive(false);
    shapes->SetActive(false);
    nail.akrepParent = carried;
    nail.siluetParent = shapes;
    nail.aletMask = 1 << CharmLayer;

    // Stands above the outlines at charm height. Its radius of 0.02 and the charm's 0.015 meet
    // once the centres are within 0.035; a charm starts about 0.2 away, so it cannot touch at the
    // outset.
    auto* trigger = Node("Siluet", level, {0, CharmY, 0});
    KinematicBody(trigger);
    Sphere(trigger, 0.02f, true);
    trigger->AddComponent<YoltTetikleyici7>();
    trigger->SetActive(false);
    nail.siluet = trigger;

    // The tip hangs 0.065 below this point, which puts it at CharmY.
    const Vector3 tweezersAt{0.1f, CharmY + 0.065f, 0.15f};
    auto* tweezers = Node("Cimbiz", level, tweezersAt);
    KinematicBody(tweezers);
    Shape("Arms", tweezers->transform(), PrimitiveKind::Box, {0.01f, 0.12f, 0.01f}, {0, 0, 0}, {0.8f, 0.8f, 0.85f, 1});
    auto* tip = Node("Uc", tweezers->transform(), {0, -0.065f, 0});
    Sphere(tip, 0.02f, true);
    auto* grip = tip->AddComponent<ECimbiz7>();
    grip->animator = AnimatorBuild().State("Grip", nullptr, true).AddTo(tip);
    grip->animator->SetEnabled(false);
    grip->center = Node("Center", tip->transform(), Vec3::zero)->transform();
    nail.cimbiz = tweezers->transform();
    nail.cimbizUcu = grip;
    nail.cimbizTemp = Node("CimbizTemp", level, {tweezersAt.x, NailTop, tweezersAt.z});
}

// The poured mass and the filed layer are children of the nail and move with it, while the bottle,
// file and glue belong to the level.
void BuildFinish(Transform* level, YoltMech7Controller& nail) {
    auto* reference =
        Shape("Referans", level, PrimitiveKind::Box, {0.1f, 0.01f, 0.13f}, {0.2f, 0.05f, 0.1f}, {0.9f, 0.5f, 0.6f, 1});
    reference->SetActive(false);
    nail.referans = reference;
    auto* mass = Shape("Dolan", nail.tirnakAnimator->transform(), PrimitiveKind::Box, {0.28f, 0.01f, 0.38f},
                       {0, 0.012f, 0}, {0.9f, 0.4f, 0.5f, 1});
    // Pouring raises the mass from a tenth of its height to full, and filing narrows it to 0.9 of
    // its width. The file's own animator has a "torpu" state too, so both can be played under one
    // name.
    nail.dolanAnim = Scrubbed(mass, {{"dokme", {ClipProperty::LocalScale(1), Line(1, 0.1f, 1)}},
                                     {"torpu", {ClipProperty::LocalScale(0), Line(1, 1, 0.9f)}}});
    mass->SetActive(false);
    nail.dolan = mass;
    auto* bottle = Shape("Sise", level, PrimitiveKind::Cylinder, {0.04f, 0.08f, 0.04f}, {0.14f, 0.1f, 0.1f},
                         {0.9f, 0.4f, 0.5f, 1});
    nail.dolmaParticle = Particles(Node("Stream", bottle->transform(), {0, -0.04f, 0}), {0.9f, 0.4f, 0.5f, 1}, false);
    bottle->SetActive(false);
    nail.sise = bottle->transform();
    nail.siseSonPos = Node("SiseSonPos", level, {0.05f, 0.09f, 0.03f}, {0, 0, 70})->transform();

    auto* file =
        Shape("Torpu", level, PrimitiveKind::Box, {0.2f, 0.005f, 0.03f}, {0, 0.03f, -0.05f}, {0.6f, 0.6f, 0.6f, 1});
    Particles(Node("Dust", file->transform(), Vec3::zero), Color::white(), false);
    nail.torpuAnimator = Scrubbed(file, {{"torpu", {ClipProperty::LocalPosition(2), Line(1, -0.1f, 0.1f)}}});
    file->SetActive(false);
    nail.torpu = file->transform();
    auto* filed = Shape("Torpulenen", nail.tirnakAnimator->transform(), PrimitiveKind::Box, {0.28f, 0.004f, 0.38f},
                        {0, 0.013f, 0}, Color::red());
    filed->SetActive(false);
    nail.torpulenen = filed;
    nail.torpulenenSonColor = {0.95f, 0.6f, 0.7f, 1};
    auto* glue =
        Shape("Yapiskan", level, PrimitiveKind::Box, {0.25f, 0.002f, 0.3f}, {0, 0.05f, 0.35f}, {0.9f, 0.9f, 0.8f, 1});
    glue->SetActive(false);
    nail.yapiskan = glue;
    nail.isaretParmak = Node("IsaretParmak", level, {0, 0.05f, 0.35f})->transform();
}

// Must run after the nail is built, since the panel copies the scraper's pointer from the
// controller.
void BuildInterface(Transform* level, YoltMech7Controller& nail) {
    Transform* canvas = LevelCanvas(level, "YoltMech7Canvas");
    auto* slider = Panel("NormScrollbar", canvas, {600, 60}, {0, -300});
    auto* area = Panel("Area", slider->transform(), {600, 60}, {0, 0});
    Picture(area, {1, 1, 1, 0.3f});
    Picture(Panel("Handle", area->transform(), {120, 60}, {0, 0}), {1, 1, 1, 0.9f});
    auto* bar = slider->AddComponent<Scrollbar>();
    bar->direction = SliderDirection::LeftToRight;
    bar->SetValue(0);
    nail.normScrollbar = bar;

    auto* panel = TouchPanel(canvas);
    auto* trigger = panel->AddComponent<EventTrigger>();
    // The level's press comes first: a charm pick re-arms the panel for this same press.
    BindPointer(*trigger, nail, &YoltMech7Controller::OnTap, &YoltMech7Controller::OnExit,
                &YoltMech7Controller::OnDragg);
    auto* touch = panel->AddComponent<YoltTouch7>();
    touch->BindTo(*trigger);
    // The panel starts closed and has to be opened before it drags anything.
    touch->opeened = false;
    touch->objectToMove = nail.kazici;
    touch->centerPoint = Node("DragCentre", level, {0, NailTop, 0})->transform();
    touch->radius = TouchRadius;
    touch->maskOffset = 1 << SlideLayer;
    touch->movespeed = 25;
    touch->xDir = true;
    touch->zDir = true;
    touch->initialpositionsForObject = Node("DragHeight", level, {0, NailTop, 0})->transform();
    // The surface that the panel's mask selects. At 4 by 4 it extends far beyond the 0.3 drag
    // circle, so a finger outside the circle can still hit it.
    auto* plane = Node("SlidePlane", level, {0, NailTop, 0});
    plane->SetLayer(SlideLayer);
    Box(plane, {4, 0.001f, 4});

    nail.bar = EFillBar(canvas, "Bar", {0.9f, 0.4f, 0.6f, 1});
    using POS = ETutorialManager::POS;
    // Entries are used up in the order the stages start, so reordering stages means reordering
    // this list.
    ETutorial(level, canvas, {POS::SOL_SAG, POS::SAG_SOL, POS::CLICK, POS::CLICK, POS::SOL_SAG, POS::ASAGI_YUKARI});
}

} // namespace

void BuildYoltMech7(GameObject& root, const YoltMech7Counts& counts) {
    // Both checks are needed: the first counts the pieces, the second those the scraper can touch,
    // and a larger grid or smaller circle could pass one and fail the other.
    LevelBuildError::Require(YoltMech7PrefabName, "the scraping", PiecesToEnd, "coating pieces", counts.pieces);
    LevelBuildError::Require(YoltMech7PrefabName, "the scraping", PiecesToEnd,
                             "coating pieces within the scraper's reach", PiecesInReach(counts.pieces));
    LevelBuildError::RequireExactly(YoltMech7PrefabName, "the tool panel", ToolSlots, "charms", counts.charms);
    Transform* level = root.transform();
    auto* nail = root.AddComponent<YoltMech7Controller>();
    // When the scene already has a main camera, that one is used and this pose is ignored.
    auto* camera = LevelCamera(level, "YoltMech7Camera", {0, 0.8f, -0.8f}, {45, 0, 0});
    nail->myCamera = camera->gameObject()->GetComponent<Camera>();
    const Vector3 poses[6][2] = {{{0, 0.65f, -0.62f}, {46, 0, 0}}, {{0, 0.7f, -0.5f}, {55, 0, 0}},
                                 {{0, 0.7f, -0.45f}, {58, 0, 0}},  {{0.05f, 0.6f, -0.5f}, {50, 0, 0}},
                                 {{0, 0.5f, -0.3f}, {50, 0, 0}},   {{0, 0.8f, -0.8f}, {45, 0, 0}}};
    for (int i = 0; i < 6; ++i)
        nail->camST.emplace_back(
            EReferenceCamera("CamST" + std::to_string(i + 1), level, poses[i][0], poses[i][1], 45));
    auto character = BuildCharacter("Karakter", level);
    character.root->transform()->SetLocalPosition({0, -0.3f, 0.6f});
    // States go to the layer added last, so Idle stays on the base layer and the three triggered
    // moves play on "Hand", which starts in HandIdle.
    nail->karakterAnimator = AnimatorBuild()
                                 .State("Idle", nullptr, true)
                                 .Layer("Hand", 1)
                                 .State("HandIdle", nullptr, true)
                                 .OnTriggerPlay("geri", "Geri", AnimatorBuild::Clip("Geri", 0.5f))
                                 .OnTriggerPlay("ileri", "Ileri", AnimatorBuild::Clip("Ileri", 0.5f))
                                 .OnTriggerPlay("son", "Son", AnimatorBuild::Clip("Son", 0.5f))
                                 .AddTo(character.root);
    BuildNail(level, *nail, counts.pieces);
    BuildCharms(level, *nail, counts.charms);
    BuildFinish(level, *nail);
    BuildInterface(level, *nail);
}

void BuildYoltMech7(GameObject& root) {
    // The empty braces take the defaults, 80 pieces and 3 charms, which pass all the checks.
    BuildYoltMech7(root, {});
}

} // namespace content
