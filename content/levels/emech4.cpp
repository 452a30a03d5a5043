/*
 * Builds the sponge level as a tree of nodes under one root and hands the parts to the controller
 * that will run it. BuildEMech4 adds that controller first, since the helpers for the bowl, the
 * sponge and the interface write their renderers, transforms, particles and pictures straight into
 * its fields. Apart from the controller, the helpers share just the level transform.
 */
#include "content/levels/emech4.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/BindPointer.h"
#include "content/shared/ELevelBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "content/shared/UiBuild.h"
#include "game/mechanics/e_series/sponge_dip_wring/EAnimEvent.h"
#include "game/mechanics/e_series/sponge_dip_wring/EMech4Controller.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventTrigger.h"

using namespace platform;
using namespace content::scene;
using namespace content::ui;

namespace content {

namespace {

// Local to the bowl. The bubbles start here and the thin surface disc sits 0.15 higher, at 0.85,
// so a change here moves both but not the water cylinder.
constexpr float WaterY = 0.7f;

void BuildBowl(Transform* level, EMech4Controller& sponge) {
    auto* bowl = Node("SuKabi", level, Vec3::zero);
    Shape("Bowl", bowl->transform(), PrimitiveKind::Cylinder, {2.4f, 1, 2.4f}, {0, 0.5f, 0}, {0.9f, 0.9f, 0.95f, 1});
    auto* water = Shape("Su", bowl->transform(), PrimitiveKind::Cylinder, {2.2f, 0.8f, 2.2f}, {0, 0.45f, 0},
                        {0.6f, 0.8f, 0.95f, 0.6f});
    sponge.suRenderer = water->GetComponent<Renderer>();
    auto* surface = Node("Surface", bowl->transform(), {0, WaterY + 0.15f, 0});
    // The controller gets the disc, whose own local position is zero; its height comes from the
    // Surface node above it.
    sponge.suYuksek = Shape("SuYuksek", surface->transform(), PrimitiveKind::Cylinder, {2.2f, 0.01f, 2.2f}, Vec3::zero,
                            {0.6f, 0.8f, 0.95f, 0.6f})
                          ->transform();
    sponge.suKabi = bowl->transform();
    sponge.batirmaParticle = Particles(Node("Bubbles", bowl->transform(), {0, WaterY, 0}), Color::white(), false);
    // Child of the level, not of the bowl, so the drips stay in place if the bowl is moved.
    sponge.dokulmeParticle = Particles(Node("Drips", level, {0, 1.2f, 0}), {0.5f, 0.45f, 0.35f, 1}, false);
}

void BuildSponge(Transform* level, EMech4Controller& sponge) {
    auto* body = Shape("Sunger", level, PrimitiveKind::Box, {1, 0.5f, 0.7f}, {0, 1.8f, 0}, {0.45f, 0.35f, 0.2f, 1});
    auto* wet = Shape("Islak", body->transform(), PrimitiveKind::Box, {0.9f, 0.45f, 0.6f}, Vec3::zero,
                      {0.8f, 0.75f, 0.5f, 0.5f});
    sponge.sunger = body->transform();
    sponge.islakSunger = wet->GetComponent<Renderer>();
    // Parented to the level, so this pose stays put while the sponge moves. It lies at 0.35, below
    // the water surface at 0.85.
    sponge.sungerAltPos = Node("SungerAltPos", level, {0, 0.35f, 0})->transform();
    sponge.sungerSonColor = {250, 235, 160, 255};
    // The clip path "Islak" has to match the name of the wet layer above: dondur turns that child
    // from 0 to 270 degrees about its local x axis and raises Haptic three times on the way.
    // Unlike Start and Cikar it gets no trigger here.
    sponge.myAnimator =
        AnimatorBuild()
            .State("Idle", nullptr, true)
            .OnTriggerPlay("start", "Start", AnimatorBuild::Clip("Start", 0.5f))
            .OnTriggerPlay("cikar", "Cikar", AnimatorBuild::Clip("Cikar", 0.5f))
            .State("dondur", AnimatorBuild::Clip("dondur", 1, {{0.25f, "Haptic"}, {0.5f, "Haptic"}, {0.75f, "Haptic"}},
                                                 "Islak", {{ClipProperty::LocalEulerAngles(0), Line(1, 0, 270)}}))
            .AddTo(body);
    body->AddComponent<EAnimEvent>();
}

void BuildInterface(Transform* level, EMech4Controller& sponge) {
    Transform* canvas = LevelCanvas(level, "EMech4Canvas");
    auto* clock = Panel("Saat", canvas, {220, 220}, {0, 650});
    sponge.saat = Picture(clock, {1, 1, 1, 0.8f});
    // The 200 wide fill leaves a 10 wide rim of the 220 wide dial. saat points at the dial, so the
    // fill has to be reached as its child.
    auto* fill = Picture(Panel("Fill", clock->transform(), {200, 200}), {0.3f, 0.7f, 0.95f, 1});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->SetFillAmount(0);
    clock->SetActive(false);

    auto* trigger = TouchPanel(canvas)->AddComponent<EventTrigger>();
    BindPointer(*trigger, sponge, &EMech4Controller::OnEnter, &EMech4Controller::OnExit, &EMech4Controller::OnDrag);
    ETutorial(level, canvas, {ETutorialManager::POS::CLICK, ETutorialManager::POS::YUKARI_ASAGI});
}

} // namespace

void BuildEMech4(GameObject& root) {
    Transform* level = root.transform();
    auto* sponge = root.AddComponent<EMech4Controller>();
    sponge->myCamera = LevelCamera(level, "EMech4Camera", {0, 4, -6}, {30, 0, 0})->gameObject()->GetComponent<Camera>();
    sponge->firstCam = EReferenceCamera("FirstCam", level, {0, 3, -4.5f}, {30, 0, 0}, 50);
    sponge->stage2Cam = Node("Stage2Cam", level, {0, 2.6f, -3.5f}, {15, 0, 0})->transform();
    sponge->sonCam = Node("SonCam", level, {0, 3.5f, -6}, {25, 0, 0})->transform();
    BuildBowl(level, *sponge);
    BuildSponge(level, *sponge);
    BuildInterface(level, *sponge);
}

} // namespace content
