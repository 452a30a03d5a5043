/*
 * Assembles the jar level: a turning lid, a residue to scrape, a cleaner to drag and the interface
 * for them, all handed to one YoltMek3Controller. The razor count is checked before anything is
 * added to the root. The four builders fill separate fields of the controller and read none of
 * each other's. What ties them together is the shared heights and the clean layer, which the
 * cleaner's plane and the drag panel must agree on.
 */
#include "content/levels/yoltmek3.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/e_series/SilTestyolt.h"
#include "game/mechanics/e_series/turn_razor_clean/YoltMek3Controller.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventTrigger.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

constexpr int ToolSlots = 3;
// The top of the jar, where the razor scrapes and the cleaner wipes.
constexpr float TopY = 0.6f;
// The cleaner is 0.08 thick, so at 0.65 its underside is at 0.61, level with the middle of the
// dirt disc. The drag plane uses this height too, which keeps the cleaner from sinking or floating
// as it is dragged.
constexpr float CleanY = TopY + 0.05f;
// The layer of the plane the cleaner's drag ray meets.
constexpr int CleanLayer = 9;

void BuildJar(Transform* level, YoltMek3Controller& jar) {
    auto* table = Shape("Masa", level, PrimitiveKind::Box, {6, 0.1f, 6}, {0, -0.05f, 0}, {0.85f, 0.75f, 0.65f, 1});
    Box(table, {6, 0.1f, 6});
    auto* body = Node("Kutu", level, Vec3::zero);
    Shape("Govde", body->transform(), PrimitiveKind::Cylinder, {1.4f, TopY, 1.4f}, {0, TopY / 2, 0},
          {0.9f, 0.85f, 0.95f, 1});
    auto* lid = Node("Kapak", body->transform(), {0, TopY + 0.1f, 0});
    Shape("KapakMesh", lid->transform(), PrimitiveKind::Cylinder, {1.5f, 0.2f, 1.5f}, Vec3::zero,
          {0.7f, 0.5f, 0.8f, 1});
    // The animator is on the body and reaches the lid by the path "Kapak", so renaming that node
    // would detach both of its clips. "dondurme" turns the lid to -340 degrees and has no trigger
    // of its own; "gonder" slides it 3 units sideways in half a second.
    jar.animator = AnimatorBuild()
                       .State("Idle", nullptr, true)
                       .State("dondurme", AnimatorBuild::Clip("dondurme", 1, {}, "Kapak",
                                                              {{ClipProperty::LocalEulerAngles(1), Line(1, 0, -340)}}))
                       .OnTriggerPlay("kazi", "Kazi", AnimatorBuild::Clip("Kazi", 0.3f))
                       .OnTriggerPlay("gonder", "Gonder",
                                      AnimatorBuild::Clip("Gonder", 0.5f, {}, "Kapak",
                                                          {{ClipProperty::LocalPosition(0), Line(0.5f, 0, 3)}}))
                       .OnTriggerPlay("finish", "Finish", AnimatorBuild::Clip("Finish", 0.5f))
                       .AddTo(body);
    // Left disabled, so no state plays and no trigger takes effect until the animator is enabled.
    jar.animator->SetEnabled(false);

    auto* torpu =
        Shape("Torpu", level, PrimitiveKind::Box, {0.15f, 0.05f, 1}, {1.4f, 0.05f, -0.4f}, {0.6f, 0.6f, 0.65f, 1});
    torpu->SetActive(false);
    jar.torpu = torpu;
    // A child of the lid, so the sparkle turns and slides away with it.
    auto* sparkle = Node("TorpuParticle", lid->transform(), Vec3::zero);
    Particles(sparkle, {1, 1, 0.8f, 1}, true);
    jar.torpuParticle = sparkle;

    // Scraped from the far edge toward the camera: the residue shrinks as the slider goes down.
    auto* surface = Node("Yuzey", level, {0, TopY, 0.7f});
    Shape("Residue", surface->transform(), PrimitiveKind::Box, {1.2f, 0.02f, 1.4f}, {0, 0, -0.7f},
          {0.55f, 0.45f, 0.35f, 1});
    jar.kazimaAnimator = AnimatorBuild()
                             .State("Take 001", AnimatorBuild::Clip("Take 001", 1, {}, "Residue",
                                                                    {{ClipProperty::LocalScale(2), Line(1, 1, 0)}}))
                             .OnTriggerPlay("bitti", "Bitti", AnimatorBuild::Clip("Bitti", 0.3f))
                             .AddTo(surface);
    auto* dirt = Shape("Kir", level, PrimitiveKind::Cylinder, {1.2f, 0.01f, 1.2f}, {0, TopY + 0.01f, 0},
                       {0.45f, 0.4f, 0.35f, 0.7f});
    jar.kirObj = dirt;
    auto* done = Node("CompleteParticle", level, {0, TopY + 0.2f, 0});
    jar.completeParticle = Particles(done, {1, 0.9f, 0.95f, 1}, true);
}

