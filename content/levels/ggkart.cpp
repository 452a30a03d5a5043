/*
 * Builds the level in one straight sequence that fills the fields of a GlobalMechanicManager_GG on
 * the root: the camera and its poses, the card with its surfaces and cream clip, the stamp, the
 * lid, then the touch panel and hints. The card, the stamped surface and the stamp start inactive.
 * It sets up references, poses and starting states and leaves the play to the manager and its
 * helpers.
 */
#include "content/levels/ggkart.h"

#include "content/levels/ggbuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/gg/AnimEventControl_GG.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"

using namespace platform;
using namespace content::scene;

namespace content {

void BuildGGKart(GameObject& root) {
    Transform* level = root.transform();
    auto* gg = root.AddComponent<GlobalMechanicManager_GG>();
    gg->_mymachanics = GlobalMechanicManager_GG::MyMechanics::kart;
    gg->camKart = LevelCamera(level, "GGKartCamera", {0, 1.4f, -1.2f}, {50, 0, 0})->GetComponent<Camera>();
    gg->camKartposes = gg::PoseParent(
        level, "KartCamPoses",
        {{{0, 0.9f, -0.7f}, {52, 0, 0}}, {{0.2f, 0.8f, -0.6f}, {55, 0, 0}}, {{0.1f, 1.1f, -0.9f}, {50, 0, 0}}});

    Shape("Table", level, PrimitiveKind::Box, {2, 0.05f, 1.2f}, {0, -0.03f, 0}, {0.8f, 0.7f, 0.6f, 1});
    auto* card = Shape("Kart", level, PrimitiveKind::Box, {0.5f, 0.01f, 0.3f}, Vec3::zero, {0.95f, 0.95f, 0.9f, 1});
    // Hides the surfaces and the cream along with the card, since they are added as its children.
    card->SetActive(false);
    gg->kart = card;
    gg->originalsurface = Shape("OriginalSurface", card->transform(), PrimitiveKind::Quad, {0.45f, 0.25f, 1},
                                {0, 0.006f, 0}, {0.9f, 0.9f, 0.85f, 1}, {90, 0, 0});
    // Has the same size and place as OriginalSurface, so the two would coincide if both were
    // shown; this one starts hidden.
    auto* stamped = Shape("DamgaliSurface", card->transform(), PrimitiveKind::Quad, {0.45f, 0.25f, 1}, {0, 0.006f, 0},
                          {0.8f, 0.3f, 0.4f, 1}, {90, 0, 0});
    stamped->SetActive(false);
    gg->damgalisurface = stamped;
    auto* cream = Shape("Cream", card->transform(), PrimitiveKind::Box, {0.4f, 0.004f, 0.2f}, {0, 0.007f, 0},
                        {1, 0.95f, 0.9f, 1});
    // The controlstop event at 1.1 s leaves the last 0.5 s of the 1.6 s clip before animend, which
    // falls on its very end.
    auto clip = gg::Clip(cream, "KremSivama", 1.6f, {{1.1f, "controlstop"}, {1.6f, "animend"}}, gg::Start::OnTrigger);
    clip.events->kart = true;
    gg->kremsivamaanim = clip.animator;
    gg->bsObject =
        Shape("Sheet", level, PrimitiveKind::Box, {0.5f, 0.005f, 0.1f}, {0, 0, 0.25f}, {0.6f, 0.8f, 0.9f, 1});

    auto* stamping = Node("Stamping", level, {0.2f, 0, 0});
    // At its lowest pose the stamp stands on the card; the lift after stamping (to y 0.05) raises it off again.
    auto* stamp = Shape("Damga", stamping->transform(), PrimitiveKind::Cylinder, {0.12f, 0.06f, 0.12f}, {0, 0.085f, 0},
                        {0.5f, 0.3f, 0.2f, 1});
    stamp->SetActive(false);
    gg->damga = stamp;
    // The stamp is 0.06 tall, so with its centre at 0.035 its underside is at 0.005, the top of
    // the 0.01 thick card. It starts 0.05 higher, at 0.085. A change to either thickness needs a
    // new height here.
    gg->damgalastpos = Node("DamgaLastPos", stamping->transform(), {0, 0.035f, 0})->transform();

    auto* box = Node("Box", level, {0.1f, 0, 0});
    gg->kapak =
        Shape("Kapak", box->transform(), PrimitiveKind::Box, {0.6f, 0.01f, 0.4f}, {0, 0.3f, 0}, {0.3f, 0.5f, 0.7f, 1});

    Transform* canvas = LevelCanvas(level, "GGKartCanvas");
    auto* touch = TouchPanel(canvas, "KartTouch")->AddComponent<GlobalTouch_GG>();
    touch->func = GlobalTouch_GG::TouchFunc::Drag;
    touch->_dragdir = GlobalTouch_GG::DragDir::Right;
    touch->sensivity = 1;
    gg->touchKart = touch;
    gg->karttutorials = gg::Hints(level, canvas, "KartHints", 2);
}

} // namespace content