// The start and end poses differ only in z, 0.6 against -0.6. The yaw of 90 degrees lays the
// blade's 1.3 length, its local z, across the jar along x, so it travels broadside over the top.
void BuildRazor(Transform* level, YoltMek3Controller& jar, int razors) {
    jar.jiletStartPos = Node("JiletStartPos", level, {0, TopY + 0.05f, 0.6f}, {0, 90, 0})->transform();
    jar.jiletEndPos = Node("JiletEndPos", level, {0, TopY + 0.05f, -0.6f}, {0, 90, 0})->transform();
    auto* razor = Node("Jilet", level, {0, TopY + 0.05f, 0.6f}, {0, 90, 0});
    // The shaking has a node of its own between the razor and its variants. The tween can then
    // rotate it while the razor's own transform is moved, without either overwriting the other.
    auto* shake = Node("Shake", razor->transform(), Vec3::zero);
    auto* tween = shake->AddComponent<TweenAnimation>();
    tween->animationType = TweenAnimation::AnimationType::LocalRotate;
    tween->endValueV3 = {0, 0, 6};
    tween->duration = 0.1f;
    // Endless loops with Yoyo swing the blade to 6 degrees and back, 0.1 seconds each way. It
    // waits to be started, and without auto-kill the same tween can be stopped and started again.
    tween->loops = -1;
    tween->loopType = LoopType::Yoyo;
    tween->autoPlay = false;
    tween->autoKill = false;
    const Color blades[ToolSlots] = {{0.75f, 0.75f, 0.8f, 1}, {0.9f, 0.75f, 0.3f, 1}, {0.4f, 0.7f, 0.9f, 1}};
    for (int i = 0; i < razors; ++i) {
        auto* variant = Shape("Jilet" + std::to_string(i), shake->transform(), PrimitiveKind::Box, {0.05f, 0.08f, 1.3f},
                              Vec3::zero, blades[i % ToolSlots]);
        // Variants are chosen by their renderer, not by their active flag: all of them stay active
        // and one is drawn. The index in tools is the slot number, so the order of this loop
        // matters.
        variant->GetComponent<MeshRenderer>()->SetEnabled(i == 0);
        jar.tools.emplace_back(variant);
    }
    razor->SetActive(false);
    jar.jilet = razor->transform();
}

void BuildCleaner(Transform* level, YoltMek3Controller& jar) {
    auto* cleaner =
        Shape("Temizleme", level, PrimitiveKind::Box, {0.5f, 0.08f, 0.35f}, {0, CleanY, 0}, {0.95f, 0.95f, 1, 1});
    cleaner->SetActive(false);
    jar.temizlemeObj = cleaner->transform();
    // A drag target separate from the cleaner. Both start at the same point, so the cleaner has no
    // distance to make up when it first follows the target.
    jar.tempMove = Node("TempMove", level, {0, CleanY, 0});
    auto* effect = Node("ColorEffect", level, {0, CleanY, 0});
    auto* glow = effect->AddComponent<TweenAnimation>();
    glow->animationType = TweenAnimation::AnimationType::Scale;
    glow->endValueV3 = {1.2f, 1.2f, 1.2f};
    glow->duration = 0.5f;
    glow->loops = -1;
    glow->loopType = LoopType::Yoyo;
    effect->SetActive(false);
    jar.colorEffect = glow;
    // A thin plane 6 units wide, much larger than the jar, so the drag keeps finding a point when
    // the finger leaves the jar's outline.
    auto* plane = Node("CleanPlane", level, {0, CleanY, 0});
    plane->SetLayer(CleanLayer);
    Box(plane, {6, 0.001f, 6});
}

void BuildInterface(Transform* level, YoltMek3Controller& jar) {
    Transform* canvas = LevelCanvas(level, "YoltMek3Canvas");
    auto* slider = Panel("NormScrollbar", canvas, {90, 700}, {0, 0});
    auto* area = Panel("Area", slider->transform(), {90, 700}, {0, 0});
    Picture(area, {1, 1, 1, 0.15f});
    Picture(Panel("Handle", area->transform(), {90, 140}, {0, 0}), {1, 1, 1, 0.5f});
    auto* bar = slider->AddComponent<Scrollbar>();
    // With TopToBottom, 0 is at the upper end and 1 at the lower. Pulling the handle down thus
    // raises the value, in line with the razor's way from the far side toward the camera.
    bar->direction = SliderDirection::TopToBottom;
    bar->SetValue(0);
    jar.normScrollbar = bar;

    auto* panel = TouchPanel(canvas);
    auto* trigger = panel->AddComponent<EventTrigger>();
    BindPointer(*trigger, jar, &YoltMek3Controller::OnTap, &YoltMek3Controller::ExitTap, &YoltMek3Controller::OnDragg);
    auto* touch = panel->AddComponent<SilTestyolt>();
    // Closed until the cleaning stage hands it the cleaner's target: it moves nothing before.
    touch->opeened = false;
    touch->centerPoint = Node("CleanCentre", level, {0, CleanY, 0})->transform();
    // The jar's radius is 0.7, so the cleaner's centre may pass the edge by 0.2 and the rim can be
    // wiped fully.
    touch->radius = 0.9f;
    touch->maskOffset = 1 << CleanLayer;
    touch->movespeed = 20;
    touch->xDir = true;
    touch->zDir = true;
    touch->initialpositionsForObject = Node("CleanHeight", level, {0, CleanY, 0})->transform();

    jar.hareketBar = EFillBarFrame(canvas, "HareketBar", {0.7f, 0.5f, 0.8f, 1});
    jar.temizlikBar = EFillBarFrame(canvas, "TemizlikBar", {0.4f, 0.8f, 0.9f, 1});
    using POS = ETutorialManager::POS;
    ETutorial(level, canvas, {POS::CLICK, POS::YUKARI_ASAGI, POS::SOL_SAG});
}

} // namespace

// The count has to match exactly: two razors would leave a slot empty and four would leave one
// without a slot, so both throw.
void BuildYoltMek3(GameObject& root, const YoltMek3Counts& counts) {
    LevelBuildError::RequireExactly(YoltMek3PrefabName, "the tool panel", ToolSlots, "razors", counts.razors);
    Transform* level = root.transform();
    auto* jar = root.AddComponent<YoltMek3Controller>();
    jar->myCamera =
        LevelCamera(level, "YoltMek3Camera", {0, 3, -3.2f}, {40, 0, 0})->gameObject()->GetComponent<Camera>();
    jar->cameraStartPos = EReferenceCamera("CameraStartPos", level, {0, 2.4f, -2.4f}, {40, 0, 0}, 60);
    jar->camera2StartPos = EReferenceCamera("Camera2StartPos", level, {0, 3, -1.3f}, {65, 0, 0}, 60);
    jar->camera3StartPos = EReferenceCamera("Camera3StartPos", level, {0, 2.8f, -3}, {40, 0, 0}, 60);
    BuildJar(level, *jar);
    BuildRazor(level, *jar, counts.razors);
    BuildCleaner(level, *jar);
    BuildInterface(level, *jar);
}

// Uses the default of YoltMek3Counts, three razors, which equals ToolSlots and passes the check.
void BuildYoltMek3(GameObject& root) {
    BuildYoltMek3(root, {});
}

} // namespace content
